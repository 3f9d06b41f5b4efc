#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows build in build-win/ with MinGW-w64 (the packages of scripts/windows_packages.txt, which
# prepare.sh installs when given the list), and packages it there as zorplet2-VERSION-win64.zip and the installer
# zorplet2-VERSION-win64.exe: the same as
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release &&
#   cmake --build build-win && (cd build-win && cpack -G ZIP && cpack -G NSIS)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-win
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    > /dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G ZIP > /dev/null && cpack -G NSIS > /dev/null)
