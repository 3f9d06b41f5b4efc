#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The software catalogue's screenshot in the source tree is what desktop_screenshot.sh takes now, of the size that
# the metainfo gives, but for the character's frame, which the heartbeat turns: the two pictures may differ in the
# box where the character's two frames differ, at the screenshot's scale, and nowhere else.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

committed=$ZORPLET_DESKTOP_SCREENSHOT
refresh="take it again with \`$ZORPLET_REFRESH_DESKTOP_SCREENSHOT\` and commit it"
bash "$(dirname "${BASH_SOURCE[0]}")/desktop_screenshot.sh" "$ZS_DIR/desktop.png" "$ZORPLET_DESKTOP_SCREENSHOT_SIZE" \
    > "$ZS_DIR/take.out" 2>&1 || zs_fail "desktop_screenshot.sh failed: $(cat "$ZS_DIR/take.out")"
[[ -f $committed ]] || zs_fail "there is no $committed; $refresh"
for picture in "$ZS_DIR/desktop.png" "$committed"; do
    size=$(identify -format '%wx%h' "$picture")
    [[ $size == "$ZORPLET_DESKTOP_SCREENSHOT_SIZE" ]] ||
        zs_fail "${picture##*/} is $size, not $ZORPLET_DESKTOP_SCREENSHOT_SIZE; $refresh"
done

# changed_box BEFORE AFTER WIDTH HEIGHT prints "LEFT TOP RIGHT BOTTOM", the box round every pixel that differs
# between the two pictures, or nothing when none does.
changed_box() {
    local left=-1 right=-1 top=-1 bottom=-1 row runs run
    "$ZORPLET_TOOLS/zs_changed_rows" "$1" "$2" 0 0 "$3" "$4" > "$ZS_DIR/changed" || zs_fail "cannot compare $1 and $2"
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

chars=$(dirname "$ZORPLET_BIN")/chars
read -r char_w char_h <<< "$(identify -format '%w %h' "$chars/char0000.gif")"
read -r fl ft fr fb <<< "$(changed_box "$chars/char0000.gif" "$chars/char0001.gif" "$char_w" "$char_h")"
read -r left top right bottom <<< "$(changed_box "$committed" "$ZS_DIR/desktop.png" \
    "${ZORPLET_DESKTOP_SCREENSHOT_SIZE%x*}" "${ZORPLET_DESKTOP_SCREENSHOT_SIZE#*x}")"
if [[ -n $top ]]; then
    # The screenshot shows the device at twice its size.
    ((right - left == 2 * (fr - fl) + 1 && bottom - top == 2 * (fb - ft) + 1)) ||
        zs_fail "$committed differs from a new screenshot from $left,$top to $right,$bottom; $refresh"
    zs_log "the pictures differ from $left,$top to $right,$bottom: the character's other frame"
fi
