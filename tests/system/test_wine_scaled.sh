#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine on a desktop of 192 dots per inch, where it draws everything twice as large, as the
# Linux build does at 200%: the device is 280x346, centred, cut to the Linux build's outline rows at twice their
# size, and shows its pictures with each pixel two pixels square; a click at button A's place there lights the
# first menu icon, and a drag moves the device by the pointer's way; the tray icon is the icon file's 32 x 32
# image; the About window is twice its size, and a click at twice the OK button's place closes it.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

# zw_start_desktop, with a tray as high as Wine's icons at this resolution: 32 pixels and a border.
zs_start_x
zs_start_wm
zs_start_tray --widthtype pixel --width 200 --height 36
zs_start_sound
zw_start_wine
zw_set_dpi 192
zw_show_device
DEVICE_SCALE=2
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
[[ "$x $y $w $h" == "372 211 280 346" ]] || zs_fail "the device is at $x $y, ${w}x$h instead of 280x346 centred"
device_outline_holds 2

sleep 0.6
zs_screenshot "$ZS_DIR/screen.png"
device_shows front/red.gif 0 1 40 60 60 70 || zs_fail "the front face is not drawn at twice its size"
device_shows buttons/yellow0.gif 40 137 || zs_fail "button A is not drawn at twice its size"
xdotool mousemove --sync $((DEVICE_X + 2 * 48)) $((DEVICE_Y + 2 * 145)) click 1
sleep 0.3
zs_screenshot "$ZS_DIR/screen.png"
device_shows images/icon0.gif 40 53 || zs_fail "a click at button A's place did not light the first menu icon"
drag_device 140 180 100 50 10
zs_log "device at twice its size, button A pressed and a drag there"

# The icon shows one of its two frames, each the 32 x 32 image of its file (of 16, 22, 24, 32, 44, 48 and 64), in the middle
# of its window. A picture taken while the tray redraws the icon for its next frame is taken again.
read -r icon _ <<< "$(zw_tray_icon)"
read -r x y w h <<< "$(zs_window_geometry "$icon")"
DEVICE_X=$((x + (w - 32) / 2)) DEVICE_Y=$((y + (h - 32) / 2)) DEVICE_SCALE=1
tray_shows_a_frame() {
    zs_screenshot "$ZS_DIR/screen.png"
    device_shows 'icons/char0000.ico[3]' 0 0 || device_shows 'icons/char0001.ico[3]' 0 0
}
zs_wait_for 2 tray_shows_a_frame || zs_fail "the tray icon is not the 32 x 32 image of its file: $x $y ${w}x$h"

# The OK button's middle, 4155 + 1260 / 2 and 2295 + 345 / 2 twips into the window, at twice the size.
tray_menu_choose "$icon" a
zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" showed no window called \"$ABOUT_CAPTION\""
about=$(about_window)
[[ $about != *$'\n'* ]] || zs_fail "more than one About window: $about"
sleep 0.3
read -r x y w h <<< "$(zs_window_geometry "$about")"
((w == 2 * 367 && h == 2 * 181)) || zs_fail "the About window is ${w}x$h, not twice 367x181"
xdotool mousemove --sync $((x + 2 * 319)) $((y + 2 * 164)) click 1
zs_wait_for 5 eval '! about_shown' || zs_fail "a click at twice the OK button's place did not close the About window"
