# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # MENU is read by the scripts.
# Helpers of the screenshots of the device on a desktop with its popup menu open beside it, kept in the source tree,
# and of their tests, sourced after harness.sh (and window_helpers.sh, for shot_open_menu).
#
# shot_plain_desktop               Paints the screen's background one plain colour.
# SHOT_PRESS_X, SHOT_PRESS_Y       Where the right press that opens the menu falls on the face, in the device's own
#                                  pixels: beside the egg's widest rows, so that the menu opens beside the device.
# shot_open_menu SCALE             Opens the menu of $DEVICE, shown at SCALE times its size, by a right press there;
#                                  returns once it shows, its window in MENU.
# shot_shown_box                   Prints "LEFT TOP RIGHT BOTTOM", the box of $DEVICE that its outline shows, in the
#                                  window's own coordinates (RIGHT and BOTTOM just past it).
# shot_take FILE                   Saves the screen into FILE, a PNG picture, once the menu is drawn: once two
#                                  pictures of it in a row are the same.
# shot_check COMMITTED NEW SCALE CHARS REFRESH
#                                  Fails, saying REFRESH, unless the picture COMMITTED, the one in the source tree, is
#                                  NEW but for the character's frame, which the heartbeat turns: the two may differ in
#                                  the box where the character's two frames in the folder CHARS differ, at the
#                                  pictures' SCALE, and nowhere else.

SHOT_PRESS_X=135
SHOT_PRESS_Y=90

shot_plain_desktop() { xsetroot -solid '#5f7f8f'; }

shot_open_menu() {
    local scale=$1 x y px py
    read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
    px=$((x + SHOT_PRESS_X * scale)) py=$((y + SHOT_PRESS_Y * scale))
    # "mousemove --sync" waits for the pointer to move, which it never does when it is already there.
    [[ $(xdotool getmouselocation) == "x:$px y:$py "* ]] || xdotool mousemove --sync "$px" "$py"
    xdotool click 3
    zs_wait_for 5 face_menu_open || zs_fail "a right press on the face opened no menu"
    MENU=$(face_menu_window)
}

shot_shown_box() {
    local extents left top right bottom w h
    extents=$(xwininfo -shape -id "$DEVICE" | sed -n 's/^ *Window shape extents: *//p')
    [[ $extents =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || zs_fail "the device has no shape: $extents"
    left=${BASH_REMATCH[3]} top=${BASH_REMATCH[4]}
    right=$((left + BASH_REMATCH[1])) bottom=$((top + BASH_REMATCH[2]))
    read -r _ _ w h <<< "$(zs_window_geometry "$DEVICE")"
    ((right <= w)) || right=$w
    ((bottom <= h)) || bottom=$h
    echo "$left $top $right $bottom"
}

shot__menu_still() {
    zs_screenshot "$ZS_DIR/next.png"
    convert "$ZS_DIR/next.png" -crop "$(zs_window_geometry "$MENU" | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')" \
        rgba:- | md5sum > "$ZS_DIR/menu.now"
    cmp -s "$ZS_DIR/menu.now" "$ZS_DIR/menu.before" && return 0
    mv "$ZS_DIR/menu.now" "$ZS_DIR/menu.before"
    return 1
}

shot_take() {
    rm -f "$ZS_DIR/menu.before"
    zs_wait_for 5 shot__menu_still || zs_fail "the menu's picture did not hold still"
    cp "$ZS_DIR/next.png" "$1"
}

# shot__changed_box BEFORE AFTER prints "LEFT TOP RIGHT BOTTOM", the box round every pixel that differs between the
# two pictures of one size, or nothing when none does.
shot__changed_box() {
    local left=-1 right=-1 top=-1 bottom=-1 row runs run w h
    read -r w h <<< "$(identify -format '%w %h' "$1")"
    "$ZORPLET_TOOLS/zs_changed_rows" "$1" "$2" 0 0 "$w" "$h" > "$ZS_DIR/changed" || zs_fail "cannot compare $1 and $2"
    while read -r row runs; do
        [[ -n $runs ]] || continue
        ((top >= 0)) || top=$row
        bottom=$row
        for run in $runs; do
            ((left >= 0 && left <= ${run%-*})) || left=${run%-*}
            ((right >= ${run#*-})) || right=${run#*-}
        done
    done < "$ZS_DIR/changed"
    ((top < 0)) || echo "$left $top $right $bottom"
}

shot_check() {
    local committed=$1 new=$2 scale=$3 chars=$4 refresh=$5 frames changed fl ft fr fb left top right bottom
    [[ -f $committed ]] || zs_fail "there is no $committed; $refresh"
    [[ $(identify -format '%wx%h' "$committed") == "$(identify -format '%wx%h' "$new")" ]] ||
        zs_fail "$committed is $(identify -format '%wx%h' "$committed"), a new screenshot is" \
            "$(identify -format '%wx%h' "$new"); $refresh"
    frames=$(shot__changed_box "$chars/char0000.gif" "$chars/char0001.gif")
    read -r fl ft fr fb <<< "$frames"
    changed=$(shot__changed_box "$committed" "$new")
    [[ -n $changed ]] || return 0
    read -r left top right bottom <<< "$changed"
    ((right - left + 1 == scale * (fr - fl + 1) && bottom - top + 1 == scale * (fb - ft + 1))) ||
        zs_fail "$committed differs from a new screenshot from $left,$top to $right,$bottom; $refresh"
    zs_log "the pictures differ from $left,$top to $right,$bottom: the character's other frame"
}
