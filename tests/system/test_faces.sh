#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Turning the device over by double-clicking its face, and a colour scheme chosen from the
# menu: what the screen shows, and which pictures are read in which order.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

zs_start_desktop
show_device

double_click_device 20 100
device_shows back/red.gif 0 2 40 60 60 70 || zs_fail "a double-click on the front did not show the back"
device_shows images/reset0.gif 18 65 2 2 7 7 || zs_fail "the reset button is not at 18, 65 on the back"

double_click_device 70 120
device_shows front/red.gif 0 1 40 60 60 70 || zs_fail "a double-click on the back did not show the front"
device_shows chars/char0000.gif 58 71 || device_shows chars/char0001.gif 58 71 ||
    zs_fail "the character is not on the screen after turning back"

zs_watch_opens "$ZS_DIR/program"
face_menu_choose o k
device_shows front/blackred.gif 0 1 40 60 60 70 || zs_fail "\"Blac&k and Red\" did not change the shell"
device_shows buttons/white0.gif 62 142 || zs_fail "\"Blac&k and Red\" did not give white buttons"
reads=$(zs_opens | sed "s|^$ZS_DIR/program/||" | tr '\n' ' ')
[[ $reads == "front/blackred.gif back/red.gif buttons/white0.gif buttons/white0.gif buttons/white0.gif " ]] ||
    zs_fail "the scheme change read: $reads"
zs_log "turned twice; the scheme change read $reads"
