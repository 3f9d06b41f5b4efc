#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's packages as cpack makes them. The portable zip holds one folder zorplet2-VERSION-win64 with the
# program, its seven asset folders, LICENSE.txt and README.txt (in Windows' line endings). The installer, run silently
# (/S) under Wine, installs the same tree into Program Files with Uninstall.exe, a Start-menu shortcut and an entry in
# the list of installed programs (name, version, publisher, the program as its icon, the web address, and as DWORDs
# its size and Windows' flags for no change and no repair), and carries the device's icon, as the uninstaller does.
# The installed program passes its own --check, and started from the shortcut docks its tray icon and ends with
# status 0 on WM_CLOSE. The uninstaller, run silently, leaves no file, folder, shortcut or
# registry key behind: only its own copy in the temporary folder, from which it ran, as NSIS's uninstallers do.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

# Wine's menu builder mirrors Start-menu shortcuts as desktop entries of the Linux user, and keeps their names in
# the registry; Windows has no such thing.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

name=zorplet2-$ZORPLET_VERSION-win64
packages=$ZS_DIR/packages
for generator in ZIP NSIS; do
    cpack -G $generator -B "$packages" --config "$ZORPLET_WINDOWS_BUILD/CPackConfig.cmake" > "$ZS_DIR/cpack.out" 2>&1 ||
        zs_fail "cpack -G $generator failed: $(< "$ZS_DIR/cpack.out")"
done
zip=$packages/$name.zip
installer=$packages/$name.exe
[[ -f $zip && -f $installer ]] || zs_fail "cpack made no $name.zip and $name.exe: $(ls "$packages")"
zs_log "$name.zip $(stat -c %s "$zip") bytes, $name.exe $(stat -c %s "$installer") bytes"

# Whether every image of the icon file ICON is in FILE byte for byte, as Windows' resources keep them.
hex() {
    od -An -v -tx1 | tr -d ' \n'
}
carries_icon() {
    local file=$1 icon=$2 contents count k size offset
    contents=$(hex < "$file")
    read -r count < <(od -An -tu2 -j 4 -N 2 "$icon")
    for ((k = 0; k < count; k++)); do
        read -r size offset < <(od -An -tu4 -j $((6 + 16 * k + 8)) -N 8 "$icon")
        [[ $contents == *"$(tail -c +$((offset + 1)) "$icon" | head -c "$size" | hex)"* ]] || return 1
    done
}
design_icon=$ZORPLET_WINDOWS_BUILD/stored/design.ico
carries_icon "$installer" "$design_icon" || zs_fail "the installer does not carry the device's icon"

# The zip: exactly the program, the documents and the asset files with their folders, below one folder.
assets=$ZORPLET_WINDOWS_BUILD/host/build/assets/program_assets.txt
{
    printf '%s\n' zorplet2.exe zorplet2.com LICENSE.txt README.txt
    cat "$assets"
    sed -n 's|/[^/]*$|/|p' "$assets"
} | sed "s|^|$name/|" | sort -u > "$ZS_DIR/expected.list"
unzip -Z1 "$zip" | sort > "$ZS_DIR/zip.list"
diff "$ZS_DIR/expected.list" "$ZS_DIR/zip.list" > "$ZS_DIR/zip.diff" ||
    zs_fail "the zip does not hold what it should (< missing, > extra): $(< "$ZS_DIR/zip.diff")"
unzip -q "$zip" -d "$ZS_DIR/zip"
unpacked=$ZS_DIR/zip/$name
for program in zorplet2.exe zorplet2.com; do
    cmp -s "$ZORPLET_WINDOWS_BUILD/$program" "$unpacked/$program" || zs_fail "the zip's $program is not the build's"
done
for document in LICENSE.txt README.txt; do
    [[ -s $unpacked/$document ]] || zs_fail "the zip's $document is empty"
    ! grep -q $'[^\r]$' "$unpacked/$document" || zs_fail "the zip's $document has lines that do not end in CR LF"
done

zw_start_desktop
zw_start_wine
drive=$WINEPREFIX/drive_c
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorplet 2'
! "$ZW_WINE" reg query "$entry" > /dev/null 2>&1 ||
    zs_fail "the prefix has the installed programs' entry before the install"
# What programs leave in the prefix, read with its server ended, when the registry is saved: the files and folders
# but the temporary ones, and the keys of the user and the machine's software keys with their values, not the times
# of their last change. Left out are the keys that Wine itself fills in as programs first use them: the audio
# devices (Windows' MMDevices, Wine's own driver keys), display and monitors (the machine's other keys).
prefix_state() {
    zw_end_wine || zs_fail "the prefix's server did not end"
    (cd "$drive" && find . -path './users/*/Temp' -prune -o -printf '%y %p\n' | sort)
    awk '/^\[/ {
             kept = (FILENAME ~ /user[.]reg$/ || index($0, "[Software\\\\") == 1) &&
                 index($0, "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\MMDevices\\\\") != 1 &&
                 index($0, "[Software\\\\Wine\\\\Drivers\\\\") != 1
         }
         kept' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d'
}
temporary_files() {
    (cd "$drive" && find users/*/Temp -mindepth 1 | sort)
}
prefix_state > "$ZS_DIR/before.state"
temporary_files > "$ZS_DIR/before.temporary"

"$ZW_WINE" "$installer" /S > "$ZS_DIR/installer.out" 2>&1 ||
    zs_fail "the installer ended with status $?: $(< "$ZS_DIR/installer.out")"
folder="C:\\Program Files\\Zorplet 2"
installed=$drive/${folder#C:\\}
installed=${installed//\\//}
[[ -d $installed ]] || zs_fail "nothing installed into $folder: $(ls "$drive/Program Files")"
diff -r -x Uninstall.exe "$unpacked" "$installed" > "$ZS_DIR/installed.diff" ||
    zs_fail "the installed folder differs from the zip's: $(< "$ZS_DIR/installed.diff")"
[[ -f $installed/Uninstall.exe ]] || zs_fail "no Uninstall.exe was installed"
carries_icon "$installed/Uninstall.exe" "$design_icon" || zs_fail "the uninstaller does not carry the device's icon"
for program in zorplet2.exe zorplet2.com; do
    carries_icon "$installed/$program" "$design_icon" || zs_fail "$program does not carry the device's icon"
done

"$ZW_WINE" reg query "$entry" > "$ZS_DIR/entry.out" 2>&1 || zs_fail "the installer made no $entry"
wanted=(
    "DisplayName=Zorplet 2"
    "DisplayVersion=$ZORPLET_VERSION"
    "Publisher=The Zorplet 2 developers"
    "DisplayIcon=$folder\\zorplet2.exe"
    "UninstallString=\"$folder\\Uninstall.exe\""
    "URLInfoAbout=https://zorplet.org/"
)
for pair in "${wanted[@]}"; do
    value=$(tr -d '\r' < "$ZS_DIR/entry.out" | sed -n "s/^ *${pair%%=*} *REG_SZ *//p")
    [[ $value == "${pair#*=}" ]] ||
        zs_fail "the installed programs' entry has ${pair%%=*} \"$value\", not \"${pair#*=}\""
done
# Windows reads these as DWORDs: the two flags as 1, the size in KiB, which is the installed folder's.
dword() {
    tr -d '\r' < "$ZS_DIR/entry.out" | sed -n "s/^ *$1 *REG_DWORD *//p"
}
for flag in NoModify NoRepair; do
    [[ $(dword $flag) == 0x1 ]] || zs_fail "the installed programs' entry has $flag as $(grep "$flag" "$ZS_DIR/entry.out")"
done
size=$(dword EstimatedSize)
[[ $size == 0x* ]] || zs_fail "the installed programs' entry has no EstimatedSize DWORD: $(< "$ZS_DIR/entry.out")"
folder_size=$(du -sk --apparent-size "$installed" | cut -f1)
((size >= folder_size * 9 / 10 && size <= folder_size * 11 / 10)) ||
    zs_fail "the installed programs' entry says $((size)) KiB, the folder holds $folder_size KiB"

# The console twin answers for the program.
"$ZW_WINE" "$folder\\zorplet2.com" --check "$folder" > "$ZS_DIR/check.out" 2>&1 ||
    zs_fail "the installed program's --check failed: $(< "$ZS_DIR/check.out")"

# Started as a user starts it, from its shortcut in the Start menu of all users; start /wait ends with its status.
shortcut="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Zorplet 2\\Zorplet 2.lnk"
zw_start_program start /wait "$shortcut"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "the installed program docked no icon into trayer: $(zs_tray_icons)"
zs_log "icon docked $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after the shortcut was started"
read -r _ _ _ w h <<< "$(zw_tray_icon)"
((w >= 16 && w <= 24 && h >= 16 && h <= 24)) || zs_fail "the icon is ${w}x$h, not a tray icon's size"
zw_close zorplet2.exe
zs_wait_program_exit 10 || zs_fail "WM_CLOSE did not end the installed program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the installed program ended with status $ZS_PROGRAM_STATUS"

# The uninstaller copies itself into the temporary folder, starts the copy and ends; the copy removes the rest.
"$ZW_WINE" "$folder\\Uninstall.exe" /S > "$ZS_DIR/uninstaller.out" 2>&1 ||
    zs_fail "the uninstaller ended with status $?: $(< "$ZS_DIR/uninstaller.out")"
uninstalled() {
    [[ ! -e $installed ]] && ! zw_running Un.exe
}
zs_wait_for 20 uninstalled || zs_fail "the uninstaller left $folder: $(ls -R "$installed")"
prefix_state > "$ZS_DIR/after.state"
diff "$ZS_DIR/before.state" "$ZS_DIR/after.state" > "$ZS_DIR/state.diff" ||
    zs_fail "the uninstaller left behind (> kept, < removed): $(< "$ZS_DIR/state.diff")"
# Its copy in the temporary folder is left for Windows to delete at its next start.
pending=$(grep '^"PendingFileRenameOperations"=' "$WINEPREFIX/system.reg" || true)
while read -r file; do
    [[ -n $file ]] || continue
    # The registry file doubles each backslash.
    escaped=C:/$file
    [[ $pending == *"${escaped//\//\\\\}"* ]] ||
        zs_fail "the uninstaller left C:\\${file//\//\\}, and Windows is not told to delete it: $pending"
done < <(comm -13 "$ZS_DIR/before.temporary" <(temporary_files))
