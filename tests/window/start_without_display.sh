#!/usr/bin/env bash
# usage: start_without_display.sh PROGRAM
set -uo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$XDG_DATA_HOME" "$1" 2>&1)
status=$?
echo "$message"
[[ $status == 1 && $message == Keepsmash:*display* && $message != *$'\n'* ]]
