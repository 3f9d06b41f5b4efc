# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # The GNOME_ variables set here are read by the test scripts.
# A GNOME Shell of the run's own, sourced after harness.sh: headless on Wayland with its XWayland, its AppIndicator
# extension on, as an unprivileged user (it refuses root), with a private stand-in for the system bus it needs.
# The run's HOME and XDG_RUNTIME_DIR become that user's, so the harness still finds whatever it leaves running.
#
# gnome_start                      Starts the system bus stand-in, a session bus and the shell as GNOME_USER; returns
#                                  once the shell's StatusNotifierWatcher is on the bus, its XWayland answers and it
#                                  has left its overview, with DBUS_SESSION_BUS_ADDRESS, DISPLAY, XAUTHORITY and
#                                  WAYLAND_DISPLAY exported. A remote desktop session gives the input.
# gnome_as_user COMMAND...         Runs COMMAND as GNOME_USER, in the shell's session.
# gnome_start_program BIN          zs_start_program as GNOME_USER.
# gnome_screenshot FILE            Saves the shell's picture of its whole screen (GNOME_WIDTH x GNOME_HEIGHT).
# gnome_input COMMAND...           Sends each COMMAND (see tools/remote_input.cpp) to the shell as user input and
#                                  returns once they are done.
# gnome_pointer_to X Y             Moves the pointer to X,Y: to the bottom-right corner first, then from there.
# gnome_click X Y [BUTTON]         Moves there and clicks BUTTON (272 left, the default; 273 right).
# gnome_key KEYSYM                 Presses and releases the key of the X keysym (0xff1b Escape, 0xff0d Return ...).
# gnome_log_errors PATTERN         Prints the first line of each error or warning of the shell's log whose message or
#                                  stack matches PATTERN (case-insensitive).

GNOME_USER=nobody
GNOME_WIDTH=1280
GNOME_HEIGHT=800
GNOME_EXTENSION=ubuntu-appindicators@ubuntu.com

# GNOME_AS_USER: the words that run a command as the user, in the shell's session as it is now.
gnome__as_user() {
    GNOME_AS_USER=(setpriv --reuid="$GNOME_USER" --regid="$(id -g "$GNOME_USER")" --clear-groups --pdeathsig KILL --
        env HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
        DBUS_SYSTEM_BUS_ADDRESS="${GNOME_SYSTEM_BUS:-}" GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1)
    [[ -z ${DISPLAY:-} ]] || GNOME_AS_USER+=(DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY")
    [[ -z ${WAYLAND_DISPLAY:-} ]] || GNOME_AS_USER+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
}

gnome_as_user() {
    gnome__as_user
    "${GNOME_AS_USER[@]}" "$@"
}

gnome__system_bus_ready() {
    zs_running system-bus || zs_fail "the system bus stand-in ended: $(< "$ZS_DIR/system-bus.err")"
    [[ -s $ZS_DIR/system-bus.out ]]
}

gnome__session_bus_ready() {
    zs_running bus || zs_fail "the session bus ended: $(< "$ZS_DIR/bus.err")"
    [[ -s $ZS_DIR/bus.out ]]
}

gnome__watcher_ready() {
    zs_running gnome-shell || zs_fail "gnome-shell ended: $(tail -n 20 "$ZS_DIR/gnome-shell.err")"
    gnome_as_user gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher 2> /dev/null | grep -q true
}

gnome__overview_gone() {
    gnome_as_user gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.freedesktop.DBus.Properties.Get \
        org.gnome.Shell OverviewActive | grep -q false
}

gnome__x_answers() {
    local auth
    DISPLAY=$(grep -ho 'Using public X11 display :[0-9]*' "$ZS_DIR/gnome-shell.err" | grep -o ':[0-9]*$') || return 1
    for auth in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
        [[ -f $auth ]] || continue
        XAUTHORITY=$auth xprop -display "$DISPLAY" -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' ||
            continue
        XAUTHORITY=$auth
        return 0
    done
    return 1
}

gnome_start() {
    # The user reaches the run's folder, and owns its home and runtime folder.
    chmod 755 "$ZS_DIR"
    chown -R "$GNOME_USER:" "$HOME" "$XDG_RUNTIME_DIR"
    mkdir -p "$HOME/.config/glib-2.0/settings"
    # The extension on, and no banner over the top bar's menus (the shell tells that it cannot lock the screen).
    printf '%s\n' '[org/gnome/shell]' "enabled-extensions=['$GNOME_EXTENSION']" 'disable-user-extensions=false' \
        '[org/gnome/desktop/notifications]' 'show-banners=false' '[org/gnome/desktop/screensaver]' \
        'lock-enabled=false' > "$HOME/.config/glib-2.0/settings/keyfile"
    chown -R "$GNOME_USER:" "$HOME/.config"
    printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
        ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' '<busconfig>' '<type>system</type>' \
        "<listen>unix:path=$ZS_DIR/system-bus</listen>" '<auth>EXTERNAL</auth>' '<policy context="default">' \
        '<allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>' \
        '</policy>' '</busconfig>' > "$ZS_DIR/system-bus.conf"
    zs_spawn system-bus dbus-daemon --config-file="$ZS_DIR/system-bus.conf" --nofork --nopidfile --print-address=1
    zs_wait_for 10 gnome__system_bus_ready || zs_fail "the system bus stand-in did not report its address"
    GNOME_SYSTEM_BUS=$(head -n 1 "$ZS_DIR/system-bus.out")
    gnome__as_user
    zs_spawn bus "${GNOME_AS_USER[@]}" dbus-daemon --session --nofork --nopidfile --print-address=1
    zs_wait_for 10 gnome__session_bus_ready || zs_fail "the session bus did not report its address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$ZS_DIR/bus.out")
    export DBUS_SESSION_BUS_ADDRESS
    gnome__as_user
    zs_spawn gnome-shell "${GNOME_AS_USER[@]}" gnome-shell --headless --wayland --wayland-display=zs-wayland \
        --virtual-monitor "${GNOME_WIDTH}x$GNOME_HEIGHT"
    zs_wait_for 60 gnome__watcher_ready || zs_fail "the shell put no StatusNotifierWatcher on the bus"
    zs_wait_for 30 gnome__x_answers || zs_fail "the shell's XWayland did not answer"
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=zs-wayland
    mkfifo -m 600 "$ZS_DIR/input"
    chown "$GNOME_USER:" "$ZS_DIR/input"
    gnome__as_user
    zs_spawn input "${GNOME_AS_USER[@]}" "$ZORPLET_TOOLS/zs_remote_input" "$ZS_DIR/input"
    zs_wait_for 10 grep -qx started "$ZS_DIR/input.out" || zs_fail "no remote desktop session: $(< "$ZS_DIR/input.err")"
    GNOME_SYNC=0
    # The shell starts in its overview; Escape leaves it.
    gnome_key 0xff1b
    zs_wait_for 10 gnome__overview_gone || zs_fail "Escape did not leave the shell's overview"
    zs_log "GNOME Shell on $WAYLAND_DISPLAY with XWayland on $DISPLAY"
}

gnome_start_program() {
    gnome__as_user
    zs_start_program "${GNOME_AS_USER[@]}" "$1"
}

gnome_screenshot() {
    # Written where the user may write.
    rm -f "$XDG_RUNTIME_DIR/shot.png"
    gnome_as_user gnome-screenshot -f "$XDG_RUNTIME_DIR/shot.png" 2>> "$ZS_DIR/gnome-screenshot.err" ||
        zs_fail "gnome-screenshot failed: $(tail -n 5 "$ZS_DIR/gnome-screenshot.err")"
    mv "$XDG_RUNTIME_DIR/shot.png" "$1"
}

gnome_input() {
    GNOME_SYNC=$((GNOME_SYNC + 1))
    printf '%s\n' "$@" "sync done-$GNOME_SYNC" > "$ZS_DIR/input"
    zs_wait_for 10 grep -qx "done-$GNOME_SYNC" "$ZS_DIR/input.out" || zs_fail "the input was not taken: $*"
}

gnome_pointer_to() {
    gnome_input "motion $((GNOME_WIDTH * 2)) $((GNOME_HEIGHT * 2))" \
        "motion $(($1 - GNOME_WIDTH + 1)) $(($2 - GNOME_HEIGHT + 1))"
}

gnome_click() {
    gnome_pointer_to "$1" "$2"
    gnome_input "button ${3:-272} 1" "sleep 30" "button ${3:-272} 0"
}

gnome_key() {
    gnome_input "keysym $1 1" "sleep 30" "keysym $1 0"
}

# The log is made of entries parted by empty lines: a message and the stack under it.
gnome_log_errors() {
    awk -v RS= -v pattern="$1" 'toupper($0) ~ /ERROR|CRITICAL|WARNING/ && tolower($0) ~ tolower(pattern) {
        sub(/\n.*/, ""); print }' "$ZS_DIR/gnome-shell.err" "$ZS_DIR/gnome-shell.out"
}
