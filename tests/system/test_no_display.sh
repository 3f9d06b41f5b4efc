#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no X display to run on, the program says so in one line and ends with status 1: no X at all, a Wayland
# session without XWayland, and an X display that nobody serves.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# no_display ENV...: runs the program with the environment changed by ENV (as env takes it) and checks its end.
no_display() {
    local status=0
    timeout 10 env "$@" QT_QPA_PLATFORM= "$ZORPLET_BIN" > "$ZS_DIR/no-display.out" 2> "$ZS_DIR/no-display.err" ||
        status=$?
    ((status == 1)) || zs_fail "with $* the program ended with status $status"
    [[ $(< "$ZS_DIR/no-display.err") == "zorplet2: needs an X11 display; on Wayland, XWayland" ]] ||
        zs_fail "with $* the program said: $(< "$ZS_DIR/no-display.err")"
}
no_display -u DISPLAY -u WAYLAND_DISPLAY
no_display -u DISPLAY WAYLAND_DISPLAY=wayland-0
no_display DISPLAY=:99999
