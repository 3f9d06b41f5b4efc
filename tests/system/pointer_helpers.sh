# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Helpers of the tests of the pointer's shape over the device, sourced after harness.sh.
#
# pointer_shape                    Prints the shape the X server shows now: hand, pen (the stored cursor files), or
#                                  "other WIDTHxHEIGHT hot X,Y".
# expect_pointer SHAPE WHERE       Waits up to 2 s for the pointer to show SHAPE (hand, pen, or arrow for any other
#                                  shape); fails the test naming WHERE otherwise.

pointer_shape() {
    "$ZORPLET_TOOLS/zs_cursor_shape" "$ZORPLET_STORED/hand.cur" "$ZORPLET_STORED/pen.cur"
}

pointer__is() {
    local seen
    seen=$(pointer_shape)
    [[ $seen == "$1" || ($1 == arrow && $seen == other*) ]]
}

expect_pointer() {
    zs_wait_for 2 pointer__is "$1" || zs_fail "$2: the pointer shows $(pointer_shape), not the $1"
}
