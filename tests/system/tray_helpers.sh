# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tray tests, sourced after harness.sh.
#
# device_window                    Prints the program's viewable device window; fails while there is none.
# device_shown                     Succeeds while a device window of the program is viewable.
# tray_icon_alternates ICON        Succeeds if ICON shows two pictures by turns within a few seconds.
# tray_double_click ICON           Double-clicks ICON; TRAY_EVENT_MS is the clock just before the second click.
# ABOUT_CAPTION                    The About window's caption.
# tray_menu_window ICON            Prints the program's popup menu while it shows: a viewable window of the program
#                                  that is neither ICON (its tray icon), the device nor the About window.
# tray_menu_shown ICON             Succeeds while it shows.
# tray_menu_gone ICON              Succeeds while it does not.
# tray_menu_choose ICON KEY...     Opens ICON's menu with a right click, presses the KEYs (an item's access key, or
#                                  Escape) and waits for the menu to close; TRAY_EVENT_MS is the clock just before
#                                  the keys.
# cue_duration_ms FILE             Prints how long the sound of a mono 16-bit 44100 Hz WAV file lasts.
# burst_matches BURST CUE EVENT    Succeeds if the "start duration peak" BURST of the recording lasts as long as
#                                  the CUE file and starts after EVENT (wall clock), within the 20 ms that the
#                                  recording's clock may be early; prints its delay in ms.

device_window() {
    local window
    for window in $(zs_program_windows "Zorplet 2"); do
        zs_is_viewable "$window" && echo "$window" && return 0
    done
    return 1
}

device_shown() { device_window > /dev/null; }

tray__picture() {
    zs_screenshot "$ZS_DIR/icon.png" "$1"
    convert "$ZS_DIR/icon.png" rgba:- | md5sum | cut -d ' ' -f 1
}

tray_icon_alternates() {
    local first second now i
    first=$(tray__picture "$1")
    for ((i = 0; i < 20; i++)); do
        # Pauses of changing length, so that pictures slow to take cannot fall on the same frame each time.
        sleep "0.$((1 + i % 4 * 2))"
        now=$(tray__picture "$1")
        if [[ -z ${second:-} ]]; then
            [[ $now == "$first" ]] || second=$now
        elif [[ $now == "$first" ]]; then
            return 0
        elif [[ $now != "$second" ]]; then
            echo "the icon showed a third picture" >&2
            return 1
        fi
    done
    return 1
}

tray_double_click() {
    zs_click "$1" 1
    TRAY_EVENT_MS=$(zs_now_ms)
    xdotool click 1
}

ABOUT_CAPTION="About Zorplet 2 Simulator"

tray_menu_window() {
    local window
    for window in $(zs_program_windows); do
        ((window != $1)) || continue
        [[ $(xdotool getwindowname "$window") != @("Zorplet 2"|"$ABOUT_CAPTION") ]] || continue
        zs_is_viewable "$window" && echo "$window" && return 0
    done
    return 1
}

tray_menu_shown() { tray_menu_window "$1" > /dev/null; }

tray_menu_gone() { ! tray_menu_shown "$1"; }

tray_menu_choose() {
    zs_click "$1" 3
    # A click may reach the program while the menu it closed a moment ago still holds the pointer; a second one
    # then opens it.
    if ! zs_wait_for 3 tray_menu_shown "$1"; then
        zs_log "a right click on the icon opened no menu within 3 s$("$ZORPLET_TOOLS/zs_pointer_grabbed" > /dev/null && echo ", the pointer held by a client"); clicking again"
        zs_click "$1" 3
        zs_wait_for 3 tray_menu_shown "$1" || zs_fail "two right clicks on the icon opened no menu"
    fi
    TRAY_EVENT_MS=$(zs_now_ms)
    xdotool key "${@:2}"
    zs_wait_for 2 tray_menu_gone "$1" || zs_fail "the menu stayed open after the keys ${*:2}"
}

cue_duration_ms() {
    tail -c +45 "$1" > "$ZS_DIR/cue.raw"
    local start duration peak
    read -r start duration peak <<< "$(zs_sound_events "$ZS_DIR/cue.raw")"
    echo "$duration"
}

burst_matches() {
    local start duration peak expected delay
    read -r start duration peak <<< "$1"
    expected=$(cue_duration_ms "$2")
    delay=$((ZS_RECORD_T0_MS + start - $3))
    echo "$delay"
    ((duration >= expected - 15 && duration <= expected + 15 && delay >= -20))
}
