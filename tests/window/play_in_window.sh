#!/usr/bin/env bash
# usage: play_in_window.sh PROGRAM
# The real program in a real window: it is resized, takes clicks where the scaled picture puts its buttons, saves,
# and quits cleanly. Each step is repeated until it has its effect, so a slow machine only takes longer.
set -euo pipefail

if [[ -z ${INSIDE_XVFB:-} ]]; then
    exec env INSIDE_XVFB=1 xvfb-run --auto-servernum --server-args='-screen 0 1400x1000x24' "$0" "$@"
fi

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
# The GL driver is unloaded with its caches still allocated, so its leaks have no name to be suppressed by.
export ASAN_OPTIONS=detect_leaks=0
(cd / && exec "$1") &
game=$!
# The game saves as it quits, so its folder is removed only once it has ended.
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

click_until() { # x y condition...
    for _ in $(seq 400); do
        "${@:3}" && return
        xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3 2>/dev/null || true
    done
    echo "Clicking at $1, $2 never led to: ${*:3}" >&2
    return 1
}
quality_was_lowered() { grep -rqE '"(MED|LOW)"' "$XDG_DATA_HOME"; }
has_quit() { ! kill -0 $game 2>/dev/null; }

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Keepsmash$' | head -n 1)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1296 864

# The stage is now shown one and a half times its size.
click_until 1272 114 quality_was_lowered
click_until 1272 24 has_quit
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
wait $game
