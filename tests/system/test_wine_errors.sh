#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's errors under Wine: a broken picture at start gives its message box naming the file, and the
# program ends with status 1 once it is closed; --check on a folder with that picture reports it and fails, and
# on a whole folder passes, with the Linux build's statuses.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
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
