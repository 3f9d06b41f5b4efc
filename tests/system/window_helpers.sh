# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # BX and BY are read by the test scripts.
# Helpers of the tests of the device window under a window manager, sourced after harness.sh.
#
# beneath_start                    Starts xev as a window at 400,250 of 300x100 beneath the device's top rows, which
#                                  logs the presses it gets; returns once it shows. BX, BY are its place.
# press_reaches_beneath X Y BUTTON Presses at X,Y on the screen; succeeds if the window beneath got it there.
# face_menu_window                 Prints a viewable window of the program other than $DEVICE, its menu; fails while
#                                  there is none.
# face_menu_open                   Succeeds while there is one.
# above                            Succeeds while $DEVICE is topmost (_NET_WM_STATE_ABOVE); not_above, while not.
# stacks_above UPPER LOWER         Succeeds while the window manager stacks window UPPER above window LOWER (in its
#                                  _NET_CLIENT_LIST_STACKING, bottom first).
# fatal_message_in_front          Waits for a viewable window of the program called "Zorplet 2" other than $DEVICE,
#                                  the message of its end, and fails unless the window manager stacks it above $DEVICE
#                                  within 5 s; sets MESSAGE.
# choose_on_top DY                 Opens the menu by a right press on the face DY rows down and presses "Always On
#                                  &Top"'s access key; returns once the menu closed. A press at the pointer's own
#                                  place needs it to have moved since ("mousemove --sync" waits for a move).
# drag_moves_device GX GY DX DY STEPS
#                                  Presses on $DEVICE GX,GY pixels into it, moves the pointer by DX,DY in STEPS steps
#                                  20 ms apart and releases, with xdotool on $POINTER_DISPLAY (unless set, the device's display);
#                                  fails unless the device then stands DX,DY from where it stood.
# drag_device GX GY DX DY STEPS    The same, and fails unless the program moved the device there itself: the place
#                                  its size hints ask for.
# device_outline_holds [SCALE]     Fails unless the X shape of $DEVICE, before the window's edge cuts it, has the
#                                  device outline's extents and rows, each pixel SCALE (1) pixels square.
# program_moved                    Succeeds while the place that $DEVICE's size hints ask for is where it stands.

beneath__window() { xdotool search --onlyvisible --name '^Event Tester$' | head -n 1; }

beneath_start() {
    zs_spawn beneath xev -geometry 300x100+400+250 -event button
    zs_wait_for 10 beneath__window > /dev/null || zs_fail "the window beneath did not show"
    read -r BX BY _ <<< "$(zs_window_geometry "$(beneath__window)")"
}

press_reaches_beneath() {
    local before
    before=$(grep -c '^ButtonPress' "$ZS_DIR/beneath.out" || true)
    xdotool mousemove --sync "$1" "$2" click "$3"
    sleep 0.2
    [[ $(grep -c '^ButtonPress' "$ZS_DIR/beneath.out" || true) == $((before + 1)) ]] &&
        tail -n 2 "$ZS_DIR/beneath.out" | grep -q "root:($1,$2)"
}

face_menu_window() {
    local window
    for window in $(zs_program_windows); do
        [[ $window != "$DEVICE" ]] && zs_is_viewable "$window" && echo "$window" && return 0
    done
    return 1
}

face_menu_open() { face_menu_window > /dev/null; }

above() { xprop -id "$DEVICE" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'; }
not_above() { ! above; }

stacks_above() {
    local stacking=() window upper=-1 lower=-1 i
    read -r -a stacking <<< "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g')"
    for i in "${!stacking[@]}"; do
        window=$((stacking[i]))
        ((window != $1)) || upper=$i
        ((window != $2)) || lower=$i
    done
    ((upper >= 0 && lower >= 0 && upper > lower))
}

window__fatal_message() {
    local window
    for window in $(zs_program_windows "Zorplet 2"); do
        ((window != DEVICE)) && zs_is_viewable "$window" && MESSAGE=$window && return 0
    done
    return 1
}

fatal_message_in_front() {
    zs_wait_for 10 window__fatal_message || zs_fail "no message of the program's end appeared"
    zs_wait_for 5 stacks_above "$MESSAGE" "$DEVICE" ||
        zs_fail "the message stacks below the device: $(xprop -root _NET_CLIENT_LIST_STACKING)"
}

choose_on_top() {
    local x y
    read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
    zs_pointer_to $((x + 70)) $((y + $1))
    xdotool click 3
    zs_wait_for 5 face_menu_open || zs_fail "a right press on the face opened no menu"
    xdotool key t
    zs_wait_for 5 eval '! face_menu_open' || zs_fail "the menu stayed open"
}

device_outline_holds() {
    local expected_rows="23
24 70-76
29 64-70 77-82
31 61-68 79-85
33 55-70 77-91
34 53-93
119 5-141
120 5-141
172 23-123
193 65-81
194" scale=${1:-1} extents expected=() asked=() row runs run y words
    # Each row of the outline is SCALE rows of the shape, each run SCALE times as long; of the rows just outside the
    # outline, the nearest row of the shape's.
    while read -r row runs; do
        for ((y = row * scale; y < (row + 1) * scale; y++)); do
            if ((row == 23 && y != (row + 1) * scale - 1)) || ((row == 194 && y != row * scale)); then
                continue
            fi
            asked+=("$y")
            words=("$y")
            for run in $runs; do
                words+=("$((${run%-*} * scale))-$(((${run#*-} + 1) * scale - 1))")
            done
            expected+=("${words[*]}")
        done
    done <<< "$expected_rows"
    extents="$((137 * scale))x$((170 * scale))+$((5 * scale))+$((24 * scale))"
    xwininfo -shape -id "$DEVICE" | grep -q "Window shape extents:  $extents\$" ||
        zs_fail "the shape's extents are not $extents: $(xwininfo -shape -id "$DEVICE" | grep extents)"
    rows=$("$ZORPLET_TOOLS/zs_shape_rows" "$DEVICE" "${asked[@]}")
    [[ $rows == "$(printf '%s\n' "${expected[@]}")" ]] || zs_fail "the shape's rows differ:"$'\n'"$rows"
}

program_moved() {
    local x y hinted
    read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
    # Qt gives the place as the user's (USPosition), Wine as the program's (PPosition).
    hinted=$(xprop -id "$DEVICE" WM_NORMAL_HINTS | sed -n 's/^[[:space:]]*\(user\|program\) specified location: //p')
    [[ $hinted == "$x, $y" ]]
}

drag_moves_device() {
    local gx=$1 gy=$2 dx=$3 dy=$4 steps=$5 moves=() i x y w h
    read -r x y w h <<< "$(zs_window_geometry "$DEVICE")"
    for ((i = 1; i <= steps; i++)); do
        moves+=(sleep 0.02 mousemove $((x + gx + dx * i / steps)) $((y + gy + dy * i / steps)))
    done
    DISPLAY=${POINTER_DISPLAY:-$DISPLAY} xdotool mousemove --sync $((x + gx)) $((y + gy)) mousedown 1 "${moves[@]}" \
        mouseup 1
    moved() { [[ $(zs_window_geometry "$DEVICE") == "$((x + dx)) $((y + dy)) $w $h" ]]; }
    zs_wait_for 3 moved ||
        zs_fail "a drag from $gx,$gy by $dx,$dy in $steps steps left the device at $(zs_window_geometry "$DEVICE")," \
            "not at $((x + dx)) $((y + dy))"
}

drag_device() {
    drag_moves_device "$@"
    program_moved || zs_fail "the program did not make the moves of the drag itself: the device stands at" \
        "$(zs_window_geometry "$DEVICE"), its size hints ask for $(xprop -id "$DEVICE" WM_NORMAL_HINTS | grep location)"
}
