#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program and its sound module need no media framework: ldd lists neither Qt Multimedia nor FFmpeg's nor
# GStreamer's libraries for either, while it lists the ones each is built on.
set -euo pipefail
module=$(dirname "$ZORPLET_BIN")/zorplet_sound.so
media='libQt6Multimedia|libavcodec|libavformat|libavutil|libswscale|libswresample|libgst'

check() {
    local file=$1 needed=$2 libraries
    libraries=$(ldd "$file")
    grep -q "$needed" <<< "$libraries" || { echo "FAIL: ldd does not list $needed for $file" >&2; exit 1; }
    if grep -E "$media" <<< "$libraries"; then
        echo "FAIL: $file needs a media framework" >&2
        exit 1
    fi
}

check "$ZORPLET_BIN" libQt6Widgets
check "$module" libpulse.so
check "$module" libsndfile
