#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no sound server at all, the tray icon and its menu work as usual, only without cues: a double-click shows
# the device, the menu hides it and closes the program.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

zs_start_x
zs_start_wm
zs_start_tray
zs_start_program "$ZORPLET_BIN"

zs_wait_for 5 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
read -r icon _ <<< "$(zs_program_tray_icon)"
tray_icon_alternates "$icon" || zs_fail "the icon did not alternate between two pictures"

tray_double_click "$icon"
zs_wait_for 2 device_shown || zs_fail "a double-click on the icon did not show the device within 2 s"
zs_log "device shown $(($(zs_now_ms) - TRAY_EVENT_MS)) ms after the double-click"
tray_menu_choose "$icon" h
zs_wait_for 2 eval '! device_shown' || zs_fail "choosing \"&Hide\" did not hide the device within 2 s"
zs_log "device hidden $(($(zs_now_ms) - TRAY_EVENT_MS)) ms after the menu key"

tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "choosing \"&Close\" did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
[[ -z $(zs_tray_icons) ]] || zs_fail "an icon is left in the tray: $(zs_tray_icons)"
