#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The minimal Win32 tray program under Wine: its icon docks into trayer and shows its egg, a double-click and a right
# click on the icon come back to the program as its callback message, and WM_CLOSE ends it with status 0, taking
# its icon out of the tray.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_start_docked "$ZORPLET_WINDOWS_BUILD/bench/minimal_win32_tray/minimal_win32_tray.exe" "the program"
read -r icon x y w h <<< "$(zw_tray_icon)"
((w >= 16 && w <= 24 && h >= 16 && h <= 24)) || zs_fail "the icon is ${w}x$h, not a tray icon's size"
# Wine paints the icon a moment after it docks.
egg_shows() {
    zs_screenshot "$ZS_DIR/tray.png"
    [[ $(zs_pixel "$ZS_DIR/tray.png" $((x + w / 2)) $((y + h / 2))) == "#f0d040" ]]
}
zs_wait_for 5 egg_shows || zs_fail "the icon's centre does not show the egg's yellow"

# The callback message carries the mouse message: WM_LBUTTONDBLCLK (0x0203), then WM_RBUTTONUP (0x0205).
called_back() {
    grep -q "^callback $1 " "$ZS_DIR/program.out"
}
zs_click "$icon" 1 2
zs_wait_for 5 called_back 0x0203 ||
    zs_fail "a double-click on the icon sent no WM_LBUTTONDBLCLK: $(< "$ZS_DIR/program.out")"
zs_click "$icon" 3
zs_wait_for 5 called_back 0x0205 || zs_fail "a right click on the icon sent no WM_RBUTTONUP: $(< "$ZS_DIR/program.out")"
zs_log "callbacks: $(tr '\n' ' ' < "$ZS_DIR/program.out")"

zw_close minimal_win32_tray.exe
zs_wait_program_exit 5 || zs_fail "WM_CLOSE did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
no_icon() {
    [[ -z $(zw_tray_icons) ]]
}
zs_wait_for 5 no_icon || zs_fail "the program's icon stayed in the tray: $(zw_tray_icons)"
