#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, and runs every test (unit and system); then, unless arguments choose tests
# for ctest, the same tests in a sanitizer build and a short run of each fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/prepare.sh" "$top/tests/system/packages.txt" "$top/tests/fuzz/packages.txt"
(cd "$top/build" && ctest --output-on-failure "$@")
(($# == 0)) || exit 0
"$top/scripts/test_sanitized.sh"
"$top/tests/fuzz/run.sh"
