#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, then configures and builds in build/.
# ZORPLET_BUILD_DIR and ZORPLET_BUILD_TYPE choose another folder and build type; ZORPLET_WINDOWS_BUILD, the folder of
# the Windows build (scripts/build_windows.sh), adds the tests that run its programs under Wine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wanted=()
for list in "$top/scripts/packages.txt" "$@"; do
  [ -f "$list" ] || continue
  while read -r package; do
    [ -n "$package" ] && [ "${package#\#}" = "$package" ] && wanted+=("$package")
  done < "$list"
done

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # Another install may hold the package lock for a while; wait for it rather than fail.
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  "${sudo[@]}" "${apt[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

build=$top/${ZORPLET_BUILD_DIR:-build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${ZORPLET_BUILD_TYPE:-RelWithDebInfo}" \
    ${ZORPLET_WINDOWS_BUILD:+"-DZORPLET_WINDOWS_BUILD=$ZORPLET_WINDOWS_BUILD"} >/dev/null
cmake --build "$build" -j"$(nproc)"
