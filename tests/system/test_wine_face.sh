#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's device under Wine, in one session, through the Linux tests' helpers: a held key is one press
# with one beep at the sink; the buttons by mouse (A steps the selection, C cancels it, B beeps); the A and C chord
# switches the sound off and on; a double-click turns the device over, the back's reset button sounds its cue and
# a double-click turns it back; each of the six colour schemes from the menu's Color submenu paints the face and
# the buttons; "Always On Top" takes the device out of the topmost group and back; a drag by the face moves it by
# the pointer's way.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

# click_device DX DY: a left click on the device's pixel DX,DY, and a screenshot.
click_device() {
    xdotool mousemove --sync $((DEVICE_X + $1)) $((DEVICE_Y + $2)) click 1
    sleep 0.3
    zs_screenshot "$ZS_DIR/screen.png"
}

# record_bursts COMMAND...: records the sink while COMMAND runs and 0.6 s after; sets BURSTS to the bursts heard
# and BURSTS_FROM_MS to the clock just before COMMAND.
record_bursts() {
    zs_record_start "$ZS_DIR/sound.raw"
    BURSTS_FROM_MS=$(zs_now_ms)
    "$@"
    sleep 0.6
    zs_record_stop
    mapfile -t BURSTS < <(zs_sound_events "$ZS_DIR/sound.raw")
}

chord() {
    xdotool keydown Left keydown Right keyup Right keyup Left
    sleep 0.8
}

zw_start_desktop
zw_start_wine
zw_show_device
sleep 0.6
started_ms=$(zs_now_ms)

held_key_is_one_press
zs_log "held key: one press, one beep"

click_device 48 145
device_shows images/icon1.gif 54 53 || zs_fail "a click on button A did not step the selection to the second icon"
click_device 92 145
device_shows images/icon1.gif 54 53 && zs_fail "a click on button C did not cancel the selection"
record_bursts click_device 70 150
((${#BURSTS[@]} == 1)) || zs_fail "a click on button B sounded ${#BURSTS[@]} times: ${BURSTS[*]}"
burst_matches "${BURSTS[0]}" "$DEVICE_ASSETS/sounds/beep.wav" "$BURSTS_FROM_MS" > /dev/null ||
    zs_fail "a click on button B did not sound the beep: ${BURSTS[*]}"

chord
record_bursts xdotool key Down
((${#BURSTS[@]} == 0)) || zs_fail "button B beeped after the chord switched the sound off: ${BURSTS[*]}"
chord
record_bursts xdotool key Down
((${#BURSTS[@]} == 1)) || zs_fail "button B sounded ${#BURSTS[@]} times after the chord switched the sound on"
zs_log "mouse buttons and chord"

double_click_device 20 100
device_shows back/red.gif 0 2 40 60 60 70 || zs_fail "a double-click on the front did not show the back"
sleep 0.5
record_bursts click_device 23 70
((${#BURSTS[@]} == 1)) || zs_fail "the reset button sounded ${#BURSTS[@]} times: ${BURSTS[*]}"
burst_matches "${BURSTS[0]}" "$DEVICE_ASSETS/sounds/reset.wav" "$BURSTS_FROM_MS" > /dev/null ||
    zs_fail "the reset button did not sound its cue: ${BURSTS[*]}"
device_shows images/reset0.gif 18 65 2 2 7 7 || zs_fail "the reset button does not show its released picture"
double_click_device 70 120
device_shows front/red.gif 0 1 40 60 60 70 || zs_fail "a double-click on the back did not show the front"
zs_log "turned over, reset, turned back"

# Each scheme's access key in the Color submenu, its front and its buttons; red, the first, last.
while read -r key front button; do
    face_menu_choose o "$key"
    device_shows "front/$front.gif" 0 1 40 60 60 70 || zs_fail "the Color item of key $key did not paint the $front face"
    device_shows "buttons/${button}0.gif" 62 142 || zs_fail "the Color item of key $key did not give $button buttons"
done <<< "k blackred white
n navyblue yellow
s silver black
w white black
b black white
r red yellow"
zs_log "six colour schemes"

choose_on_top 100
zs_wait_for 5 not_above || zs_fail "the device stayed topmost after \"Always On Top\""
choose_on_top 100
zs_wait_for 5 above || zs_fail "the device did not become topmost again"

drag_device 70 90 100 50 10
zs_log "Always On Top twice and a drag; $(($(zs_now_ms) - started_ms)) ms with the device shown"
