#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP end the real program as a window manager's close does: its tray icon goes and it
# ends with status 0, whether the device is hidden or shown. While the message of a failed start is up, a signal
# ends the program with the failure's status 1.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"

zs_start_desktop
for signal in TERM INT HUP; do
    for view in hidden shown; do
        zs_start_program "$ZORPLET_BIN"
        zs_wait_for 10 zs_program_tray_icon > /dev/null || zs_fail "no icon of the program was embedded in the tray"
        if [[ $view == shown ]]; then
            read -r icon _ <<< "$(zs_program_tray_icon)"
            tray_double_click "$icon"
            zs_wait_for 5 device_shown || zs_fail "a double-click on the tray icon did not show the device"
        fi
        kill -"$signal" "$ZS_PROGRAM_PID"
        zs_wait_program_exit 5 || zs_fail "SIG$signal did not end the program ($view)"
        ((ZS_PROGRAM_STATUS == 0)) || zs_fail "SIG$signal ended the program ($view) with status $ZS_PROGRAM_STATUS"
        [[ -z $(zs_tray_icons) ]] || zs_fail "SIG$signal left an icon in the tray ($view): $(zs_tray_icons)"
        zs_log "SIG$signal ($view): status 0, no icon left"
    done
done

zs_copy_program
rm "$ZS_DIR/program/front/red.gif"
zs_start_program "$ZS_COPY"
zs_wait_for 10 device_shown || zs_fail "no message appeared for the missing picture"
kill -TERM "$ZS_PROGRAM_PID"
zs_wait_program_exit 5 || zs_fail "SIGTERM did not end the program while its message was up"
((ZS_PROGRAM_STATUS == 1)) || zs_fail "SIGTERM ended the failed start with status $ZS_PROGRAM_STATUS"
zs_log "SIGTERM while the message of a failed start was up: status 1"
