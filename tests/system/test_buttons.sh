#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A held arrow key is one press of its button: the Left key held for over a second lights the
# first menu icon at its release, reads the pressed and the released picture once each, beeps
# once, and the selection clears by itself some five seconds later.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

zs_start_desktop
show_device
sleep 0.6
zs_watch_opens "$ZS_DIR/program/buttons"
zs_record_start "$ZS_DIR/sound.raw"

xdotool keydown Left
sleep 1.3
xdotool keyup Left
released_ms=$(zs_now_ms)
sleep 0.4
zs_screenshot "$ZS_DIR/screen.png"
device_shows images/icon0.gif 40 53 || zs_fail "the first menu icon is not lit after the key's release"
device_shows buttons/yellow0.gif 40 137 || zs_fail "button A does not show its released picture"

pressed=$(zs_opens | grep -c '/buttons/yellow1.gif$' || true)
released=$(zs_opens | grep -c '/buttons/yellow0.gif$' || true)
((pressed == 1 && released == 1)) ||
    zs_fail "the held key read the pressed picture $pressed times and the released one $released times"
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == 1)) || zs_fail "the held key sounded ${#bursts[@]} times: ${bursts[*]}"

# The tenth tick after the release comes 4.5 to 5 s after it.
sleep_until() {
    local left=$(($1 - $(zs_now_ms)))
    ((left <= 0)) || sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
}
sleep_until $((released_ms + 4200))
zs_screenshot "$ZS_DIR/screen.png"
device_shows images/icon0.gif 40 53 || zs_fail "the menu icon went out before the tenth tick"
sleep_until $((released_ms + 5300))
zs_screenshot "$ZS_DIR/screen.png"
device_shows images/icon0.gif 40 53 && zs_fail "the menu icon is still lit 5.3 s after the key's release"
zs_log "one press, one beep, and the selection cleared 4.2 to 5.3 s after the release"
