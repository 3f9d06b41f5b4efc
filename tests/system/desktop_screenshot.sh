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

if (($# != 2)) || [[ ! $2 =~ ^[0-9]+x[0-9]+$ ]]; then
    zs_fail "usage: desktop_screenshot.sh FILE WIDTHxHEIGHT"
fi
out=$1 screen=$2
scale=2
# Where the right press falls on the face, in the device's own pixels: beside the egg's widest rows, so that the
# menu opens beside the device.
press_x=135 press_y=90

zs_start_x "$screen+0+0"
# Qt on X11 takes its scale from the desktop's font resolution, as the desktop settings of a 200% screen set it.
echo "Xft.dpi: $((96 * scale))" | xrdb -nocpp -merge
zs_start_wm
xsetroot -solid '#5f7f8f'

# With no tray on the screen the device shows itself; the look is Qt's own, whatever desktop this runs in.
zs_start_program env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
    -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)

open_menu() {
    local x y px py
    read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
    px=$((x + press_x * scale)) py=$((y + press_y * scale))
    # "mousemove --sync" waits for the pointer to move, which it never does when it is already there.
    [[ $(xdotool getmouselocation) == "x:$px y:$py "* ]] || xdotool mousemove --sync "$px" "$py"
    xdotool click 3
    zs_wait_for 5 face_menu_open || zs_fail "a right press on the face opened no menu"
    MENU=$(face_menu_window)
}

# The menu's size, from a first opening.
open_menu
read -r _ _ menu_w menu_h <<< "$(zs_window_geometry "$MENU")"
xdotool key Escape
zs_wait_for 5 eval '! face_menu_open' || zs_fail "the menu stayed open after Escape"

# The part of the window that the outline shows, and the menu's place beside it, make one box; it goes to the
# middle of the screen.
read -r _ _ device_w device_h <<< "$(zs_window_geometry "$DEVICE")"
extents=$(xwininfo -shape -id "$DEVICE" | sed -n 's/^ *Window shape extents: *//p')
[[ $extents =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || zs_fail "the device has no shape: $extents"
shown_left=${BASH_REMATCH[3]} shown_top=${BASH_REMATCH[4]}
shown_right=$((shown_left + BASH_REMATCH[1])) shown_bottom=$((shown_top + BASH_REMATCH[2]))
((shown_right <= device_w)) || shown_right=$device_w
((shown_bottom <= device_h)) || shown_bottom=$device_h
box_right=$((press_x * scale + menu_w))
((box_right >= shown_right)) || box_right=$shown_right
box_bottom=$((press_y * scale + menu_h))
((box_bottom >= shown_bottom)) || box_bottom=$shown_bottom
screen_w=${screen%x*} screen_h=${screen#*x}
x=$(((screen_w - (box_right - shown_left)) / 2 - shown_left))
y=$(((screen_h - (box_bottom - shown_top)) / 2 - shown_top))
xdotool windowmove --sync "$DEVICE" "$x" "$y"
moved() { [[ $(zs_window_geometry "$DEVICE") == "$x $y "* ]]; }
zs_wait_for 5 moved || zs_fail "the device did not move to $x,$y: $(zs_window_geometry "$DEVICE")"

open_menu
# The menu is drawn once two pictures of it in a row are the same.
menu_still() {
    local mx my
    read -r mx my _ <<< "$(zs_window_geometry "$MENU")"
    zs_screenshot "$ZS_DIR/next.png"
    convert "$ZS_DIR/next.png" -crop "${menu_w}x$menu_h+$mx+$my" rgba:- | md5sum > "$ZS_DIR/menu.now"
    cmp -s "$ZS_DIR/menu.now" "$ZS_DIR/menu.before" && return 0
    mv "$ZS_DIR/menu.now" "$ZS_DIR/menu.before"
    return 1
}
zs_wait_for 5 menu_still || zs_fail "the menu's picture did not hold still"
cp "$ZS_DIR/next.png" "$out"
zs_log "the device at $x,$y with its menu, ${menu_w}x$menu_h, in $out"
