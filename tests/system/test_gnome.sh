#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# In GNOME Shell's top bar, through its AppIndicator extension (one shell for all the checks, as it is slow to
# start). The menu is read as the shell draws it: its lines of text are found in a screenshot, and each change must
# show in the line of its item and nowhere else in the menu. A double-click on the icon shows the device with one
# restore cue, and the menu's first item then reads Hide; Sound chosen from the menu clears its mark there; the Color
# submenu opens on a click and stays open, and a colour chosen from it gives the device that colour and moves the
# submenu's mark. The shell's log holds no error of the item's.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gnome_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/menu_helpers.sh"

gnome_start
zs_copy_program
zs_watch_opens "$ZS_DIR/program/sounds"
gnome_start_program "$ZS_COPY"

shot() { gnome_screenshot "$ZS_DIR/$1.png"; }

# The icon: where two pictures of the right of the top bar differ, as the icon alternates.
icon_found() {
    shot bar-1
    sleep 0.25
    shot bar-2
    ICON=$(convert "$ZS_DIR/bar-1.png" "$ZS_DIR/bar-2.png" -compose difference -composite \
        -crop "$((GNOME_WIDTH / 2))x32+$((GNOME_WIDTH / 2))+0" +repage -threshold 0 -trim -format '%w %h %X %Y' info: \
        2> /dev/null) || return 1
    read -r w h x y <<< "$ICON"
    ((w > 1 && w <= 32 && h > 1)) || return 1
    ICON_X=$((GNOME_WIDTH / 2 + ${x#+} + w / 2)) ICON_Y=$((${y#+} + h / 2))
}
zs_wait_for 10 icon_found || zs_fail "no alternating icon in the top bar"
zs_log "icon at $ICON_X,$ICON_Y"
shot closed

# The menus open in the right third of the screen below the top bar, away from the device (whose screen animates).
LEFT=$((GNOME_WIDTH * 2 / 3))
AREA="$((GNOME_WIDTH - LEFT))x$((GNOME_HEIGHT - 32))+$LEFT+32"
# What differs in AREA between the closed picture and picture $1, white on black.
difference() {
    local picture=$1
    shift
    convert "$ZS_DIR/closed.png" "$ZS_DIR/$picture.png" -compose difference -composite -crop "$AREA" +repage \
        -threshold 0 "$@"
}

# The open menu: the box where the screen differs from the closed picture, read as a menu; $2 lines (7) are wanted.
menu_drawn() {
    shot "$1"
    local box
    box=$(difference "$1" -trim -format '%w %h %X %Y' info: 2> /dev/null) || return 1
    read -r w h x y <<< "$box"
    ((w > 100 && h > 100)) || return 1
    menu_read "$ZS_DIR/$1.png" $((LEFT + ${x#+})) $((32 + ${y#+})) "$w" "$h"
    (($(menu_line_count) == ${2:-7}))
}
menu_gone() {
    shot gone
    [[ $(difference gone -format '%[max]' info:) == 0 ]]
}
open_menu() {
    gnome_click "$ICON_X" "$ICON_Y" 273
    zs_wait_for 5 menu_drawn "$1" || zs_fail "the menu did not open with its seven items: $MENU_LINES"
}
click_line() {
    # shellcheck disable=SC2046  # The middle is two words.
    gnome_click $(menu_line_middle "$1")
}
changed_lines() { menu_changed_lines "$ZS_DIR/$1.png" "$ZS_DIR/$2.png"; }
restore_cues() { zs_opens | grep -c '/restore\.wav$' || true; }

open_menu hidden
[[ $(menu_marked_lines) == "2 3 " ]] ||
    zs_fail "at start the menu marks lines $(menu_marked_lines)instead of Always On Top and Sound"
gnome_key 0xff1b
zs_wait_for 5 menu_gone || zs_fail "Escape did not close the menu"

# One double-click, one Activate from the extension.
cues_before=$(restore_cues)
gnome_pointer_to "$ICON_X" "$ICON_Y"
gnome_input "button 272 1" "button 272 0" "sleep 40" "button 272 1" "button 272 0"
zs_wait_for 5 device_shown || zs_fail "a double-click on the icon did not show the device"
sleep 1
cues=$(($(restore_cues) - cues_before))
((cues == 1)) || zs_fail "the double-click played the restore cue $cues times"
zs_wait_for 5 menu_gone || zs_fail "a menu stayed open after the double-click"
shot closed
DEVICE=$(device_window)

menu_sound_line_changes
[[ $(menu_marked_lines) == "2 " ]] || zs_fail "with sound off the menu marks lines $(menu_marked_lines)"

# Color: its submenu opens below it, with six colours, and stays open.
click_line 5
zs_wait_for 5 menu_drawn colors 13 || zs_fail "a click on Color did not open its six colours: $MENU_LINES"
sleep 1
menu_drawn colors-later 13 || zs_fail "the Color submenu closed again"
[[ $(menu_marked_lines) == "2 6 " ]] || zs_fail "with the Color submenu open the menu marks lines $(menu_marked_lines)"
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
red=$(zs_pixel "$ZS_DIR/closed.png" $((x + 20)) $((y + 100)))
click_line 8
zs_wait_for 5 menu_gone || zs_fail "choosing Navy Blue did not close the menu"
navy=$(zs_pixel "$ZS_DIR/gone.png" $((x + 20)) $((y + 100)))
[[ $navy != "$red" ]] || zs_fail "the device kept its colour $red after Navy Blue"
zs_log "the device's shell went from $red to $navy"
shot closed
open_menu navy
click_line 5
zs_wait_for 5 menu_drawn navy-colors 13 || zs_fail "the Color submenu did not open again: $MENU_LINES"
[[ $(changed_lines colors navy-colors) == "6 8 " ]] ||
    zs_fail "after Navy Blue the submenu changed in lines $(changed_lines colors navy-colors)instead of Red's and Navy Blue's"
[[ $(menu_marked_lines) == "2 8 " ]] || zs_fail "after Navy Blue the menu marks lines $(menu_marked_lines)"
[[ $(menu_mark 6 "$ZS_DIR/colors.png") != "$(menu_mark 8 "$ZS_DIR/colors.png")" &&
    $(menu_mark 8 "$ZS_DIR/navy-colors.png") == "$(menu_mark 6 "$ZS_DIR/colors.png")" &&
    $(menu_mark 6 "$ZS_DIR/navy-colors.png") == "$(menu_mark 8 "$ZS_DIR/colors.png")" ]] ||
    zs_fail "Navy Blue does not show the mark that Red showed, and Red not what Navy Blue showed"

errors=$(gnome_log_errors 'AppIndicator|StatusNotifier|dbusmenu|zorplet')
[[ -z $errors ]] || zs_fail "the shell's log holds errors of the item's: $errors"
