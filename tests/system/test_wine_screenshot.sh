#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's screenshot of the Windows build in the source tree is what windows_screenshot.sh takes now, but for
# the character's frame, which the heartbeat turns (shot_check).
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_helpers.sh"

refresh="take it again with \`$ZORPLET_REFRESH_WINDOWS_SCREENSHOT\` and commit it"
bash "$(dirname "${BASH_SOURCE[0]}")/windows_screenshot.sh" "$ZS_DIR/windows.png" > "$ZS_DIR/take.out" 2>&1 ||
    zs_fail "windows_screenshot.sh failed: $(cat "$ZS_DIR/take.out")"
# The screenshot shows the device at its own size.
shot_check "$ZORPLET_WINDOWS_SCREENSHOT" "$ZS_DIR/windows.png" 1 "$ZORPLET_WINDOWS_BUILD/chars" "$refresh"
