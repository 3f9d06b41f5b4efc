#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The About window of the real program, opened from the tray icon's menu: it maps centred on the screen frame
# included, at its fixed size, without a taskbar entry, while the tray icon goes on animating; Esc and Enter close
# it; moved and chosen again it stays where it was, closed and chosen again it is centred again; "&Close" ends
# the program with the window open. With ZS_KEEP set, the run's folder keeps a screenshot of the window, about.png.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/about_helpers.sh"

# Succeeds if the outer frame is centred on the 1024x768 screen to the pixel (halves may round either way).
centred() {
    local x y w h
    read -r x y w h <<< "$(outer_geometry "$1")"
    local dx=$((2 * x + w - 1024)) dy=$((2 * y + h - 768))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}

open_about() {
    tray_menu_choose "$icon" a
    zs_wait_for 5 about_shown || zs_fail "choosing \"&About...\" showed no window called \"$ABOUT_CAPTION\""
    about=$(about_window)
    [[ $about != *$'\n'* ]] || zs_fail "more than one About window: $about"
    # The window manager frames the window and the window centres itself inside that frame.
    zs_wait_for 5 outer_geometry "$about" > /dev/null || zs_fail "the About window got no frame extents"
    sleep 0.3
}

close_with() {
    xdotool windowactivate --sync "$about" key "$1"
    zs_wait_for 5 eval '! about_shown' || zs_fail "$1 did not close the About window"
}

zs_start_desktop
zs_start_program "$ZORPLET_BIN"
zs_wait_for 5 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
read -r icon _ <<< "$(zs_program_tray_icon)"

open_about
read -r _ _ w h <<< "$(zs_window_geometry "$about")"
((w == 367 && h == 181)) || zs_fail "the client area is ${w}x$h, not 367x181"
centred "$about" || zs_fail "the About window is not centred: outer $(outer_geometry "$about")"
zs_log "About window outer geometry $(outer_geometry "$about"), frame $(xprop -id "$about" _NET_FRAME_EXTENTS)"
state=$(xprop -id "$about" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || zs_fail "the About window has a taskbar entry: $state"
zs_log "$state; $(xprop -id "$about" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE | tr '\n' ';')"
actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
[[ $actions != *_NET_WM_ACTION_RESIZE* && $actions != *_NET_WM_ACTION_MAXIMIZE* ]] ||
    zs_fail "the About window can be resized or maximised: $actions"
tray_icon_alternates "$icon" || zs_fail "the tray icon stopped animating while the About window is open"
read -r x y w h <<< "$(outer_geometry "$about")"
zs_screenshot "$ZS_DIR/screen.png"
convert "$ZS_DIR/screen.png" -crop "${w}x$h+$x+$y" +repage "$ZS_DIR/about.png"
close_with Escape

open_about
centred "$about" || zs_fail "the About window is not centred on the second opening: $(outer_geometry "$about")"
xdotool windowmove --sync "$about" 100 80
sleep 0.3
read -r moved_x moved_y _ <<< "$(zs_window_geometry "$about")"
tray_menu_choose "$icon" a
sleep 0.5
[[ $(about_window) == "$about" ]] || zs_fail "choosing \"&About...\" again made another window: $(about_window)"
read -r x y _ <<< "$(zs_window_geometry "$about")"
((x == moved_x && y == moved_y)) || zs_fail "the open About window moved from $moved_x,$moved_y to $x,$y"
close_with Return

open_about
centred "$about" || zs_fail "the About window is not centred again after a move and a close"
tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "choosing \"&Close\" with the About window open did not end the program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
zs_log "closed with the About window open: status 0"
