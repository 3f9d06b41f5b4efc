#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no sound server at all, the presses of button B that beep do all their other work as usual: each reads
# the pressed and the released picture, in turn, and the program says nothing.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tray_helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/device_helpers.sh"

zs_start_x
zs_start_wm
zs_start_tray
show_device
zs_watch_opens "$ZS_DIR/program/buttons"

for ((i = 0; i < 5; i++)); do
    xdotool key Down
done
expected=$(for ((i = 0; i < 5; i++)); do printf '%s\n' yellow1.gif yellow0.gif; done)
read_all() {
    [[ $(zs_opens | sed 's|.*/||') == "$expected" ]]
}
zs_wait_for 2 read_all || zs_fail "five presses read: $(zs_opens | sed 's|.*/||' | tr '\n' ' ')"
zs_running program || zs_fail "the program ended"
[[ ! -s $ZS_DIR/program.err ]] || zs_fail "the program said: $(< "$ZS_DIR/program.err")"
