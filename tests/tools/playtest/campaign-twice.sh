#!/usr/bin/env bash
# Plays the campaign three times with one seed: twice straight through, which must end in the same state, and once
# quitting after each act and going on from the save in a new process, which must end in the same place.
# Arguments: the playtest program, the seed, optionally --from-save and a save file that each run starts from in a
# user folder of its own (else each starts from a cold boot), then the campaign's own options.
set -euo pipefail
playtest=$1
seed=$2
shift 2
save=
if [[ ${1:-} == --from-save ]]; then
    save=$2
    shift 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A run that fails still reports, and the check below names it. Each user folder's name is of another length, so that
# a run that goes by where things happen to lie in memory gives itself away.
play() {
    local name=$1 folder=$work/$1-$2
    shift 2
    mkdir -p "$folder/_savedata"
    [[ -z $save ]] || cp "$save" "$folder/_savedata/savefile.sav"
    "$playtest" --seed "$seed" --data-dir "$folder" campaign "$@" >"$work/$name.txt" || ended+=" $name:$?"
}
ended=
play first a "$@"
play second a-longer-name "$@"
play restarting b --restart-each-act "$@"

python3 - "$work" <<'PYTHON'
import json, sys
runs = {name: json.loads(open(f"{sys.argv[1]}/{name}.txt").read().strip().splitlines()[-1])
        for name in ("first", "second", "restarting")}
for name, run in runs.items():
    print(name, json.dumps({key: run.get(key) for key in ("ok", "stopped_at", "credits", "endings", "bosses", "acts",
                                                           "game_seconds", "state_hash")}))
    assert run["ok"], f"the {name} run failed: {run.get('failures')}"
assert runs["first"]["state_hash"] == runs["second"]["state_hash"], "one seed gave two different states"
ending = lambda run: (run["stopped_at"], run["credits"], run.get("endings"), run["bosses"], run["acts"])
assert ending(runs["restarting"]) == ending(runs["first"]), "quitting after each act led elsewhere"
assert runs["restarting"]["processes"] > 1, "the restarting run never restarted"
PYTHON
# One that reported success and then failed, such as by a leak found as it ended, fails too.
[[ -z $ended ]] || { echo "runs ended with a failure status:$ended" >&2; exit 1; }
