#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's errors under Wine: a broken picture at start gives its message box naming the file, and the
# program ends with status 1 once it is closed; --check on a folder with that picture reports it and fails, and
# on a whole folder passes, with the Linux build's statuses. A picture missing at a press of the shown device, with
# a second copy running: the message stands in front of the topmost device, a click on its OK button closes it, and
# the icon left in the tray is the live copy's.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

[[ -f $ZORPLET_WINDOWS_BUILD/zorplet2.exe ]] || zs_fail "the Windows build has no zorplet2.exe"
zw_copy_program
copy=$ZS_DIR/program

zw_start_desktop
zw_start_wine

"$ZW_WINE" "$copy/zorplet2.exe" --check > "$ZS_DIR/check.out" 2>&1 ||
    zs_fail "--check of the whole folder failed: $(< "$ZS_DIR/check.out")"

# A GIF cut short in the middle of its image.
head -c 300 "$ZORPLET_WINDOWS_BUILD/front/red.gif" > "$copy/front/red.gif"
status=0
"$ZW_WINE" "$copy/zorplet2.exe" --check > "$ZS_DIR/check.out" 2>&1 || status=$?
((status == 1)) || zs_fail "--check of the broken folder ended with status $status: $(< "$ZS_DIR/check.out")"
grep -q 'red.gif' "$ZS_DIR/check.out" || zs_fail "--check does not name the broken picture: $(< "$ZS_DIR/check.out")"
zs_log "--check: $(tr '\n' ' ' < "$ZS_DIR/check.out")"

zw_start_program "$copy/zorplet2.exe"
message_shown() {
    MESSAGE=$(zw_windows "Zorplet 2")
    [[ -n $MESSAGE && $MESSAGE != *$'\n'* ]]
}
zs_wait_for 20 message_shown || zs_fail "no message appeared"
zs_screenshot "$ZS_DIR/message.png"
xdotool windowactivate --sync "$MESSAGE" key Return
zs_wait_program_exit 10 || zs_fail "the program did not end once the message was closed"
((ZS_PROGRAM_STATUS == 1)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
grep -qF "Cannot load the picture \"" "$ZS_DIR/program.err" && grep -qF 'red.gif' "$ZS_DIR/program.err" ||
    zs_fail "the error does not name the file: $(tail -n 3 "$ZS_DIR/program.err")"

cp "$ZORPLET_WINDOWS_BUILD/front/red.gif" "$copy/front/red.gif"
rm "$copy/buttons/white1.gif"
zs_spawn live "$ZW_WINE" "$ZORPLET_WINDOWS_BUILD/zorplet2.exe"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the live copy docked into trayer: $(zs_tray_icons)"
read -r live_icon _ <<< "$(zw_tray_icon)"
# The broken copy's icon: the prefix's other one.
broken_icon() {
    local line
    while read -r line; do
        [[ -n $line && ${line%% *} != "$live_icon" ]] && echo "$line" && return 0
    done <<< "$(zw_tray_icons)"
    return 1
}
zw_start_program "$copy/zorplet2.exe"
zs_wait_for 20 broken_icon > /dev/null || zs_fail "no icon of the second copy docked into trayer: $(zw_tray_icons)"
read -r icon _ <<< "$(broken_icon)"
DEVICE_ASSETS=$ZORPLET_WINDOWS_BUILD
show_device_from_tray "$icon"
face_menu_choose o k
device_shows buttons/white0.gif 62 142 || zs_fail "\"Blac&k and Red\" did not give white buttons"
# Button B, whose pressed picture is the missing one.
xdotool mousemove --sync $((DEVICE_X + 70)) $((DEVICE_Y + 150)) click 1
fatal_message_in_front
# The OK button, alone at the middle of the box's bottom.
read -r x y w h <<< "$(zs_window_geometry "$MESSAGE")"
xdotool mousemove --sync $((x + w / 2)) $((y + h - 22)) click 1
zs_wait_program_exit 10 || zs_fail "a click on the message's OK button did not close it"
((ZS_PROGRAM_STATUS == 1)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
grep -qF 'white1.gif' "$ZS_DIR/program.err" ||
    zs_fail "the error does not name the file: $(tail -n 3 "$ZS_DIR/program.err")"
live_icon_alone() {
    [[ $(zw_tray_icons) == "$live_icon "* && $(zw_tray_icons) != *$'\n'* ]]
}
zs_wait_for 5 live_icon_alone ||
    zs_fail "the ended copy's icon stayed in the tray beside the live one: $(zw_tray_icons)"
