#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tray draws the icon at its own size from the icon files, not the 32 px picture smoothed: trayer (XEmbed) gives
# the icon 22 x 22 pixels, lxqt-panel (StatusNotifier, its icons at 24 px) 24 x 24, and each shows no colour beside
# its own background that the frame's picture of that size lacks, and in turn each frame with all its colours. So
# does xfce4-panel (StatusNotifier), which keeps only the largest of an item's pictures but finds the icon of its own
# size by name in the item's theme folder.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xfce_helpers.sh"

icons=$(dirname "$ZORPLET_BIN")/icons

# The colours of a picture's opaque pixels, "r,g,b" one a line, sorted.
opaque_colours() {
    convert "$1" -depth 8 txt:- |
        awk 'NR > 1 { gsub(/[()]/, "", $2); split($2, c, ","); if (c[4] == "" || c[4] == 255) print c[1] "," c[2] "," c[3] }' |
        sort -u
}

# The colours of the picture of SIZE x SIZE pixels in FILE.
frame_colours() {
    local index
    index=$(identify -format '%p %w %h\n' "$1" | awk -v size="$2" '$2 == size && $3 == size { print $1; exit }')
    [[ -n $index ]] || { echo "$1 holds no picture of $2 x $2 pixels" >&2; return 1; }
    opaque_colours "$1[$index]"
}

# Whether every line of the first list is in the second.
within() { [[ -z $(comm -23 <(echo "$1") <(echo "$2")) ]]; }

# Succeeds once pictures of WINDOW, less EDGE pixels (0) at each side, have shown each frame's SIZE px picture with
# all its colours, while no picture showed a colour beside its background (its corner's colour) that the frame's
# picture lacks; pictures of the background alone, before the icon is drawn, are passed over. Prints the colours
# of each frame.
shows_frames_at() {
    local window=$1 size=$2 edge=${3:-0} frame background colours i
    local -A expected=() shown=()
    for frame in 0 1; do
        expected[$frame]=$(frame_colours "$icons/char000$frame.ico" "$size") || return 1
    done
    for ((i = 0; i < 30 && ${#shown[@]} < 2; i++)); do
        # A picture may take as long as the icon's period to take and read; pauses of changing length keep the
        # pictures from falling on the same frame each time.
        ((i == 0)) || sleep "0.$((1 + i % 4 * 2))"
        zs_screenshot "$ZS_DIR/tray.png" "$window"
        convert "$ZS_DIR/tray.png" -shave "${edge}x$edge" "$ZS_DIR/tray.png"
        background=$(convert "$ZS_DIR/tray.png" -depth 8 txt:- | awk 'NR == 2 { gsub(/[()]/, "", $2); print $2 }')
        colours=$(opaque_colours "$ZS_DIR/tray.png" | grep -vx "$background" || true)
        [[ -n $colours ]] || continue
        if ! within "$colours" "${expected[0]}" && ! within "$colours" "${expected[1]}"; then
            echo "the icon shows $(wc -l <<< "$colours") colours beside its background; these are neither frame's" \
                "at $size px: $(comm -23 <(echo "$colours") <(printf '%s\n' "${expected[@]}" | sort -u) | tr '\n' ' ')" >&2
            return 1
        fi
        for frame in 0 1; do
            [[ $colours != "${expected[$frame]}" ]] || shown[$frame]=$(wc -l <<< "$colours")
        done
    done
    ((${#shown[@]} == 2)) || { echo "the icon did not show both frames with all their colours" >&2; return 1; }
    echo "frame 0 in ${shown[0]} colours, frame 1 in ${shown[1]}"
}

zs_start_x
zs_start_wm
zs_start_bus
zs_start_tray
zs_start_program "$ZORPLET_BIN"

zs_wait_for 5 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
read -r icon _ _ w h <<< "$(zs_program_tray_icon)"
((w == 22 && h == 22)) || zs_fail "trayer gave the icon ${w}x$h pixels, not 22 x 22"
seen=$(shows_frames_at "$icon" 22) || zs_fail "the XEmbed tray does not draw the 22 px pictures"
zs_log "XEmbed tray at 22 px: $seen"

# The icon moves to the StatusNotifier tray that appears.
zs_start_sni_panel 24
xembed_tray_empty() { [[ -z $(zs_tray_icons) ]]; }
zs_wait_for 5 xembed_tray_empty || zs_fail "the icon stayed in the XEmbed tray"
panel_window() { xdotool search --onlyvisible --pid "${ZS_PID[panel]}" 2> /dev/null | head -n 1 | grep .; }
zs_wait_for 5 panel_window > /dev/null || zs_fail "the panel shows no window"
PANEL=$(panel_window)
icon_drawn() {
    zs_screenshot "$ZS_DIR/panel.png" "$PANEL"
    [[ $(convert "$ZS_DIR/panel.png" -format %k info:) -gt 1 ]]
}
zs_wait_for 5 icon_drawn || zs_fail "the panel drew no icon"
seen=$(shows_frames_at "$PANEL" 24) || zs_fail "the StatusNotifier tray does not draw the 24 px pictures"
zs_log "StatusNotifier tray at 24 px: $seen"

# xfce4-panel draws its icons 22 px high when its notification area's setting is 24; its window's edges are its
# border line.
zs_stop panel
xfce_start_panel 24
icon_height() {
    zs_screenshot "$ZS_DIR/panel.png" "$XFCE_PANEL"
    convert "$ZS_DIR/panel.png" -shave 2x2 -trim -format %h info:
}
xfce_icon_drawn() { (($(icon_height) > 4)); }
zs_wait_for 5 xfce_icon_drawn || zs_fail "xfce4-panel drew no icon"
seen=$(shows_frames_at "$XFCE_PANEL" 22 2) || zs_fail "xfce4-panel does not draw the 22 px pictures, its icon is" \
    "$(icon_height) px high"
zs_log "xfce4-panel at 22 px: $seen"
