#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pictures are found in the program's folder as it is when they are read: after the folder is moved, and again
# after a folder above it is renamed, a press of button A shows its pressed and then its released picture, read
# from the new place, and the program runs on.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

zs_start_desktop
show_device
sleep 0.6

# Presses button A with the mouse and checks both of its pictures.
press_shows_both_pictures() {
    xdotool mousemove --sync $((DEVICE_X + 48)) $((DEVICE_Y + 145)) mousedown 1
    sleep 0.3
    zs_screenshot "$ZS_DIR/screen.png"
    device_shows buttons/yellow1.gif 40 137 || zs_fail "$1: button A does not show its pressed picture"
    xdotool mouseup 1
    sleep 0.3
    zs_running program || zs_fail "$1: the program ended: $(tail -n 3 "$ZS_DIR/program.err")"
    zs_screenshot "$ZS_DIR/screen.png"
    device_shows buttons/yellow0.gif 40 137 || zs_fail "$1: button A does not show its released picture"
    # Away, so that the next press's move is one.
    xdotool mousemove --sync 0 767
}

mkdir "$ZS_DIR/outer"
mv "$ZS_DIR/program" "$ZS_DIR/outer/program"
press_shows_both_pictures "the program's folder moved"
mv "$ZS_DIR/outer" "$ZS_DIR/renamed"
press_shows_both_pictures "a folder above the program's renamed"
zs_log "button A's pictures read from the moved folder and from under the renamed one"
