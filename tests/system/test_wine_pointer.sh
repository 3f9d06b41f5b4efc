#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's pointer over the device under Wine, as the X server shows it: the hand of the stored cursor
# file over buttons A, B and C, the arrow over the face elsewhere.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pointer_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_start_desktop
zw_start_wine
zw_show_device

# Device pixels: the middle of each button, and a place of the face itself.
for case in "48 145 hand A" "70 150 hand B" "92 145 hand C" "110 125 arrow face"; do
    read -r x y shape place <<< "$case"
    xdotool mousemove --sync $((DEVICE_X + x)) $((DEVICE_Y + y))
    expect_pointer "$shape" "over $place"
    zs_log "the $shape over $place"
done
