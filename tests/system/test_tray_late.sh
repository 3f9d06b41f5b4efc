#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Started where no notification area exists, the program shows the device at once, silently, so that its menu can
# be reached from the face; a tray that appears later takes the icon, whose menu then works as usual.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

sounds=$(dirname "$ZORPLET_BIN")/sounds
zs_start_x
zs_start_wm
zs_start_sound
zs_record_start "$ZS_DIR/sound.raw"
zs_start_program "$ZORPLET_BIN"

zs_wait_for 5 device_shown || zs_fail "without a tray the device did not show itself"
zs_log "device shown by itself $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after exec"
sleep 0.5

zs_start_tray
tray_started=$(zs_now_ms)
zs_wait_for 5 zs_program_tray_icon > /dev/null || zs_fail "the icon did not join the tray that appeared later"
zs_log "icon embedded $(($(zs_now_ms) - tray_started)) ms after the tray appeared"
read -r icon _ <<< "$(zs_program_tray_icon)"
tray_icon_alternates "$icon" || zs_fail "the icon did not alternate between two pictures"

tray_menu_choose "$icon" h
hidden_event=$TRAY_EVENT_MS
zs_wait_for 5 eval '! device_shown' || zs_fail "choosing \"&Hide\" did not hide the device"
sleep 0.5
tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "choosing \"&Close\" did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"

sleep 0.3
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == 1)) || zs_fail "recorded ${#bursts[@]} sounds instead of the hide cue alone: ${bursts[*]}"
burst_matches "${bursts[0]}" "$sounds/hide.wav" "$hidden_event" > /dev/null ||
    zs_fail "the sound recorded (${bursts[0]}) is not the hide cue"
