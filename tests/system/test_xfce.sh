#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# In xfce4-panel's notification area, which takes the program's icon over StatusNotifier and draws its menu with
# libdbusmenu. The menu is read as the panel draws it, from pictures of its windows: a double-click on the icon (the
# panel sends an Activate for each click) shows the device with one restore cue, and the menu's first item then reads
# Hide; Sound chosen from the menu clears its mark. The panel draws a box for every item that can carry a mark, so
# each of them shows one, marked or not, whatever was chosen before: Always On Top and Sound, and the six colours.
# The Color submenu opens, and Navy Blue chosen from it gives the device that colour and takes Red's mark.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xfce_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/menu_helpers.sh"

zs_start_x
zs_start_wm
zs_start_bus
xfce_start_panel
zs_copy_program
zs_watch_opens "$ZS_DIR/program/sounds"
zs_start_program "$ZS_COPY"
item_registered() { [[ -n $(zs_sni_items) ]]; }
zs_wait_for 5 item_registered || zs_fail "the program's item did not register with the panel"

# The icon: the part of the panel's picture that differs from its background, once it is drawn; the panel's edges
# (its border line) are left out.
icon_found() {
    zs_screenshot "$ZS_DIR/panel.png" "$XFCE_PANEL"
    read -r iw ih ix iy <<< "$(convert "$ZS_DIR/panel.png" -shave 2x2 -trim -format '%w %h %X %Y' info:)"
    ((iw > 4 && iw <= 32 && ih > 4)) || return 1
    read -r px py _ <<< "$(zs_window_geometry "$XFCE_PANEL")"
    ICON_X=$((px + 2 + ${ix#+} + iw / 2)) ICON_Y=$((py + 2 + ${iy#+} + ih / 2))
}
zs_wait_for 5 icon_found || zs_fail "the panel drew no icon"
zs_log "icon at $ICON_X,$ICON_Y"

# The menu's windows, newest last: the menu, and its submenu once that opens; not the plugins' own small windows.
menu_windows() {
    local window w h
    for window in $(xfce_panel_windows | sort -n); do
        read -r _ _ w h <<< "$(zs_window_geometry "$window")"
        ((w > 60 && h > 60)) && echo "$window"
    done
    return 0
}
# Takes a picture of menu window $2 (1 the menu, 2 the submenu) as $1 and reads it, once it has $3 lines.
menu_drawn() {
    local window
    window=$(menu_windows | sed -n "${2}p")
    [[ -n $window ]] || return 1
    zs_screenshot "$ZS_DIR/$1.png" "$window"
    read -r _ _ w h <<< "$(zs_window_geometry "$window")"
    # Inside the window's frame.
    menu_read "$ZS_DIR/$1.png" 2 2 $((w - 4)) $((h - 4))
    MENU_WINDOW=$window
    (($(menu_line_count) == $3))
}
menu_gone() { [[ -z $(menu_windows) ]]; }
# "mousemove --sync" waits for the pointer to move, which it never does when it is already there.
pointer_to() {
    [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}
open_menu() {
    pointer_to "$ICON_X" "$ICON_Y"
    xdotool click 3
    zs_wait_for 5 menu_drawn "$1" 1 7 || zs_fail "the menu did not open with its seven items: $MENU_LINES"
}
click_line() {
    local x y middle_x middle_y
    read -r x y _ <<< "$(zs_window_geometry "$MENU_WINDOW")"
    read -r middle_x middle_y <<< "$(menu_line_middle "$1")"
    pointer_to $((x + middle_x)) $((y + middle_y))
    xdotool click 1
}
changed_lines() { menu_changed_lines "$ZS_DIR/$1.png" "$ZS_DIR/$2.png"; }
restore_cues() { zs_opens | grep -c '/restore\.wav$' || true; }

open_menu hidden
[[ $(menu_marked_lines) == "2 3 " ]] ||
    zs_fail "at start the menu marks lines $(menu_marked_lines)instead of Always On Top and Sound"
# The submenu's lines all carry a box: its captions start where the menu's do.
# shellcheck disable=SC2034  # Read by menu_helpers.sh.
MENU_CAPTIONS=$(menu_captions)
# Closed by a click beside it: a key would make GTK underline the access keys from then on.
pointer_to 700 600
xdotool click 1
zs_wait_for 5 menu_gone || zs_fail "a click beside the menu did not close it"

pointer_to "$ICON_X" "$ICON_Y"
xdotool click --repeat 2 --delay 120 1
zs_wait_for 5 device_shown || zs_fail "a double-click on the icon did not show the device"
sleep 1
cues=$(restore_cues)
((cues == 1)) || zs_fail "the double-click played the restore cue $cues times"

menu_sound_line_changes
[[ $(menu_marked_lines) == "2 3 " ]] || zs_fail "with sound off the menu has boxes in lines $(menu_marked_lines)"

click_line 5
zs_wait_for 5 menu_drawn colors 2 6 || zs_fail "a click on Color did not open its six colours: $MENU_LINES"
[[ $(menu_marked_lines) == "1 2 3 4 5 6 " ]] ||
    zs_fail "the Color submenu has boxes in lines $(menu_marked_lines)instead of all six"
[[ $(menu_mark 1 "$ZS_DIR/colors.png") != "$(menu_mark 2 "$ZS_DIR/colors.png")" &&
    $(menu_mark 2 "$ZS_DIR/colors.png") == "$(menu_mark 3 "$ZS_DIR/colors.png")" ]] ||
    zs_fail "the Color submenu does not mark Red alone"
read -r x y _ <<< "$(zs_window_geometry "$(device_window)")"
zs_screenshot "$ZS_DIR/red.png"
red=$(zs_pixel "$ZS_DIR/red.png" $((x + 20)) $((y + 100)))
click_line 3
zs_wait_for 5 menu_gone || zs_fail "choosing Navy Blue did not close the menu"
sleep 0.5
zs_screenshot "$ZS_DIR/navy.png"
navy=$(zs_pixel "$ZS_DIR/navy.png" $((x + 20)) $((y + 100)))
[[ $navy != "$red" ]] || zs_fail "the device kept its colour $red after Navy Blue"
zs_log "the device's shell went from $red to $navy"

open_menu navy
click_line 5
zs_wait_for 5 menu_drawn navy-colors 2 6 || zs_fail "the Color submenu did not open again: $MENU_LINES"
[[ $(changed_lines colors navy-colors) == "1 3 " ]] ||
    zs_fail "after Navy Blue the submenu changed in lines $(changed_lines colors navy-colors)instead of Red's and Navy Blue's"
[[ $(menu_marked_lines) == "1 2 3 4 5 6 " ]] ||
    zs_fail "after Navy Blue the submenu has boxes in lines $(menu_marked_lines)"
[[ $(menu_mark 3 "$ZS_DIR/navy-colors.png") == "$(menu_mark 1 "$ZS_DIR/colors.png")" &&
    $(menu_mark 1 "$ZS_DIR/navy-colors.png") == "$(menu_mark 3 "$ZS_DIR/colors.png")" ]] ||
    zs_fail "Navy Blue does not show the mark that Red showed, and Red not what Navy Blue showed"
