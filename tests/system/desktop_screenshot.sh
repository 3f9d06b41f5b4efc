#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# desktop_screenshot.sh FILE WIDTHxHEIGHT: takes the software catalogue's screenshot into FILE, a PNG picture: the
# device on a plain desktop of that size at 200% scale, as on a high-density monitor, under openbox with the
# program's own fonts and menus, moved so that the device and its popup menu, opened by a right press near the
# face's right edge, lie together in the middle of the screen. The character's frame is whichever the heartbeat
# shows at that moment.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_helpers.sh"

if (($# != 2)) || [[ ! $2 =~ ^[0-9]+x[0-9]+$ ]]; then
    zs_fail "usage: desktop_screenshot.sh FILE WIDTHxHEIGHT"
fi
out=$1 screen=$2
scale=2

zs_start_x "$screen+0+0"
# Qt on X11 takes its scale from the desktop's font resolution, as the desktop settings of a 200% screen set it.
echo "Xft.dpi: $((96 * scale))" | xrdb -nocpp -merge
zs_start_wm
shot_plain_desktop

# With no tray on the screen the device shows itself; the look is Qt's own, whatever desktop this runs in.
zs_start_program env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
    -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)

# The menu's size, from a first opening.
shot_open_menu "$scale"
read -r _ _ menu_w menu_h <<< "$(zs_window_geometry "$MENU")"
xdotool key Escape
zs_wait_for 5 eval '! face_menu_open' || zs_fail "the menu stayed open after Escape"

# The part of the window that the outline shows, and the menu's place beside it, make one box; it goes to the
# middle of the screen.
shown=$(shot_shown_box)
read -r shown_left shown_top shown_right shown_bottom <<< "$shown"
box_right=$((SHOT_PRESS_X * scale + menu_w))
((box_right >= shown_right)) || box_right=$shown_right
box_bottom=$((SHOT_PRESS_Y * scale + menu_h))
((box_bottom >= shown_bottom)) || box_bottom=$shown_bottom
screen_w=${screen%x*} screen_h=${screen#*x}
x=$(((screen_w - (box_right - shown_left)) / 2 - shown_left))
y=$(((screen_h - (box_bottom - shown_top)) / 2 - shown_top))
xdotool windowmove --sync "$DEVICE" "$x" "$y"
moved() { [[ $(zs_window_geometry "$DEVICE") == "$x $y "* ]]; }
zs_wait_for 5 moved || zs_fail "the device did not move to $x,$y: $(zs_window_geometry "$DEVICE")"

shot_open_menu "$scale"
shot_take "$out"
zs_log "the device at $x,$y with its menu, ${menu_w}x$menu_h, in $out"
