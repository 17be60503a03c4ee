#!/usr/bin/env bash
# Plays the campaign three times with one seed: twice straight through, which must end in the same state, and once
# quitting after each act and going on from the save in a new process, which must end in the same place.
# Arguments: the playtest program, the seed, then the campaign's own options.
set -euo pipefail
playtest=$1
seed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A run that fails still reports, and the check below names it.
"$playtest" --seed "$seed" campaign "${@:3}" >"$work/first.txt" || true
"$playtest" --seed "$seed" campaign "${@:3}" >"$work/second.txt" || true
"$playtest" --seed "$seed" campaign --restart-each-act "${@:3}" >"$work/restarting.txt" || true

python3 - "$work" <<'PYTHON'
import json, sys
runs = {name: json.loads(open(f"{sys.argv[1]}/{name}.txt").read().strip().splitlines()[-1])
        for name in ("first", "second", "restarting")}
for name, run in runs.items():
    print(name, json.dumps({key: run.get(key) for key in ("ok", "stopped_at", "credits", "bosses", "acts", "state_hash")}))
    assert run["ok"], f"the {name} run failed: {run.get('failures')}"
assert runs["first"]["state_hash"] == runs["second"]["state_hash"], "one seed gave two different states"
ending = lambda run: (run["stopped_at"], run["credits"], run.get("endings"), run["bosses"], run["acts"])
assert ending(runs["restarting"]) == ending(runs["first"]), "quitting after each act led elsewhere"
assert runs["restarting"]["processes"] > 1, "the restarting run never restarted"
PYTHON
