#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and the uninstaller, run silently under Wine while the installed program runs: each closes it as
# Windows asks a program to close (WM_CLOSE to its window, so it takes its tray icon away and ends with status 0)
# before it replaces or removes the program's files, and leaves another copy of the program, started from another
# folder, running. A program that does not close (here a stopped process) makes them fail with a non-zero status,
# having replaced or removed nothing.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_make_installer

zw_start_desktop
zw_start_wine
folder="C:\\Program Files\\Zorplet 2"
installed="$WINEPREFIX/drive_c/Program Files/Zorplet 2"
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorplet 2'
"$ZW_WINE" "$ZW_INSTALLER" /S > "$ZS_DIR/install.out" 2>&1 || zs_fail "the first install ended with status $?"

# The copy of the zip, in a folder of its own, runs all along and is never closed.
zw_copy_program
zs_spawn other "$ZW_WINE" "$ZS_COPY"
icons() {
    [[ $(zw_tray_icons | grep -c .) == "$1" ]]
}
zs_wait_for 20 icons 1 || zs_fail "the zip's copy docked no icon: $(zs_tray_icons)"

# Starts the installed program, marks its file as an old one (a date that no build gives it), and waits for both
# icons.
start_installed() {
    touch -d 2000-01-01 "$installed/zorplet2.exe"
    zw_start_program "$folder\\zorplet2.exe"
    zs_wait_for 20 icons 2 || zs_fail "the installed program docked no icon: $(zs_tray_icons)"
}
# Whether the installed program was closed: it ended with status 0, its icon went and the zip's copy runs on.
closed_by() {
    zs_wait_program_exit 10 || zs_fail "the $1 left the installed program running"
    ((ZS_PROGRAM_STATUS == 0)) || zs_fail "the installed program, closed by the $1, ended with status $ZS_PROGRAM_STATUS"
    icons 1 || zs_fail "the installed program's icon is still in the tray after the $1 closed it: $(zs_tray_icons)"
    zs_running other || zs_fail "the $1 closed the zip's copy too"
}
old_program() {
    [[ $(stat -c %Y "$installed/zorplet2.exe") == "$(date -d 2000-01-01 +%s)" ]]
}

start_installed
"$ZW_WINE" "$ZW_INSTALLER" /S > "$ZS_DIR/reinstall.out" 2>&1 || zs_fail "the reinstall ended with status $?"
closed_by installer
! old_program || zs_fail "the reinstall did not replace the running program's file"
cmp -s "$ZORPLET_WINDOWS_BUILD/zorplet2.exe" "$installed/zorplet2.exe" ||
    zs_fail "the reinstalled zorplet2.exe is not the build's"

# A program that does not answer: the installer and the uninstaller give up with a failure, and the program and its
# entry are left whole. The uninstaller runs in place (_?=, which must stand unquoted at the end of its command line,
# as a batch file passes it), so that its status is its own and not that of the copy it otherwise starts.
start_installed
kill -STOP "$ZS_PROGRAM_PID"
if "$ZW_WINE" "$ZW_INSTALLER" /S > "$ZS_DIR/refused.out" 2>&1; then
    zs_fail "the installer reported success while the program it could not close ran"
fi
old_program || zs_fail "the installer replaced the program that it could not close"
printf '"%s\\Uninstall.exe" /S _?=%s\r\n' "$folder" "$folder" > "$ZS_DIR/uninstall.bat"
if "$ZW_WINE" cmd /c "$ZS_DIR/uninstall.bat" > "$ZS_DIR/unrefused.out" 2>&1; then
    zs_fail "the uninstaller reported success while the program it could not close ran"
fi
[[ -f $installed/zorplet2.exe && -f $installed/front/red.gif ]] ||
    zs_fail "the uninstaller removed files of the program that it could not close: $(ls "$installed")"
"$ZW_WINE" reg query "$entry" > /dev/null 2>&1 || zs_fail "the uninstaller removed the entry of a program it could not close"
kill -CONT "$ZS_PROGRAM_PID"
"$ZW_WINE" "$folder\\Uninstall.exe" /S > "$ZS_DIR/uninstall.out" 2>&1 || zs_fail "the uninstall ended with status $?"
closed_by uninstaller
uninstalled() {
    [[ ! -e $installed ]] && ! zw_running Un.exe
}
zs_wait_for 20 uninstalled || zs_fail "the uninstaller left $folder behind: $(ls -R "$installed")"
! "$ZW_WINE" reg query "$entry" > /dev/null 2>&1 || zs_fail "the uninstaller left the installed programs' entry"
