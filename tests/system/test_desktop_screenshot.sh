#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The software catalogue's screenshot in the source tree is what desktop_screenshot.sh takes now, of the size that
# the metainfo gives, but for the character's frame, which the heartbeat turns (shot_check).
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_helpers.sh"

committed=$ZORPLET_DESKTOP_SCREENSHOT
refresh="take it again with \`$ZORPLET_REFRESH_DESKTOP_SCREENSHOT\` and commit it"
bash "$(dirname "${BASH_SOURCE[0]}")/desktop_screenshot.sh" "$ZS_DIR/desktop.png" "$ZORPLET_DESKTOP_SCREENSHOT_SIZE" \
    > "$ZS_DIR/take.out" 2>&1 || zs_fail "desktop_screenshot.sh failed: $(cat "$ZS_DIR/take.out")"
[[ -f $committed ]] || zs_fail "there is no $committed; $refresh"
size=$(identify -format '%wx%h' "$committed")
[[ $size == "$ZORPLET_DESKTOP_SCREENSHOT_SIZE" ]] ||
    zs_fail "${committed##*/} is $size, not $ZORPLET_DESKTOP_SCREENSHOT_SIZE; $refresh"
# The screenshot shows the device at twice its size.
shot_check "$committed" "$ZS_DIR/desktop.png" 2 "$(dirname "$ZORPLET_BIN")/chars" "$refresh"
