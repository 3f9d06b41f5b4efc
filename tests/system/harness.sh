# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # The ZS_ variables set here are read by the test scripts.
# Shared helpers for the system tests; a test script sources this file (needs ZORPLET_TOOLS, the built tools).
#
# Sourcing it turns on `set -euo pipefail`, makes the run's own folder $ZS_DIR (with the HOME and XDG_RUNTIME_DIR
# that every started process shares, and a dead D-Bus address), and sets an EXIT trap that stops everything started
# here, newest first, by PID, waits for each, fails the test if any survives, and prints the logs when it failed.
# Call the start and stop functions directly, never inside $(...): a subshell cannot wait for the harness's children.
#
# zs_fail MESSAGE...               Prints MESSAGE and ends the test with status 1.
# zs_log MESSAGE...                Prints MESSAGE after the milliseconds since the harness was sourced.
# zs_now_ms                        Prints the wall clock in milliseconds.
# zs_wait_for SECONDS COMMAND...   Runs COMMAND every 50 ms until it succeeds; status 1 if SECONDS pass first.
# zs_spawn NAME COMMAND...         Starts COMMAND in the background, stdout to $ZS_DIR/NAME.out, stderr to
#                                  $ZS_DIR/NAME.err; its PID in ZS_PID[NAME]. It gets SIGKILL if the test dies.
# zs_running NAME                  Succeeds while NAME runs.
# zs_wait_exit NAME SECONDS        Waits until NAME ends by itself and reaps it; its exit status in ZS_STATUS[NAME];
#                                  status 1 (NAME still running) if SECONDS pass first.
# zs_stop NAME [SECONDS]           Sends SIGTERM, waits up to SECONDS (5), then SIGKILL; reaps it; sets ZS_STATUS[NAME].
# zs_stop_all                      Stops everything started here, newest first; status 1 if anything survived.
# zs_at_exit FUNCTION              Calls FUNCTION when the test ends, before the EXIT trap stops what was started;
#                                  those given later are called first. A failing FUNCTION fails the test.
# zs_processes_with NAME=VALUE     Prints the PIDs of running processes (zombies and this shell aside) whose
#                                  environment holds that setting.
# zs_leftovers                     Prints the PIDs of running processes that carry this run's XDG_RUNTIME_DIR: what
#                                  the run started, directly or not, and what still runs. The EXIT trap kills those.
# zs_start_x [--no-composite] [MONITOR...]
#                                  Starts Xvfb (1024x768x24) on a free display and exports DISPLAY. Given monitors
#                                  as WIDTHxHEIGHT+X+Y, the first of them the primary, the screen spans them and
#                                  RandR splits it into them; returns once the server lists them. --no-composite
#                                  leaves out the Composite extension, which redirects windows of a visual other than
#                                  their parent's offscreen: there every window gets its own exposures.
# zs_start_wm                      Starts openbox; returns once it manages the screen (its root properties set).
# zs_start_tray [OPTION...]        Starts trayer 24 pixels high and as wide as its icons ask, unless trayer's height
#                                  and width options given say otherwise; returns once it owns the
#                                  _NET_SYSTEM_TRAY_S0 selection.
# zs_start_sound                   Starts PulseAudio with the null sink "test" as default; returns once pactl answers.
# zs_start_desktop                 All four above.
# zs_start_bus                     Starts a session bus of the run's own and exports DBUS_SESSION_BUS_ADDRESS.
# zs_start_sni_panel [ICON_SIZE]   Starts lxqt-panel with only its StatusNotifier tray, as panel, its icons ICON_SIZE
#                                  pixels (22) high; returns once its StatusNotifierWatcher is on the bus.
#                                  ZS_WATCHER_MS is the clock at that moment.
# zs_sni_items                     Prints the items registered with the StatusNotifierWatcher, one a line.
# zs_sni_item_of PID               Prints the registered item of process PID as "SERVICE PATH"; status 1 while it has
#                                  none.
# zs_start_weston                  Starts a headless weston (1280x1024, pixman) with XWayland; exports DISPLAY and
#                                  WAYLAND_DISPLAY; returns once its desktop shows, in ZS_WESTON_DESKTOP, and holds still.
# zs_weston_screenshot FILE        Saves weston's picture of its whole output as a PNG picture.
# zs_weston_still FILE             Saves weston's picture once two in a row are the same (animations over).
# zs_start_weston_in_x             Starts weston (1000x740, pixman) with XWayland in a window at 0,0 of an Xvfb of its own,
#                                  whose pointer is weston's: xdotool on $ZS_WESTON_POINTER_DISPLAY moves and presses
#                                  weston's own pointer, at weston's coordinates. Exports DISPLAY (its XWayland) and
#                                  WAYLAND_DISPLAY; returns once X answers and weston's pointer is in its window.
# zs_start_mutter                  Starts a headless mutter (1024x768) with XWayland on the run's session bus (start
#                                  it first); exports DISPLAY, XAUTHORITY and WAYLAND_DISPLAY once X answers.
# zs_record_start FILE             Records test.monitor into FILE (raw s16le mono 44100 Hz); returns once samples
#                                  arrive. ZS_RECORD_T0_MS is the wall clock of the first sample (within ~10 ms).
# zs_record_stop                   Ends the recording.
# zs_sound_events FILE [OPTIONS]   Prints one line "start_ms duration_ms peak" for each sound burst in FILE.
# zs_watch_opens DIR               Logs every file opened under DIR; returns once the watches are set.
# zs_opens                         Prints the paths opened since zs_watch_opens, one a line, in order. Closes are
#                                  watched too, so that opening one file again and again is not merged into one.
# zs_start_program BIN [ARGS...]   Starts the program under test with the test's display and sound server, on xcb,
#                                  as NAME "program"; sets ZS_PROGRAM_PID and ZS_PROGRAM_START_MS (just before exec).
# zs_copy_program                  Copies the program and its seven asset folders into $ZS_DIR/program, so a test
#                                  can change the assets; sets ZS_COPY to the copy's program file.
# zs_wait_program_exit SECONDS     zs_wait_exit for the program; its status in ZS_PROGRAM_STATUS.
# zs_stop_program [SECONDS]        zs_stop for the program; its status in ZS_PROGRAM_STATUS.
# zs_tray_icons                    Prints "WINDOW X Y WIDTH HEIGHT" (root coordinates) for each viewable client
#                                  embedded in trayer.
# zs_tray_icon_of PID              Prints that line for the icon of process PID; status 1 while it has none.
# zs_program_tray_icon             The same for the program's icon.
# zs_program_windows [NAME]        Prints the program's windows (by _NET_WM_PID), only those called NAME if given.
# zs_window_geometry WINDOW        Prints "X Y WIDTH HEIGHT" of WINDOW in root coordinates.
# zs_is_viewable WINDOW            Succeeds if WINDOW is mapped and all its ancestors are.
# zs_pointer_to X Y                Moves the pointer to X,Y on the screen and waits until it is there.
# zs_click WINDOW BUTTON [COUNT]   Moves the pointer to the centre of WINDOW and clicks BUTTON COUNT times, 100 ms apart.
# zs_screenshot FILE [WINDOW]      Saves the screen as it shows (or WINDOW's own picture) as a PNG picture.
# zs_pixel FILE X Y                Prints the colour at X,Y of a picture file as "#rrggbb".

set -euo pipefail

[[ -x ${ZORPLET_TOOLS:-}/zs_sound_events ]] || { echo "harness: ZORPLET_TOOLS must name the built tools" >&2; exit 2; }

ZS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorplet-system.XXXXXX")
ZS_ORIGIN_MS=$((${EPOCHREALTIME/./} / 1000))
declare -A ZS_PID=() ZS_START_TICKS=() ZS_STATUS=()
ZS_ORDER=() ZS_AT_EXIT=()

mkdir -m 700 "$ZS_DIR/run"
mkdir -p "$ZS_DIR/home/.config/pulse"
echo "autospawn = no" > "$ZS_DIR/home/.config/pulse/client.conf"
export HOME=$ZS_DIR/home XDG_RUNTIME_DIR=$ZS_DIR/run
export DBUS_SESSION_BUS_ADDRESS=unix:path=$ZS_DIR/no-bus
unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER DISPLAY

zs_now_ms() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

zs_log() {
    echo "[$(($(zs_now_ms) - ZS_ORIGIN_MS)) ms] $*"
}

zs_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

zs_wait_for() {
    local deadline=$(($(zs_now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(zs_now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# Field 22 of /proc/PID/stat, the start time, tells our child from a later process that got its PID.
zs__start_ticks() {
    local stat
    read -r stat 2> /dev/null < "/proc/$1/stat" || return 1
    stat=${stat##*) }
    local fields
    read -ra fields <<< "$stat"
    [[ ${fields[0]} != Z ]] || return 1
    echo "${fields[19]}"
}

zs_spawn() {
    local name=$1
    shift
    [[ -z ${ZS_PID[$name]:-} ]] || zs_fail "$name is already started"
    # Made here, so that they are there to read as soon as this returns, before the child opens them.
    : >> "$ZS_DIR/$name.out" 2>> "$ZS_DIR/$name.err"
    setpriv --pdeathsig KILL -- "$@" < /dev/null >> "$ZS_DIR/$name.out" 2>> "$ZS_DIR/$name.err" &
    ZS_PID[$name]=$!
    ZS_START_TICKS[$name]=$(zs__start_ticks $!) || ZS_START_TICKS[$name]=gone
    ZS_ORDER+=("$name")
}

zs_running() {
    local pid=${ZS_PID[$1]:-}
    [[ -n $pid ]] && [[ $(zs__start_ticks "$pid") == "${ZS_START_TICKS[$1]}" ]]
}

zs__reap() {
    local status=0
    wait "${ZS_PID[$1]}" || status=$?
    ZS_STATUS[$1]=$status
    unset "ZS_PID[$1]" "ZS_START_TICKS[$1]"
    local kept=() name
    for name in "${ZS_ORDER[@]}"; do
        [[ $name == "$1" ]] || kept+=("$name")
    done
    ZS_ORDER=(${kept[@]+"${kept[@]}"})
}

zs__ended() {
    ! zs_running "$1"
}

zs_wait_exit() {
    [[ -n ${ZS_PID[$1]:-} ]] || zs_fail "$1 was not started"
    zs_wait_for "$2" zs__ended "$1" || return 1
    zs__reap "$1"
}

zs_stop() {
    local name=$1 seconds=${2:-5}
    [[ -n ${ZS_PID[$name]:-} ]] || zs_fail "$name was not started"
    if zs_running "$name"; then
        kill -TERM "${ZS_PID[$name]}"
        if ! zs_wait_for "$seconds" zs__ended "$name"; then
            echo "harness: $name ignored SIGTERM for $seconds s, killing it" >&2
            zs_running "$name" && kill -KILL "${ZS_PID[$name]}"
        fi
    fi
    zs__reap "$name"
}

zs__dump_logs() {
    local log
    for log in "$ZS_DIR"/*.err "$ZS_DIR"/program.out; do
        [[ -s $log ]] || continue
        echo "----- ${log##*/} (last 30 lines)"
        tail -n 30 "$log"
    done
}

zs_stop_all() {
    local index name
    for ((index = ${#ZS_ORDER[@]} - 1; index >= 0; index--)); do
        name=${ZS_ORDER[index]}
        zs_running "$name" && zs_log "stopping $name"
        zs_stop "$name" 3
    done
    for name in "${!ZS_PID[@]}"; do
        echo "harness: $name (PID ${ZS_PID[$name]}) survived" >&2
        return 1
    done
}

# Whether the environment process PID was started with holds SETTING.
zs__environment_holds() {
    local variables
    mapfile -d '' -t variables 2> /dev/null < "/proc/$1/environ" || return 1
    [[ " ${variables[*]} " == *" $2 "* ]]
}

zs_processes_with() {
    local entry pid state
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        ((pid != $$ && pid != BASHPID)) || continue
        read -r state 2> /dev/null < "$entry/stat" || continue
        state=${state##*) }
        [[ ${state:0:1} != Z ]] || continue
        zs__environment_holds "$pid" "$1" && echo "$pid"
    done
    return 0
}

# Everything this run starts, and whatever that starts in turn, inherits the run's XDG_RUNTIME_DIR.
zs_leftovers() {
    zs_processes_with "XDG_RUNTIME_DIR=$ZS_DIR/run"
}

zs_at_exit() {
    ZS_AT_EXIT=("$1" ${ZS_AT_EXIT[@]+"${ZS_AT_EXIT[@]}"})
}

zs__cleanup() {
    local status=$? pid hook
    set +e
    for hook in ${ZS_AT_EXIT[@]+"${ZS_AT_EXIT[@]}"}; do
        "$hook" || status=1
    done
    zs_stop_all || status=1
    for pid in $(zs_leftovers); do
        echo "harness: PID $pid from this run was still running, killing it: $(tr '\0' ' ' < "/proc/$pid/cmdline")" >&2
        kill -KILL "$pid"
        status=1
    done
    if ((status != 0)); then
        zs__dump_logs >&2
    fi
    if [[ -n ${ZS_KEEP:-} ]]; then
        echo "harness: kept $ZS_DIR" >&2
    else
        rm -rf "$ZS_DIR"
    fi
    exit "$status"
}

trap zs__cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

zs__display_ready() {
    zs_running xvfb || zs_fail "Xvfb ended: $(< "$ZS_DIR/xvfb.err")"
    [[ $(< "$ZS_DIR/xvfb.out") =~ ^[0-9]+$ ]]
}

# shellcheck disable=SC2120  # Only the monitors test passes monitors.
zs_start_x() {
    local size=1024x768 monitor w h x y width=0 height=0 geometries=() extensions=()
    if [[ ${1-} == --no-composite ]]; then
        extensions=(-extension Composite)
        shift
    fi
    for monitor in "$@"; do
        [[ $monitor =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || zs_fail "not a monitor: $monitor"
        w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
        ((x + w <= width)) || width=$((x + w))
        ((y + h <= height)) || height=$((y + h))
        # RandR's form, with the size in millimetres at Xvfb's 96 dots per inch.
        geometries+=("$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y")
    done
    (($# == 0)) || size=${width}x$height
    # -displayfd 1 makes Xvfb write its display number to its standard output once it accepts clients.
    # Without -noreset Xvfb resets whenever its last client leaves: a probe such as xprop, done before the
    # window manager connects, would make the manager's own connection fail in the middle of that reset,
    # and the reset would drop the monitors too.
    # A server started again in the same run writes its display anew.
    : > "$ZS_DIR/xvfb.out"
    zs_spawn xvfb Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset "${extensions[@]}"
    zs_wait_for 10 zs__display_ready || zs_fail "Xvfb did not report a display"
    DISPLAY=":$(< "$ZS_DIR/xvfb.out")"
    export DISPLAY
    (($# == 0)) || zs__split_screen "${geometries[@]}"
    zs_log "Xvfb on $DISPLAY, $size"
}

# Xvfb's one output goes to the first monitor, the primary; the others have none.
zs__split_screen() {
    local output index listed
    output=$(xrandr | awk '$2 == "connected" { print $1; exit }')
    [[ -n $output ]] || zs_fail "Xvfb has no RandR output"
    xrandr --setmonitor "*zs-0" "$1" "$output" > /dev/null
    for ((index = 1; index < $#; index++)); do
        xrandr --setmonitor "zs-$index" "${@:index+1:1}" none > /dev/null
    done
    listed=$(xrandr --listmonitors)
    [[ $listed == "Monitors: $#"$'\n'* ]] || zs_fail "Xvfb did not take the monitors $*: $listed"
    zs_log "${listed//$'\n'/;}"
}

# openbox names itself (_NET_SUPPORTING_WM_CHECK) early in its start, and a window mapped just then may stay
# unmanaged and unmapped for good (seen with xlogo on a busy machine); the name of its theme comes
# with the rest of its root properties, once it manages windows.
zs__wm_ready() {
    zs_running openbox || zs_fail "openbox ended"
    xprop -root _OB_THEME 2> /dev/null | grep -q '='
}

zs_start_wm() {
    zs_spawn openbox openbox --sm-disable
    zs_wait_for 10 zs__wm_ready || zs_fail "openbox did not take the screen"
}

zs__tray_ready() {
    zs_running trayer || zs_fail "trayer ended"
    "$ZORPLET_TOOLS/zs_selection_owner" _NET_SYSTEM_TRAY_S0 > /dev/null
}

# shellcheck disable=SC2120  # Only the Wine tests pass trayer's width options.
zs_start_tray() {
    local size=(--widthtype request)
    (($# == 0)) || size=("$@")
    zs_spawn trayer trayer --edge top --align right --height 24 "${size[@]}" --transparent false
    zs_wait_for 10 zs__tray_ready || zs_fail "trayer did not take the tray selection"
}

zs__sound_ready() {
    zs_running pulseaudio || zs_fail "pulseaudio ended"
    pactl info > /dev/null 2>&1
}

zs_start_sound() {
    local as_root=()
    ((EUID != 0)) || as_root=(--system=false)
    zs_spawn pulseaudio env -u DISPLAY pulseaudio -n --daemonize=no --exit-idle-time=-1 "${as_root[@]}" \
        --load=module-native-protocol-unix --load="module-null-sink sink_name=test norewinds=1"
    zs_wait_for 10 zs__sound_ready || zs_fail "pulseaudio did not answer"
    pactl set-default-sink test
}

zs_start_desktop() {
    zs_start_x
    zs_start_wm
    zs_start_tray
    zs_start_sound
}

zs__bus_ready() {
    zs_running bus || zs_fail "dbus-daemon ended: $(< "$ZS_DIR/bus.err")"
    [[ -s $ZS_DIR/bus.out ]]
}

zs_start_bus() {
    zs_spawn bus dbus-daemon --session --nofork --nopidfile --print-address=1
    zs_wait_for 10 zs__bus_ready || zs_fail "dbus-daemon did not report its address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$ZS_DIR/bus.out")
    export DBUS_SESSION_BUS_ADDRESS
}

zs__watcher_ready() {
    zs_running "$1" || zs_fail "lxqt-panel ended"
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
        org.kde.StatusNotifierWatcher 2> /dev/null | grep -q true
}

zs_start_sni_panel() {
    printf '%s\n' '[General]' 'panels=panel1' '[panel1]' 'plugins=statusnotifier' 'position=Bottom' \
        "iconSize=${1:-22}" '[statusnotifier]' 'type=statusnotifier' > "$ZS_DIR/panel.conf"
    zs_spawn panel lxqt-panel -c "$ZS_DIR/panel.conf"
    zs_wait_for 10 zs__watcher_ready panel || zs_fail "lxqt-panel put no StatusNotifierWatcher on the bus"
    ZS_WATCHER_MS=$(zs_now_ms)
}

zs_sni_items() {
    gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems |
        grep -o "'[^']*'" | tr -d "'"
}

zs_sni_item_of() {
    local item service
    for item in $(zs_sni_items); do
        service=${item%%/*}
        if gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
            -m org.freedesktop.DBus.GetConnectionUnixProcessID "$service" | grep -q "(uint32 $1,)"; then
            echo "$service /${item#*/}"
            return 0
        fi
    done
    return 1
}

zs__weston_display() {
    zs_running weston || zs_fail "weston ended: $(tail -n 5 "$ZS_DIR/weston.err")"
    grep -ho 'xserver listening on display :[0-9]*' "$ZS_DIR/weston.err" "$ZS_DIR/weston.out" | grep -o ':[0-9]*$'
}

# Weston's shell draws the desktop a moment after weston starts, fading it in from black by default: a picture still
# for a moment may be one from before. So it draws a known colour at once, and the desktop counts as there once the
# screen's middle shows it.
ZS_WESTON_DESKTOP='#3a6ea5'
zs__weston_desktop_drawn() {
    zs_weston_screenshot "$ZS_DIR/weston-desktop.png"
    [[ $(zs_pixel "$ZS_DIR/weston-desktop.png" 640 512) == "$ZS_WESTON_DESKTOP" ]]
}

# zs__spawn_weston BACKEND WIDTH HEIGHT: starts weston with XWayland on that backend, its output that large; exports
# DISPLAY and WAYLAND_DISPLAY once weston names its X display.
zs__spawn_weston() {
    printf '%s\n' '[shell]' 'startup-animation=none' "background-color=0xff${ZS_WESTON_DESKTOP#\#}" \
        > "$ZS_DIR/weston.ini"
    zs_spawn weston weston --config="$ZS_DIR/weston.ini" --backend="$1" --use-pixman --debug \
        --xwayland --socket=zs-wayland --width="$2" --height="$3"
    zs_wait_for 10 zs__weston_display > /dev/null || zs_fail "weston named no X display"
    DISPLAY=$(zs__weston_display)
    export DISPLAY WAYLAND_DISPLAY=zs-wayland
}

zs_start_weston() {
    zs__spawn_weston headless-backend.so 1280 1024
    zs_wait_for 10 zs__weston_desktop_drawn || zs_fail "weston's desktop did not show its colour"
    zs_weston_still "$ZS_DIR/weston-desktop.png"
    zs_log "weston with XWayland on $DISPLAY"
}

zs_weston_screenshot() {
    local shots=$ZS_DIR/weston-shots
    rm -rf "$shots" && mkdir "$shots"
    (cd "$shots" && weston-screenshooter) || zs_fail "weston-screenshooter failed"
    mv "$shots"/*.png "$1"
}

zs__weston_same_twice() {
    zs_weston_screenshot "$ZS_DIR/weston-next.png"
    cmp -s "$ZS_DIR/weston-next.png" "$1" && return 0
    mv "$ZS_DIR/weston-next.png" "$1"
    return 1
}

zs_weston_still() {
    zs_weston_screenshot "$1"
    zs_wait_for 10 zs__weston_same_twice "$1" || zs_fail "weston's picture did not hold still"
}

zs__weston_x_answers() {
    zs_running weston || zs_fail "weston ended: $(tail -n 5 "$ZS_DIR/weston.err")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
}

# Weston takes the pointer of the X server it runs in only once the pointer has entered its window, so the pointer
# leaves the window and comes back. Its XWayland starts at the first X client.
zs_start_weston_in_x() {
    zs_start_x
    ZS_WESTON_POINTER_DISPLAY=$DISPLAY
    zs__spawn_weston x11-backend.so 1000 740
    zs_wait_for 10 zs__weston_x_answers || zs_fail "weston's XWayland did not answer"
    DISPLAY=$ZS_WESTON_POINTER_DISPLAY xdotool mousemove --sync 1010 750 mousemove --sync 500 370
    zs_log "weston with XWayland on $DISPLAY in a window of $ZS_WESTON_POINTER_DISPLAY"
}

zs__mutter_display() {
    zs_running mutter || zs_fail "mutter ended: $(tail -n 5 "$ZS_DIR/mutter.err")"
    grep -ho 'Using public X11 display :[0-9]*' "$ZS_DIR/mutter.err" "$ZS_DIR/mutter.out" | grep -o ':[0-9]*$'
}

zs__mutter_x_answers() {
    zs_running mutter || zs_fail "mutter ended: $(tail -n 5 "$ZS_DIR/mutter.err")"
    local auth
    for auth in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
        [[ -f $auth ]] && XAUTHORITY=$auth xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' &&
            echo "$auth" && return 0
    done
    return 1
}

zs_start_mutter() {
    zs_spawn mutter mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display zs-wayland
    zs_wait_for 10 zs__mutter_display > /dev/null || zs_fail "mutter named no X display"
    DISPLAY=$(zs__mutter_display)
    export DISPLAY WAYLAND_DISPLAY=zs-wayland
    zs_wait_for 10 zs__mutter_x_answers > /dev/null || zs_fail "mutter's XWayland did not answer"
    XAUTHORITY=$(zs__mutter_x_answers)
    export XAUTHORITY
    zs_log "mutter with XWayland on $DISPLAY"
}

zs__recording_flows() {
    zs_running record || zs_fail "parec ended"
    [[ -s $ZS_RECORD_FILE ]]
}

zs_record_start() {
    ZS_RECORD_FILE=$1
    : > "$ZS_RECORD_FILE"
    zs_spawn record parec -d test.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        "$ZS_RECORD_FILE"
    zs_wait_for 10 zs__recording_flows || zs_fail "no samples from test.monitor"
    # Samples reach the file a little after they are taken, so each look at the file's size gives an upper bound
    # for the time of the first sample; the smallest of several is close to it.
    local i now bytes estimate
    ZS_RECORD_T0_MS=$(zs_now_ms)
    for ((i = 0; i < 10; i++)); do
        sleep 0.02
        now=$(zs_now_ms)
        bytes=$(stat -c %s "$ZS_RECORD_FILE")
        estimate=$((now - bytes * 1000 / 88200))
        ((estimate >= ZS_RECORD_T0_MS)) || ZS_RECORD_T0_MS=$estimate
    done
}

zs_record_stop() {
    zs_stop record
}

zs_sound_events() {
    "$ZORPLET_TOOLS/zs_sound_events" "$@"
}

zs__watches_set() {
    zs_running opens || zs_fail "inotifywait ended: $(< "$ZS_DIR/opens.err")"
    grep -q 'Watches established' "$ZS_DIR/opens.err"
}

zs_watch_opens() {
    zs_spawn opens inotifywait -m -r -e open -e close_nowrite --format '%e %w%f' "$1"
    zs_wait_for 10 zs__watches_set || zs_fail "inotifywait did not set its watches"
}

zs_opens() {
    sed -n 's/^OPEN //p' "$ZS_DIR/opens.out"
}

zs_start_program() {
    ZS_PROGRAM_START_MS=$(zs_now_ms)
    zs_spawn program env QT_QPA_PLATFORM=xcb "$@"
    ZS_PROGRAM_PID=${ZS_PID[program]}
}

zs_copy_program() {
    local from folder
    from=$(dirname "$ZORPLET_BIN")
    mkdir -p "$ZS_DIR/program"
    cp "$ZORPLET_BIN" "$from/zorplet_sound.so" "$ZS_DIR/program/"
    for folder in front back buttons images chars icons sounds; do
        cp -r "$from/$folder" "$ZS_DIR/program/"
    done
    ZS_COPY=$ZS_DIR/program/$(basename "$ZORPLET_BIN")
}

zs_wait_program_exit() {
    zs_wait_exit program "$1" || return 1
    ZS_PROGRAM_STATUS=${ZS_STATUS[program]}
}

zs_stop_program() {
    zs_stop program "${1:-5}"
    ZS_PROGRAM_STATUS=${ZS_STATUS[program]}
}

zs_window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^  Width:/ { w = $NF }
        /^  Height:/ { h = $NF }
        END { print x, y, w, h }'
}

zs_is_viewable() {
    xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'
}

zs_tray_icons() {
    local top window
    for top in $(xdotool search --pid "${ZS_PID[trayer]}" 2> /dev/null); do
        for window in $(xwininfo -id "$top" -tree | awk '$1 ~ /^0x/ { print $1 }'); do
            xprop -id "$window" _XEMBED_INFO 2> /dev/null | grep -q '=' || continue
            zs_is_viewable "$window" || continue
            echo "$window $(zs_window_geometry "$window")"
        done
    done
}

zs_tray_icon_of() {
    local line
    while read -r line; do
        [[ -n $line ]] || continue
        if xprop -id "${line%% *}" _NET_WM_PID | grep -q "= $1\$"; then
            echo "$line"
            return 0
        fi
    done <<< "$(zs_tray_icons)"
    return 1
}

zs_program_tray_icon() {
    zs_tray_icon_of "$ZS_PROGRAM_PID"
}

zs_program_windows() {
    local window
    for window in $(xdotool search --pid "$ZS_PROGRAM_PID" 2> /dev/null); do
        if (($# == 0)) || [[ $(xdotool getwindowname "$window") == "$1" ]]; then
            printf '0x%x\n' "$window"
        fi
    done
}

# "mousemove --sync" waits for the pointer to move, which it never does when it is already there.
zs_pointer_to() {
    [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}

zs_click() {
    local x y w h
    read -r x y w h <<< "$(zs_window_geometry "$1")"
    zs_pointer_to $((x + w / 2)) $((y + h / 2))
    xdotool click --repeat "${3:-1}" --delay 100 "$2"
}

# The screen is read as the root window shows it: where windows of other visuals lie on it, xwd reads each of them
# through its whole box, X shape or not, and so shows black outside a shaped ARGB window's outline.
zs_screenshot() {
    if (($# < 2)); then
        import -silent -window root "png:$1"
    else
        xwd -silent -id "$2" | convert xwd:- "png:$1"
    fi
}

zs_pixel() {
    "$ZORPLET_TOOLS/zs_pixel" "$@"
}
