#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a StatusNotifier tray (lxqt-panel with its statusnotifier plugin alone, on a session bus of the run's own). The
# program starts with no tray at all and shows the device itself; the panel starts 3 s later and the program's item
# registers with its watcher within 2 s. The item's icon alternates in the panel and its tooltip title is the tray
# tip; the menu it exports holds the popup's items as they are at that moment; a click on its Hide item hides the
# device, two activations show it, and a right click on the icon in the panel opens that menu there, whose Hide works
# too. Killed and started again, the panel gets the item again; a second program, started while the panel runs,
# registers at once and keeps its device hidden.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

zs_start_x
zs_start_wm
zs_start_bus
zs_start_program "$ZORPLET_BIN"
zs_wait_for 5 device_shown || zs_fail "with no tray at all the device did not show itself"

registered() { zs_sni_item_of "$ZS_PROGRAM_PID" > /dev/null; }

# The panel starts 3 s after the program.
wait_ms=$((ZS_PROGRAM_START_MS + 3000 - $(zs_now_ms)))
((wait_ms <= 0)) || sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
zs_start_sni_panel
zs_wait_for 2 registered || zs_fail "the item did not register within 2 s of the watcher appearing"
zs_log "item registered $(($(zs_now_ms) - ZS_WATCHER_MS)) ms after the watcher appeared"
read -r SERVICE ITEM_PATH <<< "$(zs_sni_item_of "$ZS_PROGRAM_PID")"

item_property() {
    gdbus call --session -d "$SERVICE" -o "$ITEM_PATH" -m org.freedesktop.DBus.Properties.Get \
        org.kde.StatusNotifierItem "$1"
}
[[ $(item_property ToolTip) == "(<('', @a(iiay) [], 'Pulsating egg', '')>,)" ]] ||
    zs_fail "the item's tooltip is $(item_property ToolTip)"
MENU_PATH=$(item_property Menu | grep -o "'/[^']*'" | tr -d "'")
[[ -n $MENU_PATH ]] || zs_fail "the item names no menu: $(item_property Menu)"

# The panel's picture of the icon: the panel's window, trimmed to what differs from its background.
PANEL=$(xdotool search --onlyvisible --pid "${ZS_PID[panel]}" | head -n 1)
[[ -n $PANEL ]] || zs_fail "the panel shows no window"
tray_icon_alternates "$PANEL" || zs_fail "the icon in the panel did not alternate between two pictures"

menu_layout() { "$ZORPLET_TOOLS/zs_dbusmenu_layout" "$SERVICE" "$MENU_PATH"; }
# The popup's items while the device shows the front in red, sound and topmost on.
expected_layout="0 children-display=submenu
  1 label=_Hide
  2 type=separator
  3 label=Always On _Top toggle-state=1 toggle-type=checkmark
  4 label=_Sound toggle-state=1 toggle-type=checkmark
  5 label=_Back
  6 children-display=submenu label=C_olor
    7 label=_Red toggle-state=1 toggle-type=checkmark
    8 label=Blac_k and Red toggle-state=0 toggle-type=checkmark
    9 label=_Navy Blue toggle-state=0 toggle-type=checkmark
    10 label=_Silver toggle-state=0 toggle-type=checkmark
    11 label=_White toggle-state=0 toggle-type=checkmark
    12 label=_Black toggle-state=0 toggle-type=checkmark
  13 label=_About...
  14 type=separator
  15 label=_Close"
layout=$(menu_layout)
[[ $layout == "$expected_layout" ]] || zs_fail "the exported menu differs from the popup's:"$'\n'"$layout"

gdbus call --session -d "$SERVICE" -o "$MENU_PATH" -m com.canonical.dbusmenu.Event -- 1 clicked '<0>' 0 > /dev/null
zs_wait_for 5 eval '! device_shown' || zs_fail "a click on the exported Hide item did not hide the device"
[[ $(menu_layout | sed -n 2p) == "  1 label=_Show" ]] || zs_fail "the first item does not read Show once hidden"

activate() {
    dbus-send --session --type=method_call --dest="$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem.Activate \
        int32:0 int32:0
}
activate
activate
zs_wait_for 5 device_shown || zs_fail "two activations did not show the device"

# A right click on the icon opens the panel's own menu, read from the program; its Hide runs the program's handler.
zs_screenshot "$ZS_DIR/panel.png" "$PANEL"
read -r iw ih ix iy <<< "$(convert "$ZS_DIR/panel.png" -trim -format '%w %h %X %Y' info:)"
read -r px py _ <<< "$(zs_window_geometry "$PANEL")"
xdotool mousemove --sync $((px + ${ix#+} + iw / 2)) $((py + ${iy#+} + ih / 2)) click 3
panel_menu() { [[ $(xdotool search --onlyvisible --pid "${ZS_PID[panel]}" | wc -l) -gt 1 ]]; }
zs_wait_for 5 panel_menu || zs_fail "a right click on the icon opened no menu in the panel"
xdotool key h
zs_wait_for 5 eval '! device_shown' || zs_fail "Hide from the panel's menu did not hide the device"

zs_stop panel
zs_start_sni_panel
zs_wait_for 5 registered || zs_fail "the item did not register with the restarted panel"
zs_log "item registered again $(($(zs_now_ms) - ZS_WATCHER_MS)) ms after the restarted watcher appeared"

zs_spawn second env QT_QPA_PLATFORM=xcb "$ZORPLET_BIN"
second_registered() { zs_sni_item_of "${ZS_PID[second]}" > /dev/null; }
zs_wait_for 5 second_registered || zs_fail "a program started while the panel runs did not register"
second_shown() {
    local window
    for window in $(xdotool search --pid "${ZS_PID[second]}" --name '^Zorplet 2$' 2> /dev/null); do
        zs_is_viewable "$window" && return 0
    done
    return 1
}
! second_shown || zs_fail "the device of a program started with a tray showed itself"
