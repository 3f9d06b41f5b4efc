# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # SWAY_WIDTH and SWAY_HEIGHT are read by the test scripts.
# Helpers of the tests under sway, sourced after harness.sh. Sway refuses to run as root, and its XWayland lets in
# only the user that runs it: sway, the program and every X tool run as the unprivileged user $SWAY_USER, with the
# run's HOME and XDG_RUNTIME_DIR handed over to that user.
#
# sway_start                       Starts a headless sway (pixman, no input devices) with XWayland and a plain blue
#                                  background; exports DISPLAY, WAYLAND_DISPLAY and SWAYSOCK once its X server
#                                  answers. SWAY_WIDTH, SWAY_HEIGHT are the size of its one output.
# sway_as_user COMMAND...          Runs COMMAND as $SWAY_USER; SWAY_AS_USER is that prefix, for zs_spawn.
# sway_start_program BIN           zs_start_program as $SWAY_USER.
# sway_rect NAME                   Prints "X Y WIDTH HEIGHT" of the XWayland window titled NAME as sway places it.
# sway_pointer STEP...             Moves and presses sway's own pointer (zs_virtual_pointer's steps).

SWAY_USER=nobody
SWAY_AS_USER=(setpriv --reuid="$SWAY_USER" --regid="$(id -g "$SWAY_USER")" --clear-groups --)

sway_as_user() {
    "${SWAY_AS_USER[@]}" "$@"
}

sway__env() {
    zs_running sway || zs_fail "sway ended: $(tail -n 5 "$ZS_DIR/sway.err")"
    grep -q '^DISPLAY=' "$ZS_DIR/run/sway.env" 2> /dev/null
}

sway__socket() {
    zs_running sway || zs_fail "sway ended: $(tail -n 5 "$ZS_DIR/sway.err")"
    compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" > /dev/null
}

sway__x_answers() {
    zs_running sway || zs_fail "sway ended: $(tail -n 5 "$ZS_DIR/sway.err")"
    sway_as_user xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
}

sway_start() {
    # The user reaches the run's folders through $ZS_DIR, which it may pass but not read.
    chmod 711 "$ZS_DIR"
    chown -R "$SWAY_USER:" "$ZS_DIR/run" "$ZS_DIR/home"
    printf '%s\n' 'xwayland enable' 'output * bg #3a6ea5 solid_color' > "$ZS_DIR/sway.config"
    chmod 644 "$ZS_DIR/sway.config"
    zs_spawn sway env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${SWAY_AS_USER[@]}" sway -c "$ZS_DIR/sway.config"
    zs_wait_for 10 sway__socket || zs_fail "sway opened no IPC socket"
    SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n 1)
    export SWAYSOCK
    # Sway hands its X display to what it starts.
    sway_as_user swaymsg -q exec "env > $ZS_DIR/run/sway.env"
    zs_wait_for 10 sway__env || zs_fail "sway named no X display"
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$ZS_DIR/run/sway.env")
    WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$ZS_DIR/run/sway.env")
    export DISPLAY WAYLAND_DISPLAY
    zs_wait_for 10 sway__x_answers || zs_fail "sway's XWayland did not answer"
    read -r SWAY_WIDTH SWAY_HEIGHT <<< "$(sway_as_user swaymsg -t get_outputs | jq -r '.[0].rect | "\(.width) \(.height)"')"
    zs_log "sway with XWayland on $DISPLAY, ${SWAY_WIDTH}x$SWAY_HEIGHT"
}

sway_start_program() {
    zs_start_program "${SWAY_AS_USER[@]}" "$@"
}

sway_rect() {
    sway_as_user swaymsg -t get_tree | jq -r --arg name "$1" '.. | objects
        | select(.shell? == "xwayland" and .name == $name) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

sway_pointer() {
    sway_as_user "$ZORPLET_TOOLS/zs_virtual_pointer" "$SWAY_WIDTH" "$SWAY_HEIGHT" "$@"
}
