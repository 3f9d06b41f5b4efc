#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The icon theme folder of a StatusNotifier item goes with the program however it ends: when its X server goes
# away under it (Qt's own end, status 1), the folder goes too; a copy killed outright leaves its folder, which the
# next start sweeps away, as it does the folder of a copy whose process id another process has now. Folders that are
# not plainly a dead copy's stay: one of a copy that runs, one that a process that runs has just made, before its
# lock, and a link of that name.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

name=$(basename "$ZORPLET_BIN")
# The program's theme folders now, one a line.
folders() { compgen -G "$XDG_RUNTIME_DIR/$name-tray-*" || true; }
# The folder of process $1, once it has made it.
folder_of() { compgen -G "$XDG_RUNTIME_DIR/$name-tray-$1-*"; }

# X and the panel, on the one bus of the run.
start_session() {
    zs_start_x
    zs_start_sni_panel
}

zs_start_bus
start_session
zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 folder_of "$ZS_PROGRAM_PID" > /dev/null || zs_fail "the program made no theme folder on the tray"

zs_stop xvfb
zs_wait_program_exit 10 || zs_fail "the program did not end when its X server went away"
((ZS_PROGRAM_STATUS == 1)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS when its X server went away"
grep -q "X11 connection broke" "$ZS_DIR/program.err" || zs_fail "the program did not say its X server went away"
[[ -z $(folders) ]] || zs_fail "the X server's end left the theme folder: $(folders)"
zs_wait_exit panel 10 || zs_stop panel

# A link of a folder's name, which a start leaves alone, and the folder of a copy whose process id another process
# has now (this shell), its lock free, last changed a minute ago.
mkdir -m 700 "$ZS_DIR/kept"
touch "$ZS_DIR/kept/picture.png"
ln -s "$ZS_DIR/kept" "$XDG_RUNTIME_DIR/$name-tray-1-link"
reused=$XDG_RUNTIME_DIR/$name-tray-$$-reused
mkdir -m 700 "$reused"
touch "$reused/.lock"
touch -d "1 minute ago" "$reused"

start_session
zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 folder_of "$ZS_PROGRAM_PID" > /dev/null || zs_fail "the program made no theme folder on the tray"
killed=$(folder_of "$ZS_PROGRAM_PID")
kill -KILL "$ZS_PROGRAM_PID"
zs_wait_program_exit 5 || zs_fail "SIGKILL did not end the program"
[[ -d $killed ]] || zs_fail "the killed copy's folder is gone before any start"

zs_start_program "$ZORPLET_BIN"
zs_wait_for 10 folder_of "$ZS_PROGRAM_PID" > /dev/null || zs_fail "the program made no theme folder on the tray"
running=$(folder_of "$ZS_PROGRAM_PID")
[[ ! -e $killed ]] || zs_fail "the start left the killed copy's folder $killed"
[[ ! -e $reused ]] || zs_fail "the start left the folder of a copy whose process id another process has now"
# A second copy beside the first one, while a process that runs has just made its folder and not yet its lock.
made=$XDG_RUNTIME_DIR/$name-tray-$$-made
mkdir -m 700 "$made"
zs_spawn second env QT_QPA_PLATFORM=xcb "$ZORPLET_BIN"
zs_wait_for 10 folder_of "${ZS_PID[second]}" > /dev/null || zs_fail "the second copy made no theme folder on the tray"
[[ -d $running ]] || zs_fail "the second copy's start took the folder of the copy that runs"
[[ -d $made ]] || zs_fail "a start took the folder that a process that runs has just made"
[[ -L $XDG_RUNTIME_DIR/$name-tray-1-link && -e $ZS_DIR/kept/picture.png ]] ||
    zs_fail "a start followed a link of a folder's name"
zs_stop second
zs_stop_program
left=$(folders | grep -v -e "-tray-$$-made$" -e "-tray-1-link$" || true)
[[ -z $left ]] || zs_fail "the ends left folders: $left"
