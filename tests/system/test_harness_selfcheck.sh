#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The harness drives the baseline tray program: its icon gets embedded in the tray, a double-click on the icon maps
# its window, a sound played into the null sink is recorded as one burst, a file opened in a watched folder is
# logged, its menu ends it, and nothing started outlives the run.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

[[ -x ${ZORPLET_MINIMAL_TRAY:-} ]] || zs_fail "ZORPLET_MINIMAL_TRAY must name the built baseline tray program"

zs_start_desktop
zs_start_program "$ZORPLET_MINIMAL_TRAY"

zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in trayer"
zs_log "icon embedded $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after exec"
read -r icon x y w h <<< "$(zs_program_tray_icon)"
((w >= 16 && w <= 24 && h >= 16 && h <= 24)) || zs_fail "the icon is ${w}x$h, not a tray icon's size"
zs_screenshot "$ZS_DIR/tray.png"
[[ $(zs_pixel "$ZS_DIR/tray.png" $((x + w / 2)) $((y + h / 2))) == "#f0d040" ]] ||
    zs_fail "the icon's centre does not show the egg's yellow"

window_shown() {
    local window
    window=$(zs_program_windows "minimal tray")
    [[ -n $window ]] && zs_is_viewable "$window"
}
window_shown && zs_fail "the window is visible before the double-click"
zs_click "$icon" 1 2
zs_wait_for 5 window_shown || zs_fail "a double-click on the icon did not map the window"
zs_log "activations: $(tr '\n' ' ' < "$ZS_DIR/program.out")"
grep -q '^activated DoubleClick ' "$ZS_DIR/program.out" || zs_fail "the program saw no DoubleClick"
window=$(zs_program_windows "minimal tray")
read -r x y w h <<< "$(zs_window_geometry "$window")"
[[ "$w $h" == "140 173" ]] || zs_fail "the window is ${w}x$h"
zs_screenshot "$ZS_DIR/window.png"
[[ $(zs_pixel "$ZS_DIR/window.png" $((x + w / 2)) $((y + h / 2))) == "#2060c0" ]] ||
    zs_fail "the screen does not show the window's colour at its centre"

# A 200 ms square wave at about 1 kHz, as raw samples: 22 high, 22 low.
period=$(printf '\\x00\\x40%.0s' {1..22}; printf '\\x00\\xc0%.0s' {1..22})
for _ in {1..200}; do printf '%b' "$period"; done > "$ZS_DIR/tone.raw"
zs_record_start "$ZS_DIR/sound.raw"
sleep 0.2
played_ms=$(zs_now_ms)
paplay --raw --format=s16le --rate=44100 --channels=1 "$ZS_DIR/tone.raw"
sleep 0.3
zs_record_stop
mapfile -t bursts < <(zs_sound_events "$ZS_DIR/sound.raw")
((${#bursts[@]} == 1)) || zs_fail "recorded ${#bursts[@]} bursts instead of one: ${bursts[*]}"
read -r start duration peak <<< "${bursts[0]}"
latency=$((ZS_RECORD_T0_MS + start - played_ms))
zs_log "burst of $duration ms, peak $peak, sounding $latency ms after paplay started"
((duration >= 190 && duration <= 210)) || zs_fail "the 200 ms tone was recorded as $duration ms"
((peak == 16384)) || zs_fail "the tone's peak was recorded as $peak"
((latency >= -20)) || zs_fail "the recording places the tone $((-latency)) ms before it was played"

mkdir -p "$ZS_DIR/watched/inner"
echo egg > "$ZS_DIR/watched/inner/file"
zs_watch_opens "$ZS_DIR/watched"
opened() {
    zs_opens | grep -qx "$ZS_DIR/watched/inner/file"
}
opened && zs_fail "the open log lists a file before it was opened"
read -r _ < "$ZS_DIR/watched/inner/file"
zs_wait_for 5 opened || zs_fail "opening a file in a watched subfolder was not logged"

menu_shown() {
    local window
    for window in $(zs_program_windows); do
        [[ $window != "$icon" && $window != "$(zs_program_windows "minimal tray")" ]] || continue
        zs_is_viewable "$window" && echo "$window" && return 0
    done
    return 1
}
zs_click "$icon" 3
zs_wait_for 5 menu_shown > /dev/null || zs_fail "a right click on the icon opened no menu"
zs_click "$(menu_shown)" 1
zs_wait_program_exit 5 || zs_fail "choosing Quit did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"

started=$(for name in "${!ZS_PID[@]}"; do echo "$name=${ZS_PID[$name]}"; done)
zs_stop_all || zs_fail "a process survived being stopped"
for entry in $started; do
    [[ ! -d /proc/${entry#*=} ]] || [[ $(< "/proc/${entry#*=}/stat") == *") Z "* ]] ||
        zs_fail "${entry%=*} still runs"
done
leftovers=$(zs_leftovers)
[[ -z $leftovers ]] || zs_fail "processes of this run are still running: $leftovers"
zs_log "every started process is gone"
