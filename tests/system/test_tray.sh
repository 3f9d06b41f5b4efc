#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's tray icon: it is embedded soon after start and alternates its picture; a double-click on it
# shows the device with the restore cue; its menu, also when opened again right after closing, hides the device
# with the hide cue and closes the program, which takes the icon with it. Prints how long each cue took from the
# user's action to sound at the sink.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

sounds=$(dirname "$ZORPLET_BIN")/sounds
zs_start_desktop
zs_record_start "$ZS_DIR/sound.raw"
zs_start_program "$ZORPLET_BIN"

zs_wait_for 5 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
zs_log "icon embedded $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after exec"
read -r icon _ _ w h <<< "$(zs_program_tray_icon)"
((w >= 16 && w <= 24 && h >= 16 && h <= 24)) || zs_fail "the icon is ${w}x$h, not a tray icon's size"
tray_icon_alternates "$icon" || zs_fail "the icon did not alternate between two pictures"
device_shown && zs_fail "the device is on the screen before the double-click"

tray_double_click "$icon"
shown_event=$TRAY_EVENT_MS
zs_wait_for 5 device_shown || zs_fail "a double-click on the icon did not show the device"
zs_log "device shown $(($(zs_now_ms) - shown_event)) ms after the double-click"
sleep 0.5

tray_menu_choose "$icon" h
hidden_event=$TRAY_EVENT_MS
zs_wait_for 5 eval '! device_shown' || zs_fail "choosing \"&Hide\" did not hide the device"
sleep 0.5

# The menu opens when the right button comes up, not when it goes down.
xdotool mousedown 3
sleep 0.4
tray_menu_shown "$icon" && zs_fail "the menu opened while the right button was still down"
xdotool mouseup 3
zs_wait_for 5 tray_menu_shown "$icon" || zs_fail "releasing the right button on the icon opened no menu"
xdotool key Escape
zs_wait_for 2 tray_menu_gone "$icon" || zs_fail "Escape did not close the menu"

# A right click soon after the last one opens the menu again.
tray_menu_choose "$icon" Escape
tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "choosing \"&Close\" did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
[[ -z $(zs_tray_icons) ]] || zs_fail "an icon is left in the tray: $(zs_tray_icons)"

sleep 0.3
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == 2)) || zs_fail "recorded ${#bursts[@]} sounds instead of the restore and hide cues: ${bursts[*]}"
delay=$(burst_matches "${bursts[0]}" "$sounds/restore.wav" "$shown_event") ||
    zs_fail "the first sound (${bursts[0]}, $delay ms after the double-click) is not the restore cue"
zs_log "restore cue sounding $delay ms after the double-click"
delay=$(burst_matches "${bursts[1]}" "$sounds/hide.wav" "$hidden_event") ||
    zs_fail "the second sound (${bursts[1]}, $delay ms after the key) is not the hide cue"
zs_log "hide cue sounding $delay ms after the menu key"
