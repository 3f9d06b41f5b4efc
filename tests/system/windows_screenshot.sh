#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# windows_screenshot.sh FILE: takes the README's screenshot of the Windows build into FILE, a PNG picture: the
# device under Wine, shown from its tray icon, over a plain desktop at 100% scale, with its popup menu in Windows'
# look opened by a right press near the face's right edge, cut to the device's outline and the menu with a margin.
# The character's frame is whichever the heartbeat shows at that moment.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_helpers.sh"

(($# == 1)) || zs_fail "usage: windows_screenshot.sh FILE"
out=$1
margin=16
program=$ZORPLET_WINDOWS_BUILD/zorplet2.exe
[[ -f $program ]] || zs_fail "the Windows build has no $program"

# The refresh target may run before any test made the run's template prefix.
[[ -f $ZORPLET_WINE_TEMPLATE/system.reg ]] || zw_make_template
zw_start_desktop
shot_plain_desktop
zw_start_wine
zw_start_program "$program"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
read -r icon _ <<< "$(zw_tray_icon)"
tray_double_click "$icon"
zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
DEVICE=$(device_window)

shot_open_menu 1
shot_take "$ZS_DIR/screen.png"

# The part of the device that its outline shows and the menu beside it, in root coordinates, make one box.
shown=$(shot_shown_box)
read -r left top right bottom <<< "$shown"
read -r x y _ <<< "$(zs_window_geometry "$DEVICE")"
read -r mx my mw mh <<< "$(zs_window_geometry "$MENU")"
left=$((x + left)) top=$((y + top)) right=$((x + right)) bottom=$((y + bottom))
((mx >= left)) || left=$mx
((my >= top)) || top=$my
((mx + mw <= right)) || right=$((mx + mw))
((my + mh <= bottom)) || bottom=$((my + mh))
box="$((right - left + 2 * margin))x$((bottom - top + 2 * margin))+$((left - margin))+$((top - margin))"
convert "$ZS_DIR/screen.png" -crop "$box" +repage "png:$out"
zs_log "the device at $x,$y with its menu at $mx,$my, ${mw}x$mh, the box $box in $out"
