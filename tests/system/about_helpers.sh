# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tests that open the About window from the program's popup menu, sourced after harness.sh and
# tray_helpers.sh, which names the window (ABOUT_CAPTION).
#
# about_window                     Prints the program's viewable About windows, one a line.
# about_shown                      Succeeds while an About window of the program is viewable.
# outer_geometry WINDOW            Prints "X Y WIDTH HEIGHT" of WINDOW with the window manager's frame; status 1
#                                  while it has no frame extents.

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

outer_geometry() {
    local x y w h extents left right top bottom
    read -r x y w h <<< "$(zs_window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $extents == *=* ]] || return 1
    IFS=', ' read -r left right top bottom <<< "${extents#*= }"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
