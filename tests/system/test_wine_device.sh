#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build of the device under Wine, as the Linux tests see the Linux build: its icon docks into trayer and
# alternates, a double-click on it shows the device centred and topmost, cut to the same rows as on Linux; "&Close"
# from the tray's menu ends it with status 0 and takes its icon away.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

program=$ZORPLET_WINDOWS_BUILD/zorplet2.exe
[[ -f $program ]] || zs_fail "the Windows build has no $program"

zw_start_desktop
zw_start_wine
zw_start_program "$program"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
zs_log "icon docked $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after exec"
read -r icon _ <<< "$(zw_tray_icon)"
zs_wait_for 5 tray_icon_alternates "$icon" || zs_fail "the tray icon does not alternate"

device_window() {
    local windows
    windows=$(zw_windows "Zorplet 2")
    [[ -n $windows && $windows != *$'\n'* ]] && echo "$windows"
}
tray_double_click "$icon"
zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
DEVICE=$(device_window)
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
[[ "$x $y $w $h" == "442 298 140 173" ]] || zs_fail "the device is at $x $y, ${w}x$h instead of centred"
xprop -id "$DEVICE" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    zs_fail "the device is not topmost: $(xprop -id "$DEVICE" _NET_WM_STATE)"

# The rows of the Linux build's outline (test_window.sh).
expected_rows="23
24 70-76
29 64-70 77-82
31 61-68 79-85
33 55-70 77-91
34 53-93
119 5-141
120 5-141
172 23-123
193 65-81
194"
rows=$("$ZORPLET_TOOLS/zs_shape_rows" "$DEVICE" 23 24 29 31 33 34 119 120 172 193 194)
[[ $rows == "$expected_rows" ]] || zs_fail "the shape's rows differ:"$'\n'"$rows"
xwininfo -shape -id "$DEVICE" | grep -q 'Window shape extents:  137x170+5+24' ||
    zs_fail "the shape's extents are not 137x170+5+24: $(xwininfo -shape -id "$DEVICE" | grep extents)"

# The tray's popup menu, by the access key of "&Close".
zs_click "$icon" 3
sleep 0.5
xdotool key c
zs_wait_program_exit 10 || zs_fail "choosing \"&Close\" did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
no_icon() {
    [[ -z $(zw_tray_icons) ]]
}
zs_wait_for 5 no_icon || zs_fail "the device's icon stayed in the tray: $(zw_tray_icons)"
