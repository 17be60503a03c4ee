#!/usr/bin/env bash
# Plays from a save, in a user folder of its own, and checks the report: the campaign, or the walk round the city.
# Arguments: the playtest program, the save file, a Python expression that must hold of `run` (the report, whose
# "ok" must be true as well), then the seed, the mode (campaign or walk) and the mode's own options.
set -euo pipefail
playtest=$1
save=$2
check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/_savedata"
cp "$save" "$work/_savedata/savefile.sav"
# A run that fails still reports, and the check below names it.
status=0
"$playtest" --data-dir "$work" --seed "$4" "$5" "${@:6}" >"$work/report.txt" || status=$?

python3 - "$work/report.txt" "$check" <<'PYTHON'
import json, sys
run = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
shown = ("ok", "stopped_at", "why", "credits", "endings", "bosses", "acts", "new_game_plus", "rooms", "unreached",
         "doors", "bus", "stops_refused", "home", "last_door", "resumed_at", "game_seconds", "completion",
         "achievements", "errands")
print(json.dumps({key: run[key] for key in shown if key in run}))
assert run["ok"], f"the run failed: {run.get('failures')}"
assert eval(sys.argv[2]), f"the run is not as it should be: {sys.argv[2]}"
PYTHON
# One that reported success and then failed, such as by a leak found as it ended, fails too.
((status == 0)) || { echo "the playtest ended with status $status" >&2; exit 1; }
