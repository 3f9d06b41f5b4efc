#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed tree: `cmake --install` into a DESTDIR, under the strictest umask, gives folders and the program
# 0755, every other file 0644, the program with its sound module and asset folders in one folder, and a relative
# link to it on the PATH. Started through that link from another folder, as a user other than the builder, the
# program puts its icon in the tray, shows the device on a double-click, gives its window the class that the
# desktop entry names, and ends with status 0 from "&Close".
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

# The other user reaches the installed tree and a home of its own through the run's folder.
chmod 755 "$ZS_DIR"
root=$ZS_DIR/root
prefix=/usr
mkdir -m 755 "$root"
(umask 077 && DESTDIR=$root cmake --install "$ZORPLET_BUILD_DIR" --prefix "$prefix" > "$ZS_DIR/install.out") ||
    zs_fail "cmake --install failed: $(cat "$ZS_DIR/install.out")"

command=$root$prefix/bin/zorplet2
[[ -L $command ]] || zs_fail "$prefix/bin/zorplet2 is not a link"
link=$(readlink "$command")
[[ $link != /* ]] || zs_fail "the link on the PATH is absolute: $link"
program=$(realpath "$command")
[[ $program == "$root$prefix/"* && -f $program ]] || zs_fail "the link on the PATH leads to $program"
private=$(dirname "$program")

bad_modes=$(find "$root" -mindepth 1 \( \( -type d -not -perm 755 \) -o \( -type f -path "$program" -not -perm 755 \) \
    -o \( -type f -not -path "$program" -not -perm 644 \) -o \( -type l -not -path "$command" \) \
    -o -not \( -type d -o -type f -o -type l \) \) -printf '%M %P\n')
[[ -z $bad_modes ]] || zs_fail "installed with the wrong modes: $bad_modes"

# The program's folder holds the sound module and the build's seven asset folders, file for file.
built=$(dirname "$ZORPLET_BIN")
folders=(front back buttons images chars icons sounds)
[[ -f $private/zorplet_sound.so ]] || zs_fail "no sound module beside the installed program"
[[ $(cd "$built" && find "${folders[@]}" -type f | sort) == $(cd "$private" && find "${folders[@]}" -type f | sort) ]] ||
    zs_fail "the installed asset folders differ from the build's: $(cd "$private" && find "${folders[@]}" | tr '\n' ' ')"
for file in $(cd "$built" && find "${folders[@]}" -type f); do
    cmp -s "$built/$file" "$private/$file" || zs_fail "installed $file differs from the build's"
done
entry=$root$prefix/share/applications/$ZORPLET_APP_ID.desktop
[[ -f $entry ]] || zs_fail "no desktop entry $prefix/share/applications/$ZORPLET_APP_ID.desktop"
zs_log "installed $(find "$root" -type f | wc -l) files below $prefix, program in ${private#"$root"}"

user=nobody
home=$ZS_DIR/home-of-$user
mkdir -m 700 "$home" "$home/run"
chown -R "$user:" "$home"
zs_start_x
zs_start_wm
zs_start_tray

cd "$home"
zs_start_program setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --pdeathsig KILL -- \
    env HOME="$home" XDG_RUNTIME_DIR="$home/run" "$command"

zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "the installed program put no icon in the tray"
[[ $(stat -c %U "/proc/$ZS_PROGRAM_PID") == "$user" ]] || zs_fail "the program does not run as $user"
read -r icon _ <<< "$(zs_program_tray_icon)"
tray_double_click "$icon"
zs_wait_for 5 device_shown || zs_fail "a double-click on the icon did not show the device"

window=$(zs_program_windows "Zorplet 2" | head -n 1)
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $class && $class == "$wanted" ]] || zs_fail "the window's class is \"$class\", the desktop entry names \"$wanted\""
zs_log "device shown as $user, window class $class"

tray_menu_choose "$icon" c
zs_wait_program_exit 5 || zs_fail "choosing \"&Close\" did not end the installed program"
((ZS_PROGRAM_STATUS == 0)) || zs_fail "the installed program ended with status $ZS_PROGRAM_STATUS"
