# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# An xfce4-panel of the run's own, sourced after harness.sh; start X and the session bus first (zs_start_x,
# zs_start_bus). Its configuration is written beforehand, so that no first-run dialog asks for one: one panel along
# the top of the screen with only the notification area plugin, which hosts StatusNotifier items and XEmbed icons.
#
# xfce_start_panel [ICON_SIZE]     Starts xfconfd and xfce4-panel, as xfconfd and panel; returns once the panel's
#                                  StatusNotifierWatcher is on the bus and its window shows. XFCE_PANEL is that window.
#                                  ICON_SIZE is the notification area's icon size setting, its own unless given.
# xfce_panel_windows               Prints the viewable windows of the panel and its plugins' processes but the panel
#                                  itself: its open menus.

xfce__watcher_ready() {
    zs_running panel || zs_fail "xfce4-panel ended: $(tail -n 5 "$ZS_DIR/panel.err")"
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
        org.kde.StatusNotifierWatcher 2> /dev/null | grep -q true || return 1
    XFCE_PANEL=$(xdotool search --onlyvisible --pid "${ZS_PID[panel]}" 2> /dev/null | head -n 1)
    [[ -n $XFCE_PANEL ]]
}

xfce__settings_ready() {
    zs_running xfconfd || zs_fail "xfconfd ended: $(tail -n 5 "$ZS_DIR/xfconfd.err")"
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
        org.xfce.Xfconf 2> /dev/null | grep -q true
}

xfce_start_panel() {
    local config=$HOME/.config/xfce4/xfconf/xfce-perchannel-xml icon_size=""
    [[ -z ${1:-} ]] || icon_size="<property name=\"icon-size\" type=\"int\" value=\"$1\"/>"
    mkdir -p "$config"
    cat > "$config/xfce4-panel.xml" << EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">$icon_size</property>
  </property>
</channel>
EOF
    # Started here rather than by the bus, so that it is stopped with the rest.
    local xfconfd
    xfconfd=$(echo /usr/lib/*/xfce4/xfconf/xfconfd)
    zs_spawn xfconfd "$xfconfd"
    zs_wait_for 10 xfce__settings_ready || zs_fail "xfconfd did not take its name on the bus"
    zs_spawn panel env NO_AT_BRIDGE=1 xfce4-panel --disable-wm-check
    zs_wait_for 20 xfce__watcher_ready || zs_fail "xfce4-panel showed no StatusNotifierWatcher and window"
    zs_log "xfce4-panel window $XFCE_PANEL"
}

# The notification area runs in a process of its own, a child of the panel's.
xfce_panel_windows() {
    local pid window
    for pid in "${ZS_PID[panel]}" $(cat "/proc/${ZS_PID[panel]}"/task/*/children 2> /dev/null); do
        for window in $(xdotool search --onlyvisible --pid "$pid" 2> /dev/null); do
            ((window != XFCE_PANEL)) && echo "$window"
        done
    done
    return 0
}
