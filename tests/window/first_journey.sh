#!/usr/bin/env bash
# usage: first_journey.sh PROGRAM PRINT_SAVE
# A new player in the real program and a real window, with nothing but clicks: the first launch leads to the title
# menu, a new slot plays the intro and then the first castle, one throw topples it, and the win leads to the map and
# into the save. The picture is read back from the X server's frame buffer to know when the win panel is up.
set -euo pipefail

if [[ -z ${INSIDE_XVFB:-} ]]; then
    FRAMES=$(mktemp -d)
    export FRAMES
    trap 'rm -rf "$FRAMES"' EXIT
    env INSIDE_XVFB=1 xvfb-run --auto-servernum --server-args="-screen 0 1400x1000x24 -fbdir $FRAMES" "$0" "$@"
    exit
fi

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0
PYTHON=${PYTHON:-python3}
(cd / && exec "$1") &
game=$!
# The game saves as it quits, so its folder is removed only once it has ended.
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
print_save=$2
saves="$XDG_DATA_HOME/Keepsmash/main+KPSA_local_beta2.store"
shell_store="$XDG_DATA_HOME/Keepsmash/main+DUZ_RELEASE.store"

fail() {
    echo "$*" >&2
    exit 1
}

# The stage is shown one and a half times its size, from the window's corner.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 2)) $(($2 * 3 / 2)) click 1; }
sky() { click 600 150; }

# Prints the red, green and blue of the window's pixel at stage X Y.
pixel() {
    "$PYTHON" - "$FRAMES/Xvfb_screen0" $(($1 * 3 / 2)) $(($2 * 3 / 2)) <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
fields = struct.unpack(">25I", data[:100])
header, bytes_per_line, colours = fields[0], fields[12], fields[19]
at = header + colours * 12 + int(sys.argv[3]) * bytes_per_line + int(sys.argv[2]) * 4
blue, green, red = data[at], data[at + 1], data[at + 2]
print(red, green, blue)
PY
}
# The dark green of the tutorial's Continue button, which the grass behind it is too pale for.
tutorial_is_up() {
    read -r red green blue < <(pixel 360 490)
    ((red < 100 && green > 110 && green > red + 40 && green > blue + 40))
}
# The light wood of the cutscene's Skip button, where the level shows dark soil.
cutscene_is_up() {
    read -r red green blue < <(pixel 820 513)
    ((red > 170 && green > 130 && blue < 130))
}
# The blue of the win panel's Play Again button, where the level shows only ground.
win_panel_is_up() {
    read -r red green blue < <(pixel 290 485)
    ((blue > 140 && blue > red + 80))
}
# The copy that the next start reads: the current one when it is whole, or else the one before it. It is taken in one
# read, into a file of its own, since the next save may rename it away at any moment.
serving_copy="$XDG_DATA_HOME/serving.store"
take_serving_copy() {
    "$PYTHON" - "$saves" "$serving_copy" <<'PY'
import sys, zlib
for path in (sys.argv[1], sys.argv[1] + ".previous"):
    try:
        data = open(path, "rb").read()
    except OSError:
        continue
    heading, _, body = data.partition(b"\n")
    if heading == b"keepsmash store 1 %08x" % zlib.crc32(body):
        open(sys.argv[2], "wb").write(data)
        sys.exit(0)
sys.exit(1)
PY
}
# The listing is read whole: a grep that stopped at the line would break the pipe of a listing still being written,
# and the listing would fail.
saved() {
    local listing
    take_serving_copy && listing=$("$PYTHON" "$print_save" "$serving_copy" 2>/dev/null) && grep -qxF "$1" <<<"$listing"
}
# The game saves once it has moved on, which a busy machine may put off: the save is read again until it holds the
# line, for at most SECONDS_TO_SAVE.
SECONDS_TO_SAVE=60
comes_to_be_saved() {
    local deadline=$((SECONDS + SECONDS_TO_SAVE))
    until saved "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Keepsmash$' | head -n 1)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1296 864

# A first launch: after the publisher's intro, the title menu.
for _ in $(seq 60); do
    grep -qF '"playCount":1' "$shell_store" 2>/dev/null && break
    sleep 1
done
sleep 6
grep -qF '"playCount":1' "$shell_store" || fail "The first launch was not counted: $(cat "$shell_store")"
grep -qF '"QUALITY":"HIGH"' "$shell_store" || fail "The first launch chose no quality: $(cat "$shell_store")"

# Wandrel, then the first of three new slots.
for _ in $(seq 20); do
    saved "slot_0/gameVersion string 0.5.201" && break
    click 432 384
    sleep 1.5
    click 592 177
    sleep 1.5
done
saved "slot_0/gameVersion string 0.5.201" || fail "No slot was made"

# The intro plays to its end without a click, and is then saved as seen.
for _ in $(seq 20); do
    cutscene_is_up && break
    sleep 0.5
done
cutscene_is_up || fail "The intro is not showing"
for _ in $(seq 120); do
    cutscene_is_up || break
    sleep 0.5
done
cutscene_is_up && fail "The intro never ended"
comes_to_be_saved "slot_0/cutscenes/CutsceneCampaignIntro bool True" || fail "The intro was not saved as seen"

# The first castle: the king's three lines, then the tutorial of the trebuchet and its Continue button.
sleep 2
for _ in $(seq 30); do
    tutorial_is_up && break
    sky
    sleep 1.5
done
tutorial_is_up || fail "The first castle showed no tutorial"
click 431 476
sleep 1

# A swing let go after 1.37 s topples the castle. A miss leaves stones for another try; the click that follows
# each throw brings the trebuchet back into view, or takes the king's last word away after a win.
won=false
for _ in $(seq 5); do
    sky
    sleep 1.37
    sky
    sleep 9
    sky
    sleep 3
    if win_panel_is_up; then
        won=true
        break
    fi
done
$won || fail "No throw toppled the first castle"

# A busy machine may still be bringing the panel's buttons in, so Continue is pressed again while the panel stays.
click 519 478
for _ in $(seq 20); do
    saved "slot_0/levels/grassland_0/completed bool True" && break
    sleep 1
    win_panel_is_up && click 519 478
done
saved "slot_0/levels/grassland_0/completed bool True" || fail "The win was not saved"
