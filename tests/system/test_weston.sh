#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under weston through XWayland, with weston's own pointer: weston carries out none of the program's own moves of
# an X window, so the first drag finds its move not done and hands the rest to weston (_NET_WM_MOVERESIZE), which
# moves the window from where the press began; the device moves by exactly the pointer's way, on the first drag and
# on later ones, which weston carries out from the press.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"

zs_start_weston_in_x
POINTER_DISPLAY=$ZS_WESTON_POINTER_DISPLAY
zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)
# A drag's press is never where the last one left the pointer: a move to the pointer's own place waits for good.
drag_moves_device 70 90 100 50 10
drag_moves_device 100 60 -250 -120 10
drag_moves_device 70 90 100 50 10
zs_log "every drag moved the device by the pointer's way, to $(zs_window_geometry "$DEVICE")"
