#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A beep from a WAV file whose header says a rate or a channel count that no sound server plays leaves the real
# program running and silent; the rows a server does play sound, once each.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

zs_start_desktop
show_device
# The restore cue of the double-click ends first.
sleep 1
zs_record_start "$ZS_DIR/sound.raw"
playable=0
for row in "1 1" "8 1" "49 1" "50 1" "8000 1" "384000 1" "1000000 1" "44100 0" "8000 1024"; do
    read -r rate channels <<< "$row"
    "$ZORPLET_TOOLS/zs_pcm_wav" "$ZS_DIR/program/sounds/beep.wav" "$rate" "$channels"
    xdotool keydown Down
    sleep 0.1
    xdotool keyup Down
    sleep 0.6
    if ! zs_running program; then
        zs_wait_program_exit 1
        zs_fail "a beep at $rate Hz with $channels channels ended the program with status $ZS_PROGRAM_STATUS"
    fi
    if ((rate >= 1000 && rate <= 384000 && channels >= 1 && channels <= 32)); then
        playable=$((playable + 1))
    fi
done
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == playable)) || zs_fail "$playable playable beeps sounded ${#bursts[@]} times: ${bursts[*]}"
zs_stop_program
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
zs_log "every header left the program running; $playable playable beeps sounded"
