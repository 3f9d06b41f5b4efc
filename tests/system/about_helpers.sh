# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tests that open the About window from the program's popup menu, sourced after harness.sh.
#
# ABOUT_CAPTION                    The About window's caption.
# about_window                     Prints the program's viewable About windows, one a line.
# about_shown                      Succeeds while an About window of the program is viewable.
# menu_open ICON                   Succeeds while the program's popup menu shows: a viewable window of the program
#                                  that is neither ICON (its tray icon), the device nor the About window.
# menu_closed ICON                 Succeeds while that menu does not show.
# outer_geometry WINDOW            Prints "X Y WIDTH HEIGHT" of WINDOW with the window manager's frame; status 1
#                                  while it has no frame extents.

ABOUT_CAPTION="About Zorplet 2 Simulator"

about_window() {
    local window
    for window in $(zs_program_windows "$ABOUT_CAPTION"); do
        zs_is_viewable "$window" && echo "$window"
    done
    return 0
}

about_shown() {
    [[ -n $(about_window) ]]
}

menu_open() {
    local window
    for window in $(zs_program_windows); do
        ((window != $1)) || continue
        [[ $(xdotool getwindowname "$window") != @("Zorplet 2"|"$ABOUT_CAPTION") ]] || continue
        zs_is_viewable "$window" && return 0
    done
    return 1
}

menu_closed() {
    ! menu_open "$1"
}

outer_geometry() {
    local x y w h extents left right top bottom
    read -r x y w h <<< "$(zs_window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $extents == *=* ]] || return 1
    IFS=', ' read -r left right top bottom <<< "${extents#*= }"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
