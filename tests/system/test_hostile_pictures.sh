#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Something other than a picture file in a picture's place (a FIFO, a link to /dev/zero, a link to a terminal
# device that never sends, a huge sparse file) ends the real program as any broken picture does, at start, at a
# press and at a change of colour scheme: a message names the file, and once it is closed the program ends with
# status 1. Prints how long each took from the action to the message.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

make_hostile() {
    rm "$2"
    case $1 in
        fifo) mkfifo "$2" ;;
        endless) ln -s /dev/zero "$2" ;;
        silent) ln -s /dev/ptmx "$2" ;;
        sparse) printf GIF89a > "$2" && truncate -s 64G "$2" ;;
    esac
}

message__shown() {
    local window
    for window in $(zs_program_windows "Zorplet 2"); do
        [[ $window != "${DEVICE:-}" ]] && zs_is_viewable "$window" && MESSAGE=$window && return 0
    done
    return 1
}

# Waits for the message about FILE, closes it and checks the end; ACTION_MS is the clock at the action.
ends_with_message() {
    local file=$1 row=$2
    zs_wait_for 10 message__shown || zs_fail "$row: no message appeared"
    local shown_ms=$(($(zs_now_ms) - ACTION_MS))
    xdotool windowactivate --sync "$MESSAGE" key Return
    zs_wait_program_exit 10 || zs_fail "$row: the program did not end once the message was closed"
    ((ZS_PROGRAM_STATUS == 1)) || zs_fail "$row: the program ended with status $ZS_PROGRAM_STATUS"
    tail -n 1 "$ZS_DIR/program.err" | grep -qF "Cannot load the picture \"$file\"" ||
        zs_fail "$row: the error does not name the file: $(tail -n 1 "$ZS_DIR/program.err")"
    zs_log "$row: message after $shown_ms ms, status 1: $(tail -n 1 "$ZS_DIR/program.err")"
}

zs_start_desktop
for kind in fifo endless silent sparse; do
    rm -rf "$ZS_DIR/program"
    DEVICE=
    zs_copy_program
    make_hostile "$kind" "$ZS_DIR/program/front/red.gif"
    ACTION_MS=$(zs_now_ms)
    zs_start_program "$ZS_COPY"
    ends_with_message "$ZS_DIR/program/front/red.gif" "$kind at start"

    rm -rf "$ZS_DIR/program"
    show_device
    make_hostile "$kind" "$ZS_DIR/program/buttons/yellow1.gif"
    ACTION_MS=$(zs_now_ms)
    xdotool key Left
    ends_with_message "$ZS_DIR/program/buttons/yellow1.gif" "$kind at a press"

    rm -rf "$ZS_DIR/program"
    show_device
    make_hostile "$kind" "$ZS_DIR/program/front/navyblue.gif"
    read -r icon _ <<< "$(zs_program_tray_icon)"
    zs_click "$icon" 3
    zs_wait_for 5 tray_menu_shown "$icon" || zs_fail "a right click on the tray icon opened no menu"
    xdotool key o
    sleep 0.3
    ACTION_MS=$(zs_now_ms)
    xdotool key n
    ends_with_message "$ZS_DIR/program/front/navyblue.gif" "$kind at a colour change"
done
