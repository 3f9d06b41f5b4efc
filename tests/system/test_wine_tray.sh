#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's tray menu under Wine, through the Linux tests' helpers: a double-click on the icon shows the
# device, "&Hide" hides it and "&Show" shows it again, each with its cue heard at the sink through Wine's PulseAudio
# driver; "&About..." opens the window called by its caption, and a click on its OK button closes it.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

sounds=$ZORPLET_WINDOWS_BUILD/sounds
zw_start_desktop
zw_start_wine
zs_record_start "$ZS_DIR/sound.raw"
zw_start_program "$ZORPLET_WINDOWS_BUILD/zorplet2.exe"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
read -r icon _ <<< "$(zw_tray_icon)"

tray_double_click "$icon"
shown_event=$TRAY_EVENT_MS
zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
sleep 0.5
tray_menu_choose "$icon" h
hidden_event=$TRAY_EVENT_MS
zs_wait_for 5 eval '! device_shown' || zs_fail "choosing \"&Hide\" did not hide the device"
sleep 0.5
# With no window of the program shown, Wine gives its menu no keyboard focus: "&Show", the first item, by the mouse.
zs_click "$icon" 3
zs_wait_for 5 tray_menu_shown "$icon" || zs_fail "a right click on the icon opened no menu"
read -r x y w _ <<< "$(zs_window_geometry "$(tray_menu_window "$icon")")"
xdotool mousemove --sync $((x + w / 2)) $((y + 10))
shown_again_event=$(zs_now_ms)
xdotool click 1
zs_wait_for 5 device_shown || zs_fail "choosing \"&Show\" did not show the device"
sleep 0.5
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == 3)) || zs_fail "recorded ${#bursts[@]} sounds instead of the restore, hide and restore cues: ${bursts[*]}"
delays=()
for cue in "0 restore $shown_event" "1 hide $hidden_event" "2 restore $shown_again_event"; do
    read -r index name event <<< "$cue"
    delay=$(burst_matches "${bursts[index]}" "$sounds/$name.wav" "$event") ||
        zs_fail "sound $((index + 1)) (${bursts[index]}, $delay ms after its action) is not the $name cue"
    delays+=("$name $delay ms")
done
zs_log "cues sounding after their actions: ${delays[*]}"

tray_menu_choose "$icon" a
zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" showed no window called \"$ABOUT_CAPTION\""
about=$(about_window)
[[ $about != *$'\n'* ]] || zs_fail "more than one About window: $about"
sleep 0.3
# The OK button's middle, 4155 + 1260 / 2 and 2295 + 345 / 2 twips into the window.
read -r x y _ <<< "$(zs_window_geometry "$about")"
xdotool mousemove --sync $((x + 319)) $((y + 164)) click 1
zs_wait_for 5 eval '! about_shown' || zs_fail "a click on OK did not close the About window"
zs_running program || zs_fail "the program ended with the About window"
