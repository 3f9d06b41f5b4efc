#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A picture missing at a press of the shown device, on a StatusNotifier tray: after "Blac&k and Red" a press of
# button B, whose pressed picture is gone, gives the message naming the file in front of the topmost device, and once
# it is closed the program ends with status 1, its item gone from the tray and its icon folder from the disk.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"

zs_start_x
zs_start_wm
zs_start_bus
zs_start_sni_panel
zs_copy_program
rm "$ZS_DIR/program/buttons/white1.gif"
zs_start_program "$ZS_COPY"

# The program's icon folders.
icon_folders() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'zorplet2-tray-*'; }
zs_wait_for 10 zs_sni_item_of "$ZS_PROGRAM_PID" > /dev/null ||
    zs_fail "the program's item did not register: $(zs_sni_items)"
read -r service item_path <<< "$(zs_sni_item_of "$ZS_PROGRAM_PID")"
[[ -n $(icon_folders) ]] || zs_fail "the item has no icon folder in $XDG_RUNTIME_DIR"
menu_path=$(gdbus call --session -d "$service" -o "$item_path" -m org.freedesktop.DBus.Properties.Get \
    org.kde.StatusNotifierItem Menu | grep -o "'/[^']*'" | tr -d "'")

dbus-send --session --type=method_call --dest="$service" "$item_path" org.kde.StatusNotifierItem.Activate \
    int32:0 int32:0
zs_wait_for 5 device_shown || zs_fail "an activation of the item did not show the device"
DEVICE=$(device_window)
read -r DEVICE_X DEVICE_Y _ <<< "$(zs_window_geometry "$DEVICE")"
above || zs_fail "the device is not topmost"
# "Blac&k and Red", the eighth item of the exported menu.
gdbus call --session -d "$service" -o "$menu_path" -m com.canonical.dbusmenu.Event -- 8 clicked '<0>' 0 > /dev/null
white_buttons() { zs_screenshot "$ZS_DIR/screen.png" && device_shows buttons/white0.gif 62 142; }
zs_wait_for 5 white_buttons || zs_fail "\"Blac&k and Red\" did not give white buttons"
# Button B, whose pressed picture is the missing one.
xdotool mousemove --sync $((DEVICE_X + 70)) $((DEVICE_Y + 150)) click 1

fatal_message_in_front
xdotool windowactivate --sync "$MESSAGE" key Return
zs_wait_program_exit 10 || zs_fail "the program did not end once the message was closed"
((ZS_PROGRAM_STATUS == 1)) || zs_fail "the program ended with status $ZS_PROGRAM_STATUS"
grep -qF "Cannot load the picture \"$ZS_DIR/program/buttons/white1.gif\"" "$ZS_DIR/program.err" ||
    zs_fail "the error does not name the file: $(tail -n 1 "$ZS_DIR/program.err")"
[[ -z $(icon_folders) ]] || zs_fail "the ended program left its icon folder: $(icon_folders)"
zs_wait_for 5 eval '[[ -z $(zs_sni_items) ]]' || zs_fail "the ended program's item stayed: $(zs_sni_items)"
