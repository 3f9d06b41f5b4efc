#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An input storm on the real program: for about 30 s, seeded random key downs and ups of the three arrow keys,
# clicks, double-clicks and drags of buttons 1 and 3 on the device, every menu of the program they open closed with
# Escape. Afterwards the heartbeat still ticks (the tray icon alternates), the program still answers (a double-click
# on the tray icon shows the device, the menu's Close ends it with status 0) and its resident memory has stayed on a
# plateau. ZS_STORM_SEED replays another storm.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

storm_ms=30000
warm_up_ms=10000
RANDOM=${ZS_STORM_SEED:-2026}

zs_start_desktop
show_device
read -r icon _ <<< "$(zs_program_tray_icon)"

resident_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$ZS_PROGRAM_PID/status"
}

still_running() {
    zs_running program && return 0
    zs_wait_program_exit 1
    zs_fail "the program ended during the storm with status $ZS_PROGRAM_STATUS (seed ${ZS_STORM_SEED:-2026})"
}

# Waits up to 300 ms for a menu of the program; Escape closes it, and then the submenu under it, if one.
close_menus() {
    local tries escapes
    for ((escapes = 0; escapes < 4; escapes++)); do
        for ((tries = 0; tries < 6; tries++)); do
            tray_menu_shown "$icon" && break
            sleep 0.05
        done
        ((tries < 6)) || return 0
        xdotool key Escape
        menus=$((menus + 1))
    done
    zs_fail "Escape did not close the menus"
}

# The device's outline as spans "ROW LEFT RIGHT" of its X shape, one entry a span.
SPANS=()
mapfile -t shape < <("$ZORPLET_TOOLS/zs_shape_rows" "$DEVICE" $(seq 0 172))
for line in "${shape[@]}"; do
    read -r row spans <<< "$line"
    for span in $spans; do
        SPANS+=("$row ${span%-*} ${span#*-}")
    done
done
((${#SPANS[@]} > 0)) || zs_fail "the device has no X shape"

# A point inside the device's outline, in root coordinates. Never the desktop around it, where a right click would
# open the window manager's own menu, which holds the pointer until a click closes it.
point() {
    local x y w row left right
    read -r x y w _ <<< "$(zs_window_geometry "$DEVICE")"
    read -r row left right <<< "${SPANS[RANDOM % ${#SPANS[@]}]}"
    # The shape may reach past the window's edge, where the window cuts it.
    ((right < w)) || right=$((w - 1))
    echo $((x + left + RANDOM % (right - left + 1))) $((y + row))
}

keys=(Left Down Right)
actions=0
menus=0
start_ms=$(zs_now_ms)
before_kb=$(resident_kb)
warm_kb=
while (($(zs_now_ms) - start_ms < storm_ms)); do
    if [[ -z $warm_kb ]] && (($(zs_now_ms) - start_ms >= warm_up_ms)); then
        warm_kb=$(resident_kb)
    fi
    read -r px py <<< "$(point)"
    dx=$((RANDOM % 41 - 20))
    dy=$((RANDOM % 41 - 20))
    case $((RANDOM % 8)) in
        0 | 1) xdotool keydown "${keys[RANDOM % 3]}" ;;
        2 | 3) xdotool keyup "${keys[RANDOM % 3]}" ;;
        4) xdotool mousemove "$px" "$py" click 1 ;;
        5) xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1 ;;
        # A drag there and back keeps the device on the screen.
        6) xdotool mousemove "$px" "$py" mousedown 1 mousemove $((px + dx)) $((py + dy)) sleep 0.05 \
            mousemove "$px" "$py" mouseup 1 ;;
        # The menu opens where button 3 went down, to the lower right: the drag goes up and left, off its items.
        7)
            case $((RANDOM % 3)) in
                0) xdotool mousemove "$px" "$py" click 3 ;;
                1) xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 3 ;;
                2) xdotool mousemove "$px" "$py" mousedown 3 mousemove $((px - ${dx#-} - 5)) $((py - ${dy#-} - 5)) \
                    mouseup 3 ;;
            esac
            close_menus
            ;;
    esac
    actions=$((actions + 1))
    ((actions % 20 != 0)) || still_running
done
xdotool keyup Left keyup Down keyup Right
close_menus
still_running
after_kb=$(resident_kb)
zs_log "storm of $actions actions, $menus menus closed (seed ${ZS_STORM_SEED:-2026}); resident memory ${before_kb} kB before," \
    "${warm_kb} kB after ${warm_up_ms} ms, ${after_kb} kB at the end"

tray_icon_alternates "$icon" || zs_fail "after the storm the tray icon no longer alternates"
# Succeeds once the X server's log, past its first LINES lines, holds a whole list of grabs.
grabs_logged_after() {
    awk -v after="$1" 'NR > after && /^End list of registered passive grabs/ { found = 1 } END { exit !found }' \
        "$ZS_DIR/xvfb.err"
}

# Who holds the pointer, when a client does, as the X server names it in its log (XF86LogGrabInfo).
grab_holder() {
    local logged
    "$ZORPLET_TOOLS/zs_pointer_grabbed" > /dev/null || return 0
    logged=$(wc -l < "$ZS_DIR/xvfb.err")
    xdotool key XF86LogGrabInfo
    zs_wait_for 2 grabs_logged_after "$logged" || return 0
    # "Active grab 0x... (core) on device 'Virtual core pointer' (2):", then "client pid PID COMMAND".
    awk -v after="$logged" 'NR > after && /^Active grab .* on device .Virtual core pointer/ {
        getline; printf "; the pointer is held by client pid %s %s", $3, $4; exit }' "$ZS_DIR/xvfb.err"
}
zs_click "$icon" 3
zs_wait_for 2 tray_menu_shown "$icon" ||
    zs_fail "the first right click on the tray icon after the storm opened no menu (seed ${ZS_STORM_SEED:-2026})$(grab_holder)"
xdotool key Escape
zs_wait_for 2 tray_menu_gone "$icon" || zs_fail "Escape did not close the tray icon's menu"
if device_shown; then
    tray_menu_choose "$icon" h
    zs_wait_for 5 eval '! device_shown' || zs_fail "after the storm \"&Hide\" did not hide the device"
fi
tray_double_click "$icon"
zs_wait_for 5 device_shown || zs_fail "after the storm a double-click on the tray icon did not show the device"
tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "after the storm \"&Close\" did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "after the storm the program ended with status $ZS_PROGRAM_STATUS"

# A sanitizer's allocator holds freed memory back on purpose, so the plateau is judged only without one. The list
# is read whole first: a grep that quits at its first match can end the loader's writes with SIGPIPE, which the
# pipeline would report as no match.
if [[ $(ldd "$ZORPLET_BIN") != *libasan* ]]; then
    ((after_kb - warm_kb <= 2048)) ||
        zs_fail "resident memory grew from $warm_kb kB to $after_kb kB over the last $((storm_ms - warm_up_ms)) ms"
fi
