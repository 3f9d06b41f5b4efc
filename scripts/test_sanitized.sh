#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and its tests with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in
# build-asan/, without the benchmarks, and runs the unit and system tests there; any finding fails its test.
# Arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-asan

# Full stacks through Qt, which has no frame pointers: slower, but a report names the functions it went through,
# and the leak reports left out are told by name.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORPLET_BENCHMARKS=OFF -DZORPLET_SANITIZED=ON \
    > /dev/null
cmake --build "$build" -j"$(nproc)" > "$build/build.log" 2>&1 || { tail -n 60 "$build/build.log" >&2; exit 1; }
cd "$build"
ctest --output-on-failure "$@"
