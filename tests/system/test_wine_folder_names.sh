#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine, unpacked into a folder whose name the ANSI code page cannot hold (Cyrillic and
# Chinese letters and spaces): the device shows its pictures from there, and its cues sound at the sink: a press of
# button B beeps once, and a second press while the first beep still sounds cuts it off; a beep file cut short plays
# as far as it goes, one whose chunk runs past its end and a missing one are silent, and the device goes on.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

# record_presses GAP_S COUNT: records COUNT presses of the Down key, GAP_S seconds apart, and 0.6 s after; sets
# BURSTS to the bursts heard and PRESSED_MS to the clock just before the first press.
record_presses() {
    zs_record_start "$ZS_DIR/sound.raw"
    PRESSED_MS=$(zs_now_ms)
    local i
    for ((i = 0; i < $2; i++)); do
        ((i == 0)) || sleep "$1"
        xdotool key Down
    done
    sleep 0.6
    zs_record_stop
    mapfile -t BURSTS < <(zs_sound_events "$ZS_DIR/sound.raw" --gap 30)
}

zw_start_desktop
zw_start_wine
zw_copy_program
folder="$ZS_DIR/Игрушка 玩具 копия"
mv "$ZS_DIR/program" "$folder"
ZS_COPY=$folder/zorplet2.exe
DEVICE_ASSETS=$folder
zw_start_program "$ZS_COPY"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
read -r icon _ <<< "$(zw_tray_icon)"
show_device_from_tray "$icon"
sleep 0.6
zs_screenshot "$ZS_DIR/screen.png"
device_shows front/red.gif 0 1 40 60 60 70 || zs_fail "the device does not show its front face from $folder"

record_presses 0 1
((${#BURSTS[@]} == 1)) || zs_fail "a press of button B sounded ${#BURSTS[@]} times from $folder: ${BURSTS[*]}"
burst_matches "${BURSTS[0]}" "$folder/sounds/beep.wav" "$PRESSED_MS" > /dev/null ||
    zs_fail "a press of button B did not sound the beep from $folder: ${BURSTS[*]}"
zs_log "beep from $folder: ${BURSTS[0]}"

# Two presses 0.1 s apart: the second beep starts while the first sounds, cuts it off and sounds whole, so the sink
# hears no more than one beep's length after the first one's start.
read -r _ beep_ms _ <<< "${BURSTS[0]}"
record_presses 0.1 2
((${#BURSTS[@]} >= 1)) || zs_fail "two presses of button B sounded nothing"
read -r first_start _ <<< "${BURSTS[0]}"
read -r last_start last_ms _ <<< "${BURSTS[-1]}"
heard_ms=$((last_start + last_ms - first_start))
((heard_ms < beep_ms + 150)) ||
    zs_fail "two beeps 0.1 s apart sounded ${heard_ms} ms, not cut off (one beep is $beep_ms ms): ${BURSTS[*]}"

# The beep cut off in the middle of its samples, its length still that of the whole: half the beep sounds. A file
# whose first chunk claims more bytes than it holds plays nothing. The program goes on through both.
beep=$folder/sounds/beep.wav
cp "$beep" "$ZS_DIR/beep.wav"
head -c $((44 + ($(stat -c %s "$beep") - 44) / 4 * 2)) "$ZS_DIR/beep.wav" > "$beep"
record_presses 0 1
((${#BURSTS[@]} == 1)) || zs_fail "the beep cut short sounded ${#BURSTS[@]} times: ${BURSTS[*]}"
read -r _ half_ms _ <<< "${BURSTS[0]}"
((2 * half_ms > beep_ms - 40 && 2 * half_ms < beep_ms + 40)) ||
    zs_fail "the beep cut in half sounded $half_ms ms, not half of $beep_ms: ${BURSTS[*]}"
{ printf 'RIFF\xff\xff\xff\x7fWAVELIST\xff\xff\xff\x7f'; tail -c +13 "$ZS_DIR/beep.wav"; } > "$beep"
record_presses 0 1
((${#BURSTS[@]} == 0)) || zs_fail "a cue whose chunk runs past its file's end sounded: ${BURSTS[*]}"
zw_running zorplet2.exe || zs_fail "the program ended at a cue whose chunk runs past its file's end"

rm "$beep"
record_presses 0 1
((${#BURSTS[@]} == 0)) || zs_fail "button B sounded without its beep file: ${BURSTS[*]}"
zw_running zorplet2.exe || zs_fail "the program ended when its beep file was gone"
