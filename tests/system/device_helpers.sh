# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tests that use the shown device, sourced after harness.sh and tray_helpers.sh.
#
# show_device                      Starts a copy of the program (zs_copy_program), double-clicks its tray icon
#                                  and waits until the device shows and has the keyboard focus; sets DEVICE (its
#                                  window) and DEVICE_X, DEVICE_Y.
# show_device_from_tray ICON       The same for the started program whose tray icon is ICON.
# DEVICE_ASSETS                    The folder of the asset folders that device_shows reads: the program's own.
# DEVICE_SCALE                     Screen pixels to a pixel of the device, as device_shows sees it drawn (1).
# device_shows PICTURE DX DY [X Y W H]
#                                  Succeeds if the last screenshot ($ZS_DIR/screen.png) shows, at the device's
#                                  pixel DX,DY and onwards, every opaque pixel of PICTURE (an asset file), or of
#                                  its part W x H from X,Y; at DEVICE_SCALE, each pixel of the picture as a square
#                                  of that side.
# held_key_is_one_press            Holds the Left key for 1.3 s on the shown device of a copy (show_device), with
#                                  the copy's button pictures watched and the sink recorded; fails unless the first
#                                  menu icon is lit at the release, the pressed and the released picture of button
#                                  A were read once each and one beep sounded. HELD_KEY_RELEASED_MS is the release.
# double_click_device DX DY        Double-clicks the device's pixel DX,DY and takes a screenshot.
# face_menu_choose KEY...          Opens the face's menu by a right press at 20,100 and presses the access keys
#                                  KEY..., 0.3 s apart; returns with a screenshot taken 0.5 s after the last.

DEVICE_ASSETS=$(dirname "$ZORPLET_BIN")
DEVICE_SCALE=1

show_device() {
    zs_copy_program
    zs_start_program "$ZS_COPY"
    zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
    local icon
    read -r icon _ <<< "$(zs_program_tray_icon)"
    show_device_from_tray "$icon"
}

show_device_from_tray() {
    tray_double_click "$1"
    zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
    DEVICE=$(device_window)
    read -r DEVICE_X DEVICE_Y _ <<< "$(zs_window_geometry "$DEVICE")"
    zs_wait_for 5 device__focused || zs_fail "the device shown from the tray did not get the keyboard focus"
}

device__focused() {
    (($(xdotool getwindowfocus) == DEVICE))
}

device_shows() {
    local picture part=() dx=$2 dy=$3 expected points=() x y colour seen scale=$DEVICE_SCALE
    picture=$DEVICE_ASSETS/$1
    if (($# == 7)); then
        part=(-crop "${6}x${7}+$4+$5" +repage)
        dx=$((dx + $4))
        dy=$((dy + $5))
    fi
    # Lines read "X,Y: (R,G,B,A)  #RRGGBBAA ..."; only opaque pixels are compared.
    expected=$(convert "$picture" "${part[@]}" -sample "$((scale * 100))%" -alpha on txt:- | awk 'NR > 1 {
        split($1, p, /[,:]/); split($2, c, /[(),]/); if (c[5] == 255) print p[1], p[2], tolower(substr($3, 1, 7)) }')
    [[ -n $expected ]] || return 1
    while read -r x y colour; do
        points+=($((DEVICE_X + dx * scale + x)) $((DEVICE_Y + dy * scale + y)))
    done <<< "$expected"
    seen=$(zs_pixel "$ZS_DIR/screen.png" "${points[@]}")
    [[ $seen == "$(cut -d ' ' -f 3 <<< "$expected")" ]]
}

double_click_device() {
    xdotool mousemove --sync $((DEVICE_X + $1)) $((DEVICE_Y + $2)) click --repeat 2 --delay 80 1
    sleep 0.4
    zs_screenshot "$ZS_DIR/screen.png"
}

face_menu_choose() {
    zs_pointer_to $((DEVICE_X + 20)) $((DEVICE_Y + 100))
    xdotool click 3
    sleep 0.5
    xdotool key "$1"
    shift
    local key
    for key in "$@"; do
        sleep 0.3
        xdotool key "$key"
    done
    sleep 0.5
    zs_screenshot "$ZS_DIR/screen.png"
}

held_key_is_one_press() {
    zs_watch_opens "$ZS_DIR/program/buttons"
    zs_record_start "$ZS_DIR/sound.raw"
    xdotool keydown Left
    sleep 1.3
    xdotool keyup Left
    HELD_KEY_RELEASED_MS=$(zs_now_ms)
    sleep 0.4
    zs_screenshot "$ZS_DIR/screen.png"
    device_shows images/icon0.gif 40 53 || zs_fail "the first menu icon is not lit after the key's release"
    device_shows buttons/yellow0.gif 40 137 || zs_fail "button A does not show its released picture"
    local pressed released bursts
    pressed=$(zs_opens | grep -c '/buttons/yellow1.gif$' || true)
    released=$(zs_opens | grep -c '/buttons/yellow0.gif$' || true)
    ((pressed == 1 && released == 1)) ||
        zs_fail "the held key read the pressed picture $pressed times and the released one $released times"
    zs_stop opens
    zs_record_stop
    mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
    ((${#bursts[@]} == 1)) || zs_fail "the held key sounded ${#bursts[@]} times: ${bursts[*]}"
}
