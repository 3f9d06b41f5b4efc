#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under mutter through XWayland, as on a GNOME session: the device, shown by itself for want of a tray, stands
# centred on the screen and above other windows, and a press in the loop's hole reaches the window beneath, as the
# outline shapes the window's input there; "Always On Top" from its menu takes it out of the topmost group and back.
# A drag by the face moves it by the pointer's way, by the program's own moves.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"

zs_start_bus
zs_start_mutter
beneath_start
zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
[[ "$x $y $w $h" == "442 298 140 173" ]] || zs_fail "the device is at $x $y, ${w}x$h instead of centred"

zs_wait_for 5 above || zs_fail "the device is not topmost once shown: $(xprop -id "$DEVICE" _NET_WM_STATE)"

press_reaches_beneath $((x + 74)) $((y + 31)) 1 || zs_fail "a press in the loop's hole did not reach the window beneath"
press_reaches_beneath $((x + 70)) $((y + 40)) 1 && zs_fail "a press on the face went through to the window beneath"

# A new place for each press.
choose_on_top 100
zs_wait_for 5 not_above || zs_fail "the device stayed topmost after \"Always On Top\""
choose_on_top 110
zs_wait_for 5 above || zs_fail "the device did not become topmost again"
[[ $(zs_window_geometry "$DEVICE") == "$x $y $w $h" ]] || zs_fail "the device moved: $(zs_window_geometry "$DEVICE")"

# Mutter carries out the program's own moves: a drag by the face moves the device by the pointer's way.
drag_device 70 90 100 50 10
zs_log "a drag moved the device to $(zs_window_geometry "$DEVICE")"
