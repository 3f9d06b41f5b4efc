# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Reading a menu as a tray host draws it, from a screenshot, sourced after harness.sh: its lines of text, which of
# them carry a mark, and in which of them two pictures of it differ. Lines are counted from 1, top to bottom.
#
# menu_read PICTURE X Y WIDTH HEIGHT   Takes the menu in that box of PICTURE: MENU_BOX is the box, MENU_LINES its
#                                      lines of text, "FIRST LAST LEFT" each (see tools/text_lines.cpp).
# menu_line_count                      Prints how many lines of text the menu has.
# menu_line_middle N                   Prints "X Y", the middle of line N in the picture's coordinates.
# menu_captions                        Prints the column where the captions start: MENU_CAPTIONS if set, else where
#                                      most lines start (for a menu whose lines all carry a mark, take it from another).
# menu_marked_lines                    Prints the numbers of the lines that carry a mark (or a box for one): their ink
#                                      starts left of the captions. "2 3 " for lines 2 and 3.
# menu_mark N PICTURE                  Prints a checksum of what line N of the menu shows left of the captions (its
#                                      mark, or box, or nothing) in PICTURE, to tell whether two marks look alike.
# menu_changed_lines BEFORE AFTER      Prints the numbers of the lines in which the pictures BEFORE and AFTER differ
#                                      within MENU_BOX, and "outside" for a change between lines.
# menu_sound_line_changes              With the test's own open_menu NAME, changed_lines NAME NAME, click_line N and
#                                      menu_gone: opens the menu as "shown" and fails unless only its first line
#                                      changed since "hidden"; chooses Sound (line 3), opens the menu as "quiet" and
#                                      fails unless only Sound's line changed.

MENU_BOX="0 0 0 0"
MENU_LINES=

menu_read() {
    MENU_BOX="$2 $3 $4 $5"
    MENU_LINES=$("$ZORPLET_TOOLS/zs_text_lines" "$@")
}

menu_line_count() {
    [[ -n $MENU_LINES ]] || { echo 0 && return 0; }
    wc -l <<< "$MENU_LINES"
}

menu_line_middle() {
    local x y w first last
    read -r x y w _ <<< "$MENU_BOX"
    read -r first last _ <<< "$(sed -n "$1p" <<< "$MENU_LINES")"
    echo "$((x + w / 2)) $((y + (first + last) / 2))"
}

menu_captions() {
    if [[ -n ${MENU_CAPTIONS:-} ]]; then
        echo "$MENU_CAPTIONS"
    else
        awk '{ print $3 }' <<< "$MENU_LINES" | sort -n | uniq -c | sort -rn | awk 'NR == 1 { print $2 }'
    fi
}

menu_marked_lines() {
    awk -v captions="$(menu_captions)" '$3 < captions - 8 { printf "%d ", NR }' <<< "$MENU_LINES"
}

# As tall as the lowest line, from its top: a caption's descenders make some lines taller than others.
menu_mark() {
    local x y first height
    read -r x y _ <<< "$MENU_BOX"
    read -r first _ <<< "$(sed -n "$1p" <<< "$MENU_LINES")"
    height=$(awk 'NR == 1 || $2 - $1 + 1 < height { height = $2 - $1 + 1 } END { print height }' <<< "$MENU_LINES")
    convert "$2" -crop "$(($(menu_captions) - 8))x$height+$x+$((y + first))" +repage rgba:- | md5sum | cut -d ' ' -f 1
}

menu_changed_lines() {
    local row runs first last line
    # shellcheck disable=SC2086  # MENU_BOX is four words.
    while read -r row runs; do
        [[ -n $runs ]] || continue
        line=0
        while read -r first last _; do
            line=$((line + 1))
            ((row >= first - 4 && row <= last + 4)) && echo "$line" && continue 2
        done <<< "$MENU_LINES"
        echo "outside"
    done < <("$ZORPLET_TOOLS/zs_changed_rows" "$1" "$2" $MENU_BOX) | sort -un | tr '\n' ' '
}

menu_sound_line_changes() {
    open_menu shown
    [[ $(changed_lines hidden shown) == "1 " ]] ||
        zs_fail "once the device shows, the menu changed in lines $(changed_lines hidden shown)instead of its first"
    click_line 3
    zs_wait_for 5 menu_gone || zs_fail "choosing Sound did not close the menu"
    open_menu quiet
    [[ $(changed_lines shown quiet) == "3 " ]] ||
        zs_fail "with sound off, the menu changed in lines $(changed_lines shown quiet)instead of Sound's"
}
