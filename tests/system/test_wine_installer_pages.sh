#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer's pages as a user goes through them under Wine, with Enter on each: the branding line at the foot of
# every page is ours, the welcome page shows the generator's picture and the other pages its header picture, not
# NSIS's stock ones; the finish page says that the program lives in the notification area and offers to run it, and
# Finish starts it (its icon docks into the tray). The texts are read from Wine's trace of the texts that windows
# are given (WINEDEBUG=+win), the pictures from the screen.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_make_installer

zw_start_desktop
zw_start_wine
zs_spawn installer env WINEDEBUG=trace+win "$ZW_WINE" "$ZW_INSTALLER"
texts=$ZS_DIR/installer.err
# Whether a window of the installer was given the text TEXT (as Wine writes it: \r\n for line breaks).
shown() {
    grep -qF "set_window_text L\"$1\"" "$texts"
}
setup_window() {
    [[ -n $(zw_windows "Zorplet 2 Setup *") ]]
}
zs_wait_for 30 setup_window || zs_fail "the installer showed no window: $(tail -5 "$texts")"
window=$(zw_windows "Zorplet 2 Setup *" | head -1)
zs_wait_for 10 shown "Welcome to Zorplet 2 Setup" || zs_fail "the installer showed no welcome page"

shown "The Zorplet 2 developers" || zs_fail "the branding line is not ours"
! grep -q 'set_window_text L"Nullsoft' "$texts" || zs_fail "a page shows NSIS's branding line"

# How many pixels of the screen's box WIDTHxHEIGHT+X+Y (from the installer window's corner) have the colour RGB.
pixels_of() {
    local x y
    read -r x y _ <<< "$(zs_window_geometry "$window")"
    zs_screenshot "$ZS_DIR/screen.png"
    convert "$ZS_DIR/screen.png" -crop "$2x$3+$((x + $4))+$((y + $5))" +repage -fill black +opaque "$1" \
        -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
# Whether more than MINIMUM pixels of such a box have the colour; sets count. A page is painted a moment after its
# texts are set.
more_than() {
    local minimum=$1
    shift
    count=$(pixels_of "$@")
    ((count > minimum))
}
ground='rgb(255,246,196)' shell='rgb(214,34,44)'
# The welcome picture fills the page's left: its pale ground and its red device.
zs_wait_for 5 more_than 10000 "$ground" 160 300 0 0 ||
    zs_fail "the welcome page shows $count pixels of the welcome picture's ground, not its picture"
zs_wait_for 5 more_than 2000 "$shell" 160 300 0 0 ||
    zs_fail "the welcome page shows $count pixels of the welcome picture's device, not its picture"

press() {
    xdotool windowactivate --sync "$window" > /dev/null 2>&1
    xdotool key --window "$window" Return
    zs_wait_for 20 shown "$1" || zs_fail "Enter led to no page \"$1\""
}
press "License Agreement"
# The header's picture: the device small, at the header's left.
zs_wait_for 5 more_than 300 "$shell" 150 57 0 0 ||
    zs_fail "the license page's header shows $count pixels of the header picture's device, not its picture"
press "Install Options"
press "Choose Install Location"
press "Choose Start Menu Folder"
press "Completing Zorplet 2 Setup"
shown "Zorplet 2 has been installed on your computer.\r\n\r\nIt lives in the notification area of the taskbar: double-click its icon there to show the device, right-click it for its menu." ||
    zs_fail "the finish page does not say where the program lives: $(grep -F 'has been installed' "$texts")"
shown "&Run Zorplet 2" || zs_fail "the finish page does not offer to run the program"
zs_wait_for 5 more_than 10000 "$ground" 160 300 0 0 ||
    zs_fail "the finish page shows $count pixels of the welcome picture's ground, not its picture"

# Finish, with "Run Zorplet 2" ticked as it comes, ends the installer and starts the program.
xdotool windowactivate --sync "$window" > /dev/null 2>&1
xdotool key --window "$window" Return
zs_wait_exit installer 20 || zs_fail "Finish did not end the installer"
[[ ${ZS_STATUS[installer]} == 0 ]] || zs_fail "the installer ended with status ${ZS_STATUS[installer]}"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "Finish started no program whose icon docked: $(zs_tray_icons)"
zw_close zorplet2.exe
zs_wait_for 10 eval '! zw_running zorplet2.exe' || zs_fail "WM_CLOSE did not end the program that Finish started"
