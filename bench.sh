#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds in Release in build-bench/ (and the Windows build in build-win/) and prints every
# benchmark as a ratio to its limit.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
ZORPLET_BUILD_DIR=build-bench ZORPLET_BUILD_TYPE=Release \
    "$top/scripts/prepare.sh" "$top/tests/system/packages.txt" "$top/bench/packages.txt" \
    "$top/scripts/windows_packages.txt"
"$top/scripts/build_windows.sh"
ZORPLET_TOOLS=$top/build-bench/tests/system/tools bash "$top/bench/measure.sh" "$top/build-bench" "$top/build-win"
