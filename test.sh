#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, also the Windows build, and runs every test (unit, system, and the Windows build's
# under Wine); then, unless arguments choose tests for ctest, the same tests but Wine's in a sanitizer build, a
# short run of each fuzz target, and the check that two builds of the commit give the same bytes.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
ZORPLET_WINDOWS_BUILD=$top/build-win "$top/scripts/prepare.sh" "$top/tests/system/packages.txt" \
    "$top/tests/fuzz/packages.txt" "$top/scripts/windows_packages.txt"
"$top/scripts/build_windows.sh"
(cd "$top/build" && ctest --output-on-failure "$@")
(($# == 0)) || exit 0
"$top/scripts/test_sanitized.sh"
"$top/tests/fuzz/run.sh"
"$top/scripts/check_reproducible.sh"
