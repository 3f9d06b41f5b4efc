#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under sway through XWayland: sway places X windows itself and carries out none of their own moves, but moves a
# window that hands it the move (_NET_WM_MOVERESIZE), following sway's own pointer. The device shows centred; sway
# leaves the request that the program makes once it shows unanswered, so every drag, the first one too, is sway's
# from the press, and moves the device by exactly the pointer's way. The place the program then tells itself, by a
# ConfigureNotify to its own window, is where the device stands.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sway_helpers.sh"

sway_start
sway_start_program "$ZORPLET_BIN"
device_placed() { [[ -n $(sway_rect "Zorplet 2") ]]; }
zs_wait_for 10 device_placed || zs_fail "the device did not show"
DEVICE=$(sway_as_user xdotool search --name '^Zorplet 2$' | head -n 1)
read -r x y w h <<< "$(sway_rect "Zorplet 2")"
[[ "$w $h" == "140 173" && $x == $(((SWAY_WIDTH - w) / 2)) && $y == $(((SWAY_HEIGHT - h) / 2)) ]] ||
    zs_fail "the device is at $x $y, ${w}x$h instead of centred"
zs_spawn notices "${SWAY_AS_USER[@]}" stdbuf -oL xev -id "$DEVICE" -event structure

# pointer_drag GX GY DX DY: presses GX,GY into the device with sway's pointer, moves it by DX,DY in 10 steps 20 ms
# apart, and releases.
pointer_drag() {
    local steps=() i
    read -r x y _ <<< "$(sway_rect "Zorplet 2")"
    for ((i = 1; i <= 10; i++)); do
        steps+=(to $((x + $1 + $3 * i / 10)) $((y + $2 + $4 * i / 10)) pause 20)
    done
    sway_pointer to $((x + $1)) $(($2 + y)) pause 50 down pause 50 "${steps[@]}" up pause 50
}

# pointer_drag leaves x and y at the device's place at its press.
pointer_drag 70 90 100 50
read -r nx ny _ <<< "$(sway_rect "Zorplet 2")"
[[ "$nx $ny" == "$((x + 100)) $((y + 50))" ]] ||
    zs_fail "the first drag by 100,50 moved the device from $x $y to $nx $ny"
pointer_drag 70 90 100 50
read -r nx ny _ <<< "$(sway_rect "Zorplet 2")"
[[ "$nx $ny" == "$((x + 100)) $((y + 50))" ]] ||
    zs_fail "a drag by 100,50 moved the device from $x $y to $nx $ny"
pointer_drag 100 60 -250 -120
read -r nx ny _ <<< "$(sway_rect "Zorplet 2")"
[[ "$nx $ny" == "$((x - 250)) $((y - 120))" ]] ||
    zs_fail "a drag by -250,-120 moved the device from $x $y to $nx $ny"
# A press and a release without a move leave it where it is.
sway_pointer to $((nx + 70)) $((ny + 90)) down pause 50 up pause 50
[[ $(sway_rect "Zorplet 2") == "$nx $ny $w $h" ]] || zs_fail "a click on the face moved the device: $(sway_rect "Zorplet 2")"

read -r ax ay _ <<< "$(sway_as_user xwininfo -id "$DEVICE" | awk '/Absolute upper-left [XY]:/ { printf "%s ", $NF }')"
[[ "$ax $ay" == "$nx $ny" ]] || zs_fail "sway shows the device at $nx $ny, XWayland has it at $ax $ay"
told() {
    [[ $(grep -A1 'ConfigureNotify event.*synthetic YES' "$ZS_DIR/notices.out" | grep -o '([-0-9]*,[-0-9]*)' |
        tail -n 1) == "($nx,$ny)" ]]
}
zs_wait_for 3 told || zs_fail "the program did not take the device's place $nx $ny back: it last told itself" \
    "$(grep -A1 'synthetic YES' "$ZS_DIR/notices.out" | grep -o '([-0-9]*,[-0-9]*)' | tail -n 1)"
zs_log "every drag moved the device by the pointer's way, to $nx $ny"
