#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the real program: it comes up with no device window on the screen and keeps
# running, with no image reader loaded but the one for icons, and silent but running without its sound
# module; Qt's own options reach Qt; with a picture missing it tells the user which file, and ends with a
# failure status.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

zs_start_desktop
zs_copy_program

zs_start_program "$ZS_COPY"
zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "the program put no icon in the tray"
sleep 2
zs_running program || zs_fail "the program ended by itself"
device_shown && zs_fail "the device window is on the screen right after start"
# Qt's image readers are never needed for the program's own files: the GIFs and the plain icons have decoders of
# their own.
plugins=$(grep -o 'imageformats/[^ ]*' "/proc/${ZS_PID[program]}/maps" | sort -u | tr '\n' ' ' || true)
[[ -z $plugins ]] || zs_fail "image plugins loaded at start: $plugins"
zs_stop_program
zs_log "normal start: running and hidden, no image plugin loaded"

# Without its sound module the device still starts and runs, silent, and says why on standard error.
mv "$ZS_DIR/program/zorplet_sound.so" "$ZS_DIR/zorplet_sound.so.aside"
errors_before=$(wc -l < "$ZS_DIR/program.err")
said_no_sound() {
    tail -n "+$((errors_before + 1))" "$ZS_DIR/program.err" | grep -q "^No sound: .*zorplet_sound.so"
}
zs_start_program "$ZS_COPY"
zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "without its sound module the program put no icon in the tray"
zs_wait_for 10 said_no_sound || zs_fail "without its sound module the program did not say so"
sleep 1
zs_running program || zs_fail "without its sound module the program ended"
zs_stop_program
mv "$ZS_DIR/zorplet_sound.so.aside" "$ZS_DIR/program/zorplet_sound.so"
zs_log "start without the sound module: running, $(grep "^No sound: " "$ZS_DIR/program.err" | tail -n 1)"

# Qt's own options still reach Qt: with no DISPLAY in its environment the program finds the X server by -display.
zs_start_program env -u DISPLAY "$ZS_COPY" -display "$DISPLAY"
zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "started with -display, the program put no icon in the tray"
zs_stop_program
zs_log "start with -display $DISPLAY and no DISPLAY: icon in the tray"

rm "$ZS_DIR/program/front/red.gif"
zs_start_program "$ZS_COPY"
zs_wait_for 10 device_shown || zs_fail "no message appeared for the missing picture"
message=$(zs_program_windows "Zorplet 2" | head -n 1)
zs_program_tray_icon > /dev/null && zs_fail "a failed start left an icon in the tray"
xdotool windowactivate --sync "$message" key Return
zs_wait_program_exit 10 || zs_fail "the program did not end once the message was closed"
((ZS_PROGRAM_STATUS != 0)) || zs_fail "the program ended with status 0 after a failed start"
grep -qF "$ZS_DIR/program/front/red.gif" "$ZS_DIR/program.err" ||
    zs_fail "the error does not name the missing file: $(cat "$ZS_DIR/program.err")"
zs_log "broken start: status $ZS_PROGRAM_STATUS, $(head -n 1 "$ZS_DIR/program.err")"
