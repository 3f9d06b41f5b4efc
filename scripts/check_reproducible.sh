#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the build is reproducible: clones the checkout's commit into two temporary folders of different names
# and lengths, builds each as a user would (Linux Release and its .deb, the Windows build and its zip and installer),
# the second one later, with another umask, locale and time zone, and SOURCE_DATE_EPOCH set to the commit's time
# where the first takes that time from git itself; then compares the six files that the builds ship. On a difference
# it compares the pair with diffoscope (installed for the purpose where missing) and prints its summary.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=$(git -C "$top" rev-parse HEAD)
commit_time=$(git -C "$top" log -1 --format=%ct "$commit")
[ -z "$(git -C "$top" status --porcelain --untracked-files=no)" ] ||
  echo "Checking commit ${commit:0:12}; changes not committed are left out."

# The second clone goes to another file system where there is one (a tmpfs lists a folder in another order than
# ext4 does), at a longer path.
work=$(mktemp -d)
other=$(mktemp -d -p /dev/shm 2> /dev/null || mktemp -d)
trap 'rm -rf "$work" "$other"' EXIT
first=$work/a
second=$other/second-build-of-zorplet2

# build SOURCE: clones the commit into SOURCE and builds and packages it there, in build/ and build-win/.
build() {
  local source=$1
  git clone --quiet --shared --no-checkout "$top" "$source"
  git -C "$source" checkout --quiet --detach "$commit"
  ZORPLET_BUILD_TYPE=Release "$source/scripts/prepare.sh" "$source/scripts/windows_packages.txt" > /dev/null
  (cd "$source/build" && cpack -G DEB > /dev/null)
  "$source/scripts/build_windows.sh" > /dev/null
}

# The files compared, on one line as paths below a clone.
shipped() {
  local source=$1
  (cd "$source" && echo build/zorplet2 build/zorplet_sound.so build/zorplet2_*.deb build-win/zorplet2.exe \
    build-win/zorplet2-*-win64.zip build-win/zorplet2-*-win64.exe)
}

echo "Building ${commit:0:12} in $first"
(unset SOURCE_DATE_EPOCH; umask 022; export LC_ALL=C.UTF-8 TZ=UTC0; build "$first")
echo "Building ${commit:0:12} again in $second"
(umask 002; export SOURCE_DATE_EPOCH=$commit_time LC_ALL=C TZ=CHAST-12:45; build "$second")

read -r -a files <<< "$(shipped "$first")"
differing=()
for file in "${files[@]}"; do
  if cmp -s "$first/$file" "$second/$file"; then
    echo "same:    $(cd "$first" && sha256sum "$file")"
  else
    echo "differs: $file"
    differing+=("$file")
  fi
done
echo "reproducible: $((${#files[@]} - ${#differing[@]})) passed, ${#differing[@]} failed"
[ ${#differing[@]} -gt 0 ] || exit 0

if ! command -v diffoscope > /dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends diffoscope > /dev/null
fi
for file in "${differing[@]}"; do
  echo "== diffoscope $file"
  diffoscope --text - "$first/$file" "$second/$file" | head -150 || true
done
exit 1
