#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, plays from the title into detention by key presses alone, and
# asks it to quit as the desktop would. Passes when the game ends with status 0, has logged no error, and its save
# puts the slot in detention. Each step waits for the picture to change to the next screen, however slowly the
# machine draws.
# Arguments: the afterbell program.
set -euo pipefail
game=$1

if [[ -z ${DISPLAY:-} ]]; then
    frames=$(mktemp -d)
    trap 'rm -rf "$frames"' EXIT
    status=0
    FRAMES=$frames xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24 -fbdir $frames" "$0" "$@" || status=$?
    exit $status
fi

work=$(mktemp -d)
pid=
trap 'if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME"
"$game" 2>"$work/log.txt" &
pid=$!

fail() {
    echo "FAILED: $*" >&2
    echo "--- the game's log:" >&2
    cat "$work/log.txt" >&2
    exit 1
}

# Pictures of the virtual display, compared by a sample of their pixels: `measure change NAME` is the share of the
# screen that differs from `picture NAME`, and `measure brightness` the mean brightness, both in percent.
picture() { cp "$FRAMES/Xvfb_screen0" "$work/$1.xwd"; }
measure() {
    python3 - "$1" "$FRAMES/Xvfb_screen0" "$work/${2:-none}.xwd" <<'PYTHON'
import os, struct, sys
def pixels(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    start, width, height, stride = fields[0] + fields[19] * 12, fields[4], fields[5], fields[12]
    return [data[start + y * stride + x * 4:start + y * stride + x * 4 + 3]
            for y in range(0, height, 9) for x in range(0, width, 9)]
now = pixels(sys.argv[2])
if sys.argv[1] == "brightness":
    print(int(100 * sum(sum(pixel) for pixel in now) / (3 * 255 * len(now))))
else:
    before = pixels(sys.argv[3])
    print(int(100 * sum(a != b for a, b in zip(before, now)) / len(now)))
PYTHON
}

# Waits until most of the picture has changed since `picture NAME`: the next screen has come.
await_new_screen() {
    for _ in $(seq 1 "${2:-120}"); do
        sleep 0.5
        kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
        if (($(measure change "$1") >= 50)); then
            sleep 1.5
            return
        fi
    done
    fail "the screen never changed after $1"
}

# One key, held for a few frames of a slow machine, then a pause for the screen to answer.
press() {
    xdotool keydown "$1"
    sleep 0.3
    xdotool keyup "$1"
    sleep "${2:-1}"
}

window=$(timeout 120 xdotool search --sync --onlyvisible --name Afterbell | head -1) || fail "no window came up"
xdotool windowfocus --sync "$window"

# The legal screen is dark and still, the intro's movies bright and moving; the title is the first screen that is
# both bright and still, and it waits for Enter. Mode select follows.
picture before
still=0
for _ in $(seq 1 240); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
    if (($(measure brightness) >= 25 && $(measure change before) < 10)); then
        still=$((still + 1))
    else
        still=0
    fi
    ((still < 3)) || break
    picture before
done
((still >= 3)) || fail "the title never came"
picture title
press Return 0
await_new_screen title
# Mode select: down past the players, difficulty and friendly-fire rows to "Next", then the first save slot, then the
# first character, each a new screen.
for _ in 1 2 3; do press s 1.5; done
for screen in mode file character; do
    picture "$screen"
    press space 0
    await_new_screen "$screen"
done
# The movie before detention, and the friends' opening conversation, are skipped by holding a face button.
for _ in 1 2 3 4; do
    xdotool keydown space
    sleep 3
    xdotool keyup space
    sleep 1
done
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"

# Asked to quit, the game saves the slot on its way out.
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[[ $status == 0 ]] || fail "the game ended with status $status"
# The game's own lines start with their level; the sound libraries' complaints about a machine without a sound card
# are theirs.
if grep -E '^(error|critical):' "$work/log.txt"; then fail "the game logged an error"; fi
find "$XDG_DATA_HOME" -name 'savefile*' -type f -exec grep -a -q World_1_Detention {} + ||
    fail "the save does not put the slot in detention"
echo "The game went from the title into detention and closed cleanly."
