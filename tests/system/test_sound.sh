#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The beep of button B at the sound server, from a cue file of ours made of 60 ms of silence and then a tone: a
# beep cut off by the next press sounds as two bursts, the first cut short and the second whole, with the second
# one's silence heard between them (no tail of the first over it) and no louder than one tone (no overlap); a cue
# file replaced while the device runs is heard as the new file; after the sound server was killed and started
# again, the next press sounds at the sink.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

# beep_cue TONE_MS LEVEL: replaces the device's beep by a new file, as an editor saving it would.
beep_cue() {
    "$ZORPLET_TOOLS/zs_tone" "$ZS_DIR/next.wav" 60 "$1" "$2"
    mv "$ZS_DIR/next.wav" "$ZS_DIR/program/sounds/beep.wav"
}

# record_presses GAP_S COUNT: records COUNT presses of the Down key, GAP_S seconds apart, and what follows them;
# sets BURSTS to the bursts heard.
record_presses() {
    local i
    zs_record_start "$ZS_DIR/sound.raw"
    for ((i = 0; i < $2; i++)); do
        ((i == 0)) || sleep "$1"
        xdotool key Down
    done
    sleep 0.9
    zs_record_stop
    mapfile -t BURSTS < <(zs_sound_events "$ZS_DIR/sound.raw" --gap 30)
}

# within VALUE EXPECTED TOLERANCE
within() {
    (($1 >= $2 - $3 && $1 <= $2 + $3))
}

zs_start_desktop
show_device
sleep 0.6

beep_cue 500 0.5
record_presses 0.25 2
((${#BURSTS[@]} == 2)) || zs_fail "a beep cut by the next one was heard as ${#BURSTS[@]} bursts: ${BURSTS[*]}"
read -r start1 duration1 peak1 <<< "${BURSTS[0]}"
read -r start2 duration2 peak2 <<< "${BURSTS[1]}"
((duration1 < 480)) || zs_fail "the first beep was not cut off by the second: ${BURSTS[*]}"
within "$duration2" 500 15 || zs_fail "the second beep was not heard whole: ${BURSTS[*]}"
((start2 - start1 - duration1 >= 40)) || zs_fail "the first beep sounded over the start of the second: ${BURSTS[*]}"
((peak1 <= 16600 && peak2 <= 16600)) || zs_fail "the two beeps overlapped: ${BURSTS[*]}"
zs_log "cut: ${BURSTS[*]}"

beep_cue 250 0.25
record_presses 0 1
((${#BURSTS[@]} == 1)) || zs_fail "one beep from the replaced file was heard as ${#BURSTS[@]} bursts: ${BURSTS[*]}"
read -r _ duration peak <<< "${BURSTS[0]}"
if ! within "$duration" 250 15 || ! within "$peak" 8192 300; then
    zs_fail "the beep did not sound as the replaced file (250 ms at peak 8192): ${BURSTS[*]}"
fi
zs_log "replaced: ${BURSTS[*]}"

kill -KILL "${ZS_PID[pulseaudio]}"
zs_wait_exit pulseaudio 5 || zs_fail "the sound server outlived SIGKILL"
xdotool key Down
zs_start_sound
record_presses 0 1
((${#BURSTS[@]} == 1)) || zs_fail "the first beep after the server's restart was heard as ${#BURSTS[@]} bursts"
read -r _ duration _ <<< "${BURSTS[0]}"
within "$duration" 250 15 || zs_fail "the first beep after the server's restart was not heard whole: ${BURSTS[*]}"
zs_log "after the restart: ${BURSTS[*]}"
zs_running program || zs_fail "the program ended"
