#!/usr/bin/env bash
# usage: unusable_folder.sh GAME DRIVE
# A save folder that cannot be used lets the game open: the title menu names the folder and why, says once that the
# progress will not be kept, and then plays, from the saves in it where they can be read.
set -uo pipefail

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() {
    echo "$*" >&2
    exit 1
}

# The game gets past its folder to the window, which has no display here.
echo "not a folder" >"$scratch/data"
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" XDG_DATA_HOME="$scratch/data" \
    "$1" 2>&1)
echo "$message"
[[ $message == Keepsmash:*display* && $message != *$'\n'* ]] || fail "The game stopped at its save folder."

# A folder that may not be written to, for a user who is not root, to whom every folder may be.
mkdir -p "$scratch/read-only/Keepsmash"
chmod 555 "$scratch/read-only/Keepsmash"
as_player=()
[[ $(id -u) == 0 ]] && as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)

script=$scratch/script
printf '%s\n' 'open menu' 'wait 1500' 'tree' 'click OKBtn' 'wait 1000' 'click play_mc_3' 'until =NEW GAME' \
    'open menu' 'wait 1500' 'tree' >"$script"
chmod 644 "$script"
while read -r folder reason; do
    shown=$("${as_player[@]}" "$2" --saves "$scratch/$folder" "$script") || fail "The game did not play on $folder."
    notices=$(grep -c "will not be kept" <<<"$shown")
    [[ $notices == 1 && $shown == *"Games cannot be saved in\n$scratch/$folder\nbecause $reason."* ]] ||
        fail "$folder was told $notices times, or not with its reason: $shown"
done <<EOF_ROWS
data/Keepsmash a file is in the way
data a file is in the way
read-only/Keepsmash it may not be written to
EOF_ROWS

# The saves already in a folder that may not be written to still serve: the slot made before is there to play.
mkdir -p "$scratch/kept"
printf '%s\n' 'open menu' 'wait 1500' 'click play_mc_3' 'until =NEW GAME' 'click =NEW GAME' 'wait 3000' >"$scratch/start"
"$2" --saves "$scratch/kept" "$scratch/start" >/dev/null || fail "No slot was made to keep."
chmod 444 "$scratch"/kept/*
chmod 555 "$scratch/kept"
printf '%s\n' 'open menu' 'wait 1500' 'click OKBtn' 'wait 1000' 'click play_mc_3' 'until =NEW GAME' 'tree' >"$script"
shown=$("${as_player[@]}" "$2" --saves "$scratch/kept" "$script") || fail "The game did not play on kept saves."
free=$(grep -c '"NEW GAME"' <<<"$shown")
[[ $free == 2 ]] || fail "The slot in a folder that may not be written to was not read: $free slots are free."
