#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's About window under Wine at 96, 120 and 144 dots per inch: its client area is 367x181 at 96
# and grows in proportion to the resolution, as its font does, so that the OK button shows whole and a click at its
# scaled middle closes the window; the title's letters grow in the same proportion; the trademark notice shows
# white with its shadow in the button-shadow colour, the colour of the etched line above it. The run's folder keeps
# a screenshot of the window at each resolution, about-DPI.png.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

# scaled TWIPS: TWIPS (a place in the window, 15 to a pixel at 96 dpi) in pixels at $dpi, rounded.
scaled() {
    echo $(((2 * $1 * dpi / 1440 + 1) / 2))
}

# The number of rows of $ZS_DIR/about.png, within the box LEFT TOP WIDTH HEIGHT (twips), that hold a pixel darker
# than half grey: the height of the letters there, smoothed edges aside.
ink_rows() {
    local left top
    left=$(scaled "$1") top=$(scaled "$2")
    convert "$ZS_DIR/about.png" -crop "$(($(scaled $(($1 + $3))) - left))x$(($(scaled $(($2 + $4))) - top))+$left+$top" \
        +repage -colorspace Gray -threshold 50% txt:- | awk -F'[,:]' 'NR > 1 && /#000000/ { rows[$2] = 1 }
        END { print length(rows) }'
}

# open_about_at DPI: starts the program with the prefix at DPI, opens the About window from the tray's menu and
# takes its picture with the device moved out of its way, about.png (and about-DPI.png); sets ABOUT, ABOUT_X, ABOUT_Y, ABOUT_W and ABOUT_H.
open_about_at() {
    dpi=$1
    zw_set_dpi "$dpi"
    zw_start_program "$ZORPLET_WINDOWS_BUILD/zorplet2.exe"
    zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked at $dpi dpi: $(zs_tray_icons)"
    read -r icon _ <<< "$(zw_tray_icon)"
    show_device_from_tray "$icon"
    # The topmost device starts at the screen's middle, where the About window opens: it goes to the bottom right.
    drag_device 70 90 400 250 10
    tray_menu_choose "$icon" a
    zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" at $dpi dpi showed no window"
    ABOUT=$(about_window)
    [[ $ABOUT != *$'\n'* ]] || zs_fail "more than one About window: $ABOUT"
    sleep 0.5
    read -r ABOUT_X ABOUT_Y ABOUT_W ABOUT_H <<< "$(zs_window_geometry "$ABOUT")"
    zs_screenshot "$ZS_DIR/screen.png"
    convert "$ZS_DIR/screen.png" -crop "${ABOUT_W}x$ABOUT_H+$ABOUT_X+$ABOUT_Y" +repage "$ZS_DIR/about.png"
    cp "$ZS_DIR/about.png" "$ZS_DIR/about-$dpi.png"
    zs_log "About window at $dpi dpi: ${ABOUT_W}x$ABOUT_H"
}

# end_program: ends the prefix's processes, the program's among them, before the next resolution.
end_program() {
    zw_end_wine || zs_fail "the prefix's server did not end"
    zs_wait_program_exit 10 || zs_fail "the program did not end with its prefix"
}

zs_start_x
zs_start_wm
zs_start_tray --widthtype pixel --width 200 --height 36
zs_start_sound
zw_start_wine

open_about_at 96
((ABOUT_W == 367 && ABOUT_H == 181)) || zs_fail "the About window's client area is ${ABOUT_W}x$ABOUT_H, not 367x181"
# The notice's two labels, lblDescription(1) at 30,2340 and lblDescription(0) one pixel right and down, 3990 x 300
# twips each; Line1, the etched line's dark half, at 60,2160 to 5445,2160.
shadow=$(zs_pixel "$ZS_DIR/about.png" 100 144)
face=$(zs_pixel "$ZS_DIR/about.png" 300 100)
[[ $shadow != "$face" ]] || zs_fail "the etched line's dark half is not drawn: $shadow, as the face"
convert "$ZS_DIR/about.png" -crop 268x21+2+156 +repage txt:- > "$ZS_DIR/notice.txt"
white=$(grep -ci '#FFFFFF' "$ZS_DIR/notice.txt" || true)
dark=$(grep -ci "$shadow" "$ZS_DIR/notice.txt" || true)
((white > 0)) || zs_fail "the trademark notice has no white pixel"
((dark > 0)) || zs_fail "the trademark notice has no shadow: no pixel of the button-shadow colour $shadow in its box"
zs_log "notice: $white white pixels, $dark of the shadow colour $shadow"
title_rows_96=$(ink_rows 1695 45 3810 255)
end_program

for dpi in 120 144; do
    open_about_at "$dpi"
    w=$((367 * dpi / 96)) h=$((181 * dpi / 96))
    ((ABOUT_W >= w && ABOUT_W <= w + 1 && ABOUT_H >= h && ABOUT_H <= h + 1)) ||
        zs_fail "the About window's client area at $dpi dpi is ${ABOUT_W}x$ABOUT_H, not ${w}x$h"
    # The OK button, 4155,2295 and 1260 x 345 twips: its last row is drawn, darker than the face, inside the window.
    bottom=$(($(scaled 2640) - 1))
    ((bottom < ABOUT_H)) || zs_fail "the OK button's last row $bottom at $dpi dpi is outside the window"
    edge=$(zs_pixel "$ZS_DIR/about.png" "$(scaled 4785)" "$bottom")
    face=$(zs_pixel "$ZS_DIR/about.png" "$(scaled 4785)" "$((bottom - 4))")
    [[ $edge != "$face" ]] || zs_fail "the OK button's bottom edge at $dpi dpi is not drawn: $edge"
    title_rows=$(ink_rows 1695 45 3810 255)
    ((4 * title_rows >= 3 * title_rows_96 * dpi / 96 && 4 * title_rows <= 5 * title_rows_96 * dpi / 96)) ||
        zs_fail "the title's letters at $dpi dpi are $title_rows rows high, not in proportion to $title_rows_96 at 96"
    zs_log "title $title_rows rows high at $dpi dpi, $title_rows_96 at 96"
    xdotool mousemove --sync $((ABOUT_X + $(scaled 4785))) $((ABOUT_Y + $(scaled 2467))) click 1
    zs_wait_for 5 eval '! about_shown' || zs_fail "a click at the OK button's middle at $dpi dpi did not close the window"
    end_program
done
