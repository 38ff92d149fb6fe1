#!/usr/bin/env bash
# usage: lock_holds.sh GAME DRIVE
# The hold on a save folder lasts the whole run, whatever is done to saves.lock meanwhile: a copy started later, the
# game or the driver, is refused and writes nothing, and the saves made before are whole. Whatever stands at that
# name before a run, a file that the player may not write included, keeps no writable folder from keeping the saves.
set -uo pipefail

scratch=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() {
    echo "$*" >&2
    exit 1
}

export XDG_DATA_HOME=$scratch/data
saves=$XDG_DATA_HOME/Keepsmash
lock=$saves/saves.lock
# Every entry of the folder with its kind, size and mode, and what each file holds.
snapshot() {
    (cd "$saves" && find . -printf '%p %y %s %m %l\n' | sort && find . -type f -exec sha1sum {} + | sort)
}

"$2" --saves "$saves" <<<$'open menu\nwait 1500\nclick play_mc_3\nuntil =NEW GAME\nclick =NEW GAME\nwait 3000' \
    >/dev/null || fail "No slot was made to keep."
older=$(sha1sum <"$saves/main+KPSA_local_beta2.store")

script=$scratch/script
mkfifo "$script"
while read -r change; do
    rm -rf "$lock"
    # The first copy holds the folder while it waits for its script, which it reads once it has claimed it.
    "$2" --saves "$saves" "$script" >"$scratch/first.out" 2>&1 &
    first=$!
    exec 3>"$script"
    case $change in
    deleted) rm "$lock" ;;
    replaced) touch "$lock.new" && mv "$lock.new" "$lock" ;;
    read-only) chmod 444 "$lock" ;;
    folder) rm "$lock" && mkdir "$lock" ;;
    fifo) rm "$lock" && mkfifo "$lock" ;;
    link) rm "$lock" && ln -s /dev/zero "$lock" ;;
    esac
    before=$(snapshot)

    message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$1" 2>&1)
    status=$?
    [[ $status == 1 && $message == Keepsmash:*"already running"* ]] ||
        fail "With saves.lock $change, a second copy of the game was not refused: $message"
    message=$("$2" --saves "$saves" <<<'open menu' 2>&1)
    status=$?
    [[ $status == 1 && $message == *"$saves"*"in use"* ]] ||
        fail "With saves.lock $change, a second drive run was not refused: $message"
    [[ $(snapshot) == "$before" ]] || fail "With saves.lock $change, a refused copy wrote: $(diff <(echo "$before") <(snapshot))"

    printf '%s\n' 'open menu' 'wait 1500' 'click play_mc_3' 'until =SLOT 3' >&3
    exec 3>&-
    wait $first || fail "With saves.lock $change, the first copy failed: $(cat "$scratch/first.out")"
done <<EOF_ROWS
deleted
replaced
read-only
folder
fifo
link
EOF_ROWS
[[ $(sha1sum <"$saves/main+KPSA_local_beta2.store") == "$older" ]] || fail "The older save was changed."

# What stands at the lock's name before a run: the run keeps its saves, and tells of no unusable folder.
as_player=()
if [[ $(id -u) == 0 ]]; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
new_game=$scratch/new_game
printf '%s\n' 'open menu' 'wait 1500' 'tree' 'click play_mc_3' 'until =NEW GAME' 'click =NEW GAME' 'wait 3000' >"$new_game"
chmod 644 "$new_game"
while read -r standing; do
    folder=$scratch/$standing
    mkdir -p "$folder"
    case $standing in
    read-only) touch "$folder/saves.lock" && chmod 444 "$folder/saves.lock" ;;
    unreadable) touch "$folder/saves.lock" && chmod 000 "$folder/saves.lock" ;;
    folder) mkdir "$folder/saves.lock" ;;
    fifo) mkfifo "$folder/saves.lock" ;;
    esac
    # The player owns the folder, and root the lock file in it, as after a run as root.
    [[ ${#as_player[@]} != 0 ]] && chown 65534:65534 "$folder"
    shown=$("${as_player[@]}" "$2" --saves "$folder" "$new_game" 2>&1) ||
        fail "The game did not play with saves.lock $standing: $shown"
    [[ $shown != *"will not be kept"* ]] || fail "With saves.lock $standing, the folder was called unusable: $shown"
    [[ -s $folder/main+KPSA_local_beta2.store ]] || fail "With saves.lock $standing, the new slot was not kept."
done <<EOF_ROWS
read-only
unreadable
folder
fifo
EOF_ROWS
