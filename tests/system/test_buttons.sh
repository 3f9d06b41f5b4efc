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
held_key_is_one_press
released_ms=$HELD_KEY_RELEASED_MS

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
