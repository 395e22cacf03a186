#!/usr/bin/env bash
# Plays the given program in a real window on a display of its own: a first launch, a click in the first battle, and
# SIGTERM.
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
    ON_OWN_DISPLAY=1 exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$@"
fi

readonly PATIENCE_SECONDS=120
readonly PAUSE_BUTTON_X=92 PAUSE_BUTTON_Y=104 # From the top left of a screen 1080 wide.

folder=$(mktemp -d)
log=$folder/output
: >"$log"
# With no message bus the game can touch nobody's keyring.
DBUS_SESSION_BUS_ADDRESS=disabled: "${1:?usage: $0 PROGRAM}" --data-dir "$folder/data" --verbose &>>"$log" &
game=$!
trap 'has_ended || kill -KILL $game; rm -rf "$folder"' EXIT

fail() {
    tail -n 40 "$log" >&2
    echo "error: $1" >&2
    exit 1
}

has_ended() { ! kill -0 $game 2>/dev/null; }

has_shown() {
    has_ended && fail "the game ended by itself"
    grep -q "Showing Game::$1\$" "$log"
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + PATIENCE_SECONDS))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.1
    done
}

# A guide may hold the screen for some seconds, so one click is not always enough.
click_pause() {
    has_shown BattlePauseUI && return
    xdotool mousemove --window "$window" $((PAUSE_BUTTON_X * WIDTH / 1080)) $((PAUSE_BUTTON_Y * WIDTH / 1080)) click 1
    false
}

await "the first battle" has_shown BattleUI
window=$(timeout $PATIENCE_SECONDS xdotool search --sync --onlyvisible --name '^Skarvel$') || fail "there is no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

has_shown BattlePauseUI && fail "the battle paused without a click"
await "a click to pause the battle" click_pause

kill -TERM $game
await "the game to end" has_ended
wait $game || fail "the game ended with status $?"
grep -q 'Skarvel ends$' "$folder/data/skarvel.log" || fail "the log file lacks its last line"
grep -F '[error]' "$log" >&2 && fail "the game logged errors"
echo "The game opened a window, obeyed a click and ended cleanly."
