#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build of the device under Wine, as the Linux tests see the Linux build: its icon docks into trayer and
# alternates while the device stays hidden, and comes back to a taskbar made anew; a double-click on it shows the
# device centred and topmost, cut to the same rows as on Linux; "&Close" from the tray's menu ends it with status 0
# and takes its icon away.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_start_docked "$ZORPLET_WINDOWS_BUILD/zorplet2.exe" "the device"
read -r icon _ <<< "$(zw_tray_icon)"
zs_wait_for 5 tray_icon_alternates "$icon" || zs_fail "the tray icon does not alternate"
device_shown && zs_fail "the device is on the screen at start, although its icon docked"

# A taskbar made anew holds none of the old one's icons: the program adds its own again, still hidden.
"$ZW_WINE" "$ZORPLET_WINDOWS_BUILD/tests/system/tools_win32/taskbar_made_anew.exe" Zorplet2Program 1 \
    > "$ZS_DIR/taskbar.out" 2>&1 || zs_fail "taskbar_made_anew failed: $(< "$ZS_DIR/taskbar.out")"
docked_again() {
    local line
    line=$(zw_tray_icon) && [[ ${line%% *} != "$icon" ]]
}
zs_wait_for 5 docked_again || zs_fail "the icon did not come back to the taskbar made anew: $(zw_tray_icons)"
read -r icon _ <<< "$(zw_tray_icon)"
zs_wait_for 5 tray_icon_alternates "$icon" || zs_fail "the icon added again does not alternate"
device_shown && zs_fail "the device showed when the taskbar was made anew"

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

# The same outline as the Linux build's.
device_outline_holds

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
