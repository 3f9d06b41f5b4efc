#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (unit and system).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/prepare.sh" "$top/tests/system/packages.txt"
cd "$top/build"
ctest --output-on-failure "$@"
