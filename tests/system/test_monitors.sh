#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On two monitors side by side, the primary one of 2560 x 1440 right of a smaller one at the desktop's origin, under
# openbox: the device, shown by itself for want of a tray, stands centred on the primary monitor, and so does the
# About window from the face's menu, its frame included.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"

PRIMARY_X=1366 PRIMARY_Y=0 PRIMARY_W=2560 PRIMARY_H=1440
zs_start_x "${PRIMARY_W}x$PRIMARY_H+$PRIMARY_X+$PRIMARY_Y" 1366x768+0+0
zs_start_wm

# centre ORIGIN ROOM SIZE: where a window SIZE long starts when centred on ROOM from ORIGIN, rounded as the program
# rounds half the spare room in twips to the nearest pixel, halves away from zero.
centre() {
    local spare=$(($2 - $3))
    echo $(($1 + (spare < 0 ? spare - 1 : spare + 1) / 2))
}

zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
[[ "$w $h" == "140 173" ]] || zs_fail "the device is ${w}x$h, not 140x173"
expected="$(centre $PRIMARY_X $PRIMARY_W "$w") $(centre $PRIMARY_Y $PRIMARY_H "$h")"
[[ "$x $y" == "$expected" ]] || zs_fail "the device is at $x $y instead of $expected, centred on the primary monitor"
zs_log "device at $x $y"

xdotool mousemove --sync $((x + 70)) $((y + 100)) click 3
zs_wait_for 5 face_menu_open || zs_fail "a right press on the face opened no menu"
xdotool key a
zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" showed no window called \"$ABOUT_CAPTION\""
about=$(about_window)
[[ $about != *$'\n'* ]] || zs_fail "more than one About window: $about"
zs_wait_for 5 outer_geometry "$about" > /dev/null || zs_fail "the About window got no frame extents"

# The window centres itself again once it knows its frame.
about_centred() {
    local x y w h
    read -r x y w h <<< "$(outer_geometry "$about")"
    [[ "$x $y" == "$(centre $PRIMARY_X $PRIMARY_W "$w") $(centre $PRIMARY_Y $PRIMARY_H "$h")" ]]
}
zs_wait_for 5 about_centred ||
    zs_fail "the About window is not centred on the primary monitor: outer $(outer_geometry "$about")"
sleep 0.3
about_centred || zs_fail "the About window moved from the primary monitor's centre: outer $(outer_geometry "$about")"
zs_log "About window outer geometry $(outer_geometry "$about")"
