#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's asset folders and stored images, drawn by its own build of the generator for this machine, are
# this build's: the same files, byte for byte.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

ours=$(dirname "$ZORPLET_BIN")
windows=$ZORPLET_WINDOWS_BUILD
windows_list=$windows/host/build/assets/program_assets.txt
[[ -s $windows_list ]] || zs_fail "the Windows build's generator wrote no list of its files ($windows_list)"
diff "$ZORPLET_PROGRAM_ASSET_LIST" "$windows_list" > "$ZS_DIR/lists.diff" ||
    zs_fail "the Windows build's asset files are not this build's: $(< "$ZS_DIR/lists.diff")"
mapfile -t files < "$ZORPLET_PROGRAM_ASSET_LIST"
for file in "${files[@]}"; do
    cmp -s "$ours/$file" "$windows/$file" || zs_fail "the Windows build's $file differs from this build's"
done
for file in "$ZORPLET_STORED"/*; do
    cmp -s "$file" "$windows/stored/${file##*/}" ||
        zs_fail "the Windows build's stored ${file##*/} differs from this build's"
done
zs_log "${#files[@]} asset files and $(find "$ZORPLET_STORED" -type f | wc -l) stored images the same"
