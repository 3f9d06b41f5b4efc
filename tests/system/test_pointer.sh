#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pointer's shape over the device as the X server shows it: the hand over buttons A, B and C, the pen over the
# reset button on the back, the arrow elsewhere. It stays so once the face's menu, or the About window opened from
# it, has had the pointer and closed again: with the pointer left waiting over the control meanwhile, and moved
# off and onto it afterwards.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pointer_helpers.sh"

# Device pixels: the middle of each control, and on each face a place of the face itself, which opens the menu.
declare -A spot=([A]="48 145" [B]="70 150" [C]="92 145" [reset]="23 70" [front]="110 125" [back]="48 145")

point_at() {
    local x y
    read -r x y <<< "${spot[$1]}"
    x=$((DEVICE_X + x))
    y=$((DEVICE_Y + y))
    # "mousemove --sync" waits for the pointer to move, which it never does when it is already there.
    [[ $(xdotool getmouselocation) == "x:$x y:$y "* ]] || xdotool mousemove --sync "$x" "$y"
}

# Closes the open menu with KEY (Escape or an item's access key); "about" chooses "&About..." and closes the
# window that opens with Esc.
close_menu() {
    if [[ $1 == about ]]; then
        xdotool key a
        zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" showed no About window"
        xdotool windowactivate --sync "$(about_window)" key Escape
        zs_wait_for 5 eval '! about_shown' || zs_fail "Esc did not close the About window"
    else
        xdotool key "$1"
    fi
    zs_wait_for 2 tray_menu_gone "$icon" || zs_fail "the menu stayed open after $1"
}

zs_start_desktop
show_device
read -r icon _ <<< "$(zs_program_tray_icon)"

for case in "A hand" "B hand" "C hand" "front arrow"; do
    read -r place shape <<< "$case"
    point_at "$place"
    expect_pointer "$shape" "over $place on the front"
done

# FACE CLOSING CONTROL SHAPE: the menu opens on FACE, the pointer moves onto CONTROL and the menu closes by
# CLOSING; "&Back" turns the device over while the pointer waits over the reset button's place.
for case in "front Escape A hand" "front t A hand" "front about A hand" "front b reset pen" \
    "back Escape reset pen" "back t reset pen" "back about reset pen"; do
    read -r face closing control shape <<< "$case"
    point_at "$face"
    xdotool click 3
    zs_wait_for 5 tray_menu_shown "$icon" || zs_fail "a right click on the $face opened no menu"
    point_at "$control"
    close_menu "$closing"
    what="the menu on the $face closed by $closing"
    expect_pointer "$shape" "over $control, waiting there while $what"
    [[ $closing != b ]] || face=back
    point_at "$face"
    expect_pointer arrow "over the $face after $what"
    point_at "$control"
    expect_pointer "$shape" "over $control, moved there after $what"
    zs_log "$shape over $control after $what"
done
