# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tests that use the shown device, sourced after harness.sh and tray_helpers.sh.
#
# show_device                      Starts a copy of the program (zs_copy_program), double-clicks its tray icon
#                                  and waits until the device shows and has the keyboard focus; sets DEVICE (its
#                                  window) and DEVICE_X, DEVICE_Y.
# device_shows PICTURE DX DY [X Y W H]
#                                  Succeeds if the last screenshot ($ZS_DIR/screen.png) shows, at the device's
#                                  pixel DX,DY and onwards, every opaque pixel of PICTURE (an asset file), or of
#                                  its part W x H from X,Y.

show_device() {
    zs_copy_program
    zs_start_program "$ZS_COPY"
    zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
    local icon
    read -r icon _ <<< "$(zs_program_tray_icon)"
    tray_double_click "$icon"
    zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
    DEVICE=$(device_window)
    read -r DEVICE_X DEVICE_Y _ <<< "$(zs_window_geometry "$DEVICE")"
    zs_wait_for 5 device__focused || zs_fail "the device shown from the tray did not get the keyboard focus"
}

device__focused() {
    (($(xdotool getwindowfocus) == DEVICE))
}

device_shows() {
    local picture part=() dx=$2 dy=$3 expected points=() x y colour seen
    picture=$(dirname "$ZORPLET_BIN")/$1
    if (($# == 7)); then
        part=(-crop "${6}x${7}+$4+$5" +repage)
        dx=$((dx + $4))
        dy=$((dy + $5))
    fi
    # Lines read "X,Y: (R,G,B,A)  #RRGGBBAA ..."; only opaque pixels are compared.
    expected=$(convert "$picture" "${part[@]}" -alpha on txt:- | awk 'NR > 1 {
        split($1, p, /[,:]/); split($2, c, /[(),]/); if (c[5] == 255) print p[1], p[2], tolower(substr($3, 1, 7)) }')
    [[ -n $expected ]] || return 1
    while read -r x y colour; do
        points+=($((DEVICE_X + dx + x)) $((DEVICE_Y + dy + y)))
    done <<< "$expected"
    seen=$(zs_pixel "$ZS_DIR/screen.png" "${points[@]}")
    [[ $seen == "$(cut -d ' ' -f 3 <<< "$expected")" ]]
}
