#!/usr/bin/env bash
# usage: two_copies.sh GAME DRIVE
# Two copies on one save folder: the second tells why it stops, and leaves the first one's saves as they are; a
# copy that is killed leaves the folder free.
set -uo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

# The game, without a display to show its message box on, while another process holds its folder.
export XDG_DATA_HOME=$scratch/data
saves=$XDG_DATA_HOME/Keepsmash
mkdir -p "$saves"
message=$(flock "$saves/saves.lock" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    XDG_RUNTIME_DIR="$scratch" "$1" 2>&1)
status=$?
echo "$message"
[[ $status == 1 && $message == Keepsmash:*"already running"* && $message != *$'\n'* ]] ||
    fail "The second copy of the game did not stop with one line that tells why."
[[ $(ls "$saves") == saves.lock ]] || fail "The second copy of the game opened a store."

# Two drive runs: the first holds the folder while it waits for its script, which it reads once it has claimed it.
folder=$scratch/drive
script=$scratch/script
mkfifo "$script"
"$2" --saves "$folder" "$script" &
first=$!
exec 3>"$script"
message=$("$2" --saves "$folder" </dev/null 2>&1)
status=$?
echo "$message"
[[ $status == 1 && $message == *"$folder"*"in use"* ]] || fail "The second drive run did not stop with a reason."
printf '%s\n' 'open menu' 'wait 1500' 'click play_mc_3' 'until =NEW GAME' 'click =NEW GAME' 'wait 1000' >&3
exec 3>&-
wait $first || fail "The first drive run failed."
"$2" --saves "$folder" <<<$'open menu\nwait 1500\nclick play_mc_3\nuntil =SLOT 3' ||
    fail "The first drive run's new slot was not kept."

# A run that is killed while it holds the folder leaves no hold behind.
"$2" --saves "$folder" "$script" &
killed=$!
exec 3>"$script"
kill -KILL $killed
wait $killed
exec 3>&-
"$2" --saves "$folder" <<<'open menu' || fail "A run that was killed left its folder held."
