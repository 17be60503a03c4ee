#!/usr/bin/env bash
# Plays the campaign twice with one seed while the allocator fills fresh memory with two different bytes: a run that
# reads memory it never wrote, or orders things by where they lie, parts from the other.
# Arguments: the playtest program, the seed, then the campaign's own options.
set -euo pipefail
playtest=$1
seed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A run that fails still reports, and the check below names it.
ended=
for fill in 0 170; do
    MALLOC_PERTURB_=$fill "$playtest" --seed "$seed" campaign "${@:3}" >"$work/$fill.txt" || ended+=" $fill:$?"
done

python3 - "$work" <<'PYTHON'
import json, sys
runs = {fill: json.loads(open(f"{sys.argv[1]}/{fill}.txt").read().strip().splitlines()[-1]) for fill in ("0", "170")}
kept = ("ok", "stopped_at", "scenes", "bosses", "game_seconds", "state_hash")
for fill, run in runs.items():
    print(f"filled with {fill}:", json.dumps({key: run.get(key) for key in kept}))
    assert run["ok"], f"the run over memory filled with {fill} failed: {run.get('failures')}"
for key in kept:
    assert runs["0"][key] == runs["170"][key], f"what fresh memory held changed the run's {key}"
PYTHON
# One that reported success and then failed, such as by a leak found as it ended, fails too.
[[ -z $ended ]] || { echo "runs ended with a failure status:$ended" >&2; exit 1; }
