#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The device window under a window manager: centred, topmost from the start, cut to the outline, with presses
# outside the outline reaching the window beneath; "Always On Top" from the face's menu takes it out of the
# topmost group and back without touching the window; a drag by the face moves it by exactly the pointer's way; its
# icon for taskbars holds every size of the icon file and follows the heartbeat.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"

zs_start_x
zs_start_wm
beneath_start

# With no tray on the screen the device shows itself.
zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 device_shown || zs_fail "the device did not show"
DEVICE=$(device_window)
read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
[[ "$x $y $w $h" == "442 298 140 173" ]] || zs_fail "the device is at $x $y, ${w}x$h instead of centred"

zs_wait_for 5 above || zs_fail "the device is not topmost once shown: $(xprop -id "$DEVICE" _NET_WM_STATE)"

# The window's icon (_NET_WM_ICON): each image's size, then its pixels; the heartbeat alternates two pictures.
icon_sizes() {
    xprop -id "$DEVICE" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
        awk '{ v[NR] = $1 } END { for (i = 1; i < NR; i += 2 + v[i] * v[i + 1]) printf "%sx%s ", v[i], v[i + 1] }'
}
sizes=$(icon_sizes)
[[ $sizes == "16x16 22x22 24x24 32x32 44x44 48x48 64x64 " ]] || zs_fail "the window's icon holds the sizes $sizes"
for ((look = 0; look < 12; look++)); do
    xprop -id "$DEVICE" -notype 32c _NET_WM_ICON | md5sum
    sleep 0.1
done > "$ZS_DIR/icons"
[[ $(sort -u "$ZS_DIR/icons" | wc -l) == 2 ]] || zs_fail "the window's icon did not alternate between two pictures"

# The outline as the X server holds it, before the window's edge cuts it.
device_outline_holds

# Presses at the window's corner and in the loop's hole reach the window beneath; one on the face does not.
press_reaches_beneath $((x + 1)) $((y + 1)) 1 || zs_fail "a press at the window's corner did not reach the window beneath"
press_reaches_beneath $((x + 74)) $((y + 31)) 1 || zs_fail "a press in the loop's hole did not reach the window beneath"
press_reaches_beneath $((x + 70)) $((y + 40)) 1 && zs_fail "a press on the face went through to the window beneath"
# Raising the window beneath by a press of its own leaves the topmost device above it.
press_reaches_beneath $((BX + 5)) $((BY + 5)) 1 || zs_fail "the window beneath took no press of its own"
press_reaches_beneath $((x + 70)) $((y + 40)) 1 && zs_fail "the raised window beneath came above the topmost device"

# "Always On &Top" from the menu of a right press on the face, by its access key.
unchanged() {
    [[ $(device_window) == "$DEVICE" ]] || zs_fail "the device's window changed"
    [[ $(zs_window_geometry "$DEVICE") == "$x $y $w $h" ]] || zs_fail "the device moved: $(zs_window_geometry "$DEVICE")"
}
choose_on_top 100
zs_wait_for 5 not_above || zs_fail "the device stayed topmost after \"Always On Top\""
unchanged
press_reaches_beneath $((BX + 5)) $((BY + 5)) 1 || zs_fail "the window beneath took no press of its own"
press_reaches_beneath $((x + 70)) $((y + 40)) 1 || zs_fail "the raised window beneath did not come above the device"
choose_on_top 100
zs_wait_for 5 above || zs_fail "the device did not become topmost again"
unchanged
press_reaches_beneath $((x + 70)) $((y + 40)) 1 && zs_fail "the device did not come back above the window beneath"

# Drags by the face from several grab points, in one jump released at once (outside the window as it was) or in
# many quick steps; each ends with the window moved by exactly the pointer's way, by the program's own moves.
drag_device 130 90 100 50 1
drag_device 70 80 -150 -60 30
drag_device 48 128 100 50 25
drag_device 20 140 -60 120 40
drag_device 70 90 100 50 10

# A slow drag to the right: the window never steps back and keeps its row.
read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
moves=()
for ((i = 1; i <= 120; i++)); do
    moves+=(mousemove $((x + 70 + i)) $((y + 60)) sleep 0.01)
done
zs_spawn mover xdotool mousemove --sync $((x + 70)) $((y + 60)) mousedown 1 "${moves[@]}" mouseup 1
last=$x
samples=0
while zs_running mover; do
    read -r sx sy _ <<< "$(zs_window_geometry "$DEVICE")"
    ((sy == y)) || zs_fail "the window went to row $sy during a drag along row $y"
    ((sx >= last)) || zs_fail "the window stepped back from $last to $sx during a drag to the right"
    last=$sx
    samples=$((samples + 1))
done
((samples >= 10)) || zs_fail "only $samples looks at the window during the slow drag"
zs_wait_exit mover 5 || zs_fail "xdotool did not end"
settled() { [[ $(zs_window_geometry "$DEVICE") == "$((x + 120)) $y $w $h" ]]; }
zs_wait_for 3 settled || zs_fail "the slow drag left the device at $(zs_window_geometry "$DEVICE")"
zs_log "$samples looks at the window during the slow drag, last at x $last"

# Nothing keeps the window on the screen: past the left and the bottom edge.
read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
drag_device 100 60 $((10 - 100 - x)) $((700 - y)) 10
zs_log "every drag moved the device by the pointer's way"
