#!/usr/bin/env bash
# Plays one script twice with one seed, in separate processes, and expects the same state and the same picture.
# Arguments: the playtest program, the script, and any options for it.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in first second; do
    mkdir "$work/$run"
    (cd "$work/$run" && "$1" --seed 7 "${@:3}" script "$2" >output.txt)
done
grep '"state_hash"' "$work/first/output.txt"
diff --recursive "$work/first" "$work/second"
