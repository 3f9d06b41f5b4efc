#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The device draws nothing outside its outline, wherever the picture is made: on an X server without a compositor
# under openbox, which draws only inside the X shape; there under the X compositing managers xcompmgr and picom, which
# draw the window themselves from its ARGB buffer; and under weston, whose XWayland hands the whole window buffer to
# the compositor. On each, over its desktop (on the X server xlogo's two colours, not a black root), the pixels of the
# window's box that the shown device changes are exactly the rows of the outline, as the X shape holds it without a
# compositor (and under XWayland the shape for input, the window's only one there), and inside them each shows the
# same face, pixel for pixel, as openbox alone does.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

# outline_drawn_alone SHOOT [--input]: starts the program and, with the device shown, reads the rows of its X shape
# (bounding, or input) cut by the window's edge into SHAPE, and takes the screen with SHOOT FILE into
# $ZS_DIR/screen.png until the pixels changed from $ZS_DIR/behind.png in the window's box, ROWS, are $OUTLINE's rows
# (SHAPE's when OUTLINE is empty).
outline_drawn_alone() {
    local shoot=$1 kind=("${@:2}")
    zs_start_program "$ZORPLET_BIN"
    zs_wait_for 10 device_shown || zs_fail "the device did not show"
    DEVICE=$(device_window)
    read -r DEVICE_X DEVICE_Y _ <<< "$(zs_window_geometry "$DEVICE")"
    # shellcheck disable=SC2046
    SHAPE=$("$ZORPLET_TOOLS/zs_shape_rows" "${kind[@]}" "$DEVICE" $(seq 0 172) |
        awk '{ line = $1
               for (i = 2; i <= NF; i++) { split($i, r, "-"); line = line " " r[1] "-" (r[2] > 139 ? 139 : r[2]) }
               print line }')
    drawn_alone() {
        "$shoot" "$ZS_DIR/screen.png"
        ROWS=$("$ZORPLET_TOOLS/zs_changed_rows" "$ZS_DIR/behind.png" "$ZS_DIR/screen.png" "$DEVICE_X" "$DEVICE_Y" \
            140 173)
        [[ $ROWS == "${OUTLINE:-$SHAPE}" ]]
    }
    zs_wait_for 5 drawn_alone || zs_fail "the pixels the device changed are not its outline (< outline, > changed):" \
        $'\n'"$(diff <(echo "${OUTLINE:-$SHAPE}") <(echo "$ROWS"))"
}

face() { "$ZORPLET_TOOLS/zs_outline_pixels" "$ZS_DIR/screen.png" "$DEVICE_X" "$DEVICE_Y" <<< "$SHAPE"; }

# backdrop_start: shows xlogo's yellow X on blue, 400 x 360 with the device's box inside it and the X's strokes across
# its corners, as the desktop behind the device; takes the screen into $ZS_DIR/behind.png once it shows xlogo, as
# drawn by the compositor where one runs.
BACKDROP_BLUE='#3a6ea5'
BACKDROP_YELLOW='#e0b040'
backdrop__shown() {
    local window x y w
    window=$(xdotool search --onlyvisible --class xlogo | head -n 1) || return 1
    read -r x y w _ <<< "$(zs_window_geometry "$window")"
    zs_screenshot "$ZS_DIR/behind.png"
    # The broad stroke starts from the top left; the middle of the top edge lies between the strokes.
    [[ $(zs_pixel "$ZS_DIR/behind.png" $((x + w / 4)) $((y + 20))) == "$BACKDROP_YELLOW" ]] &&
        [[ $(zs_pixel "$ZS_DIR/behind.png" $((x + w / 2)) $((y + 4))) == "$BACKDROP_BLUE" ]]
}
backdrop_start() {
    zs_spawn backdrop xlogo -geometry 400x360+312+220 -bg "$BACKDROP_BLUE" -fg "$BACKDROP_YELLOW"
    zs_wait_for 10 backdrop__shown || zs_fail "the screen does not show xlogo"
}

# compositor_start NAME COMMAND...: starts an X compositing manager; returns once it owns the compositing selection.
compositor__ready() {
    zs_running compositor || zs_fail "$1 ended: $(tail -n 5 "$ZS_DIR/compositor.err")"
    "$ZORPLET_TOOLS/zs_selection_owner" _NET_WM_CM_S0 > /dev/null
}
compositor_start() {
    local name=$1
    shift
    zs_spawn compositor "$@"
    zs_wait_for 10 compositor__ready "$name" || zs_fail "$name did not take the compositing selection"
}

OUTLINE=
zs_start_x
zs_start_wm
backdrop_start
outline_drawn_alone zs_screenshot
OUTLINE=$SHAPE
# The face as openbox shows it, with each of the character's two pictures.
FACES=("$(face)")
second_face() {
    zs_screenshot "$ZS_DIR/screen.png"
    [[ $(face) != "${FACES[0]}" ]]
}
zs_wait_for 3 second_face || zs_fail "the character did not change within 3 s"
FACES+=("$(face)")
zs_stop_program
zs_stop backdrop

# xcompmgr in its default mode, and picom on its X Render backend, without the settings of this machine.
for compositor in "xcompmgr" "picom --backend xrender --config /dev/null"; do
    name=${compositor%% *}
    # shellcheck disable=SC2086
    compositor_start "$name" $compositor
    zs_log "$name composites the screen"
    backdrop_start
    outline_drawn_alone zs_screenshot
    [[ " ${FACES[*]} " == *" $(face) "* ]] || zs_fail "inside the outline $name does not show the face that openbox shows"
    zs_stop_program
    zs_stop backdrop
    zs_stop compositor
done
zs_stop openbox
zs_stop xvfb

zs_start_weston
cp "$ZS_DIR/weston-desktop.png" "$ZS_DIR/behind.png"
outline_drawn_alone zs_weston_screenshot --input
[[ $SHAPE == "$OUTLINE" ]] || zs_fail "under XWayland the window takes the mouse outside the outline:"$'\n'"$(
    diff <(echo "$OUTLINE") <(echo "$SHAPE"))"
# Weston shows an X window where X puts it: centred on 1280 x 1024.
[[ "$DEVICE_X $DEVICE_Y" == "570 426" ]] || zs_fail "under weston the device is at $DEVICE_X $DEVICE_Y, not centred"
[[ " ${FACES[*]} " == *" $(face) "* ]] || zs_fail "inside the outline weston does not show the face that openbox shows"
zs_log "weston's picture, rows 24 to 40 of the device's box, beside the X shape's:"
paste -d '|' <(sed -n 25,41p <<< "$ROWS") <(sed -n 25,41p <<< "$OUTLINE") | sed 's/|/    |    /'
