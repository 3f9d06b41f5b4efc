#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package that cpack makes of the build: zorplet2_VERSION_ARCH.deb, whose control fields name the
# package, the project's version, this machine's architecture and the libraries that dpkg-shlibdeps found; it holds
# the tree that `cmake --install` gives, owned by root, with the desktop entry, metainfo, theme icons, man page and
# asset folders; its desktop entry, metainfo and man page pass their checkers, the metainfo lists the device on a
# desktop as its first screenshot, and lintian finds no error.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

cpack -G DEB -B "$ZS_DIR/package" --config "$ZORPLET_BUILD_DIR/CPackConfig.cmake" > "$ZS_DIR/cpack.out" 2>&1 ||
    zs_fail "cpack failed: $(cat "$ZS_DIR/cpack.out")"
arch=$(dpkg --print-architecture)
deb=$ZS_DIR/package/zorplet2_${ZORPLET_VERSION}_$arch.deb
[[ -f $deb ]] || zs_fail "no ${deb##*/} among: $(ls "$ZS_DIR/package")"

for expected in "Package zorplet2" "Version $ZORPLET_VERSION" "Architecture $arch"; do
    read -r name value <<< "$expected"
    [[ $(dpkg-deb -f "$deb" "$name") == "$value" ]] || zs_fail "$name is \"$(dpkg-deb -f "$deb" "$name")\", not $value"
done
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries of the program itself, each with the least version that dpkg-shlibdeps finds it needs.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $depends =~ (^|, )$library\ \(\>=\ [0-9] ]] || zs_fail "Depends names no version of $library: $depends"
done
zs_log "${deb##*/}, $(dpkg-deb -f "$deb" Installed-Size) KiB installed, Depends: $depends"

# What the package holds is what an install with its prefix holds.
DESTDIR=$ZS_DIR/installed cmake --install "$ZORPLET_BUILD_DIR" --prefix /usr > "$ZS_DIR/install.out"
(cd "$ZS_DIR/installed" && find . -mindepth 1 -printf '%M %p\n' | sed 's|^\(d.*\)$|\1/|' | sort) > "$ZS_DIR/installed.list"
dpkg-deb -c "$deb" > "$ZS_DIR/contents"
awk '{ print $1, $6 }' "$ZS_DIR/contents" | sed '/ \.\/$/d' | sort > "$ZS_DIR/package.list"
diff "$ZS_DIR/installed.list" "$ZS_DIR/package.list" > "$ZS_DIR/lists.diff" ||
    zs_fail "the package differs from the installed tree: $(cat "$ZS_DIR/lists.diff")"
strangers=$(awk '$2 != "root/root"' "$ZS_DIR/contents")
[[ -z $strangers ]] || zs_fail "files not owned by root: $strangers"

wanted=(
    "usr/bin/zorplet2"
    "usr/share/applications/$ZORPLET_APP_ID.desktop"
    "usr/share/metainfo/$ZORPLET_APP_ID.metainfo.xml"
    "usr/share/man/man6/zorplet2.6.gz"
    "usr/share/doc/zorplet2/copyright"
    "usr/lib/zorplet2/zorplet2"
    "usr/lib/zorplet2/zorplet_sound.so"
)
for size in 16 22 24 32 48 64 128 256; do
    wanted+=("usr/share/icons/hicolor/${size}x$size/apps/$ZORPLET_APP_ID.png")
done
for folder in front back buttons images chars icons sounds; do
    wanted+=("usr/lib/zorplet2/$folder/")
done
for path in "${wanted[@]}"; do
    grep -q " \./$path\$" "$ZS_DIR/package.list" || zs_fail "the package holds no $path"
done
link=$(awk '$6 == "./usr/bin/zorplet2" { print $8 }' "$ZS_DIR/contents")
[[ $link == ../lib/zorplet2/zorplet2 ]] || zs_fail "usr/bin/zorplet2 leads to \"$link\""

unpacked=$ZS_DIR/unpacked
dpkg-deb -x "$deb" "$unpacked"
entry=$unpacked/usr/share/applications/$ZORPLET_APP_ID.desktop
metainfo=$unpacked/usr/share/metainfo/$ZORPLET_APP_ID.metainfo.xml
checked=$(desktop-file-validate "$entry" 2>&1) || zs_fail "desktop-file-validate: $checked"
[[ -z $checked ]] || zs_fail "desktop-file-validate: $checked"
appstreamcli validate --no-net "$metainfo" > "$ZS_DIR/appstream.out" 2>&1 ||
    zs_fail "appstreamcli validate: $(cat "$ZS_DIR/appstream.out")"
appstreamcli validate-tree --no-net "$unpacked" > "$ZS_DIR/appstream.out" 2>&1 ||
    zs_fail "appstreamcli validate-tree: $(cat "$ZS_DIR/appstream.out")"
# The desktop entry, its icon and the metainfo name one another and the command.
[[ $(sed -n 's/^Icon=//p' "$entry") == "$ZORPLET_APP_ID" ]] || zs_fail "the desktop entry's icon is not $ZORPLET_APP_ID"
[[ $(sed -n 's/^Exec=//p' "$entry") == zorplet2 ]] || zs_fail "the desktop entry does not start zorplet2"
grep -q "<launchable type=\"desktop-id\">$ZORPLET_APP_ID.desktop</launchable>" "$metainfo" ||
    zs_fail "the metainfo does not launch $ZORPLET_APP_ID.desktop"
grep -q "<binary>zorplet2</binary>" "$metainfo" || zs_fail "the metainfo does not provide zorplet2"
# The catalogue shows the device on a desktop first, at the size of the screenshot in the source tree, then the
# asset sheet; each screenshot on one line here, in the metainfo's order.
screenshots=$(sed -n '/<screenshots>/,/<\/screenshots>/p' "$metainfo" | tr -d '\n' | sed 's|</screenshot>|&\n|g' |
    grep '<screenshot')
desktop=$(head -n 1 <<< "$screenshots")
read -r width height <<< "$(identify -format '%w %h' "$ZORPLET_DESKTOP_SCREENSHOT")"
image="<image type=\"source\" width=\"$width\" height=\"$height\">https://[^<]*/${ZORPLET_DESKTOP_SCREENSHOT##*/}</image>"
[[ $desktop == *'<screenshot type="default">'* ]] || zs_fail "the metainfo's first screenshot is not the default: $desktop"
grep -q "$image" <<< "$desktop" ||
    zs_fail "the metainfo's first screenshot is not ${ZORPLET_DESKTOP_SCREENSHOT##*/} of ${width}x$height: $desktop"
grep -q '<caption>[^<]*desktop[^<]*</caption>' <<< "$desktop" ||
    zs_fail "the metainfo's first screenshot has no caption of the desktop: $desktop"
[[ $(grep -c 'type="default"' <<< "$screenshots") == 1 ]] || zs_fail "the metainfo has more than one default screenshot"
[[ $(sed -n 2p <<< "$screenshots") == *"<caption>The asset sheet"*asset-sheet.png"</image>"* ]] ||
    zs_fail "the metainfo's second screenshot is not the asset sheet: $(sed -n 2p <<< "$screenshots")"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$unpacked/usr/share/man/man6/zorplet2.6.gz" 2>&1 > /dev/null)
[[ -z $warnings ]] || zs_fail "the man page has faults: $warnings"

lintian --fail-on error "$deb" > "$ZS_DIR/lintian.out" 2> "$ZS_DIR/lintian.err" ||
    zs_fail "lintian: $(cat "$ZS_DIR/lintian.out" "$ZS_DIR/lintian.err")"
zs_log "lintian: $(grep -c . "$ZS_DIR/lintian.out") tags, none an error$(sed 's/^/; /' "$ZS_DIR/lintian.out" | tr -d '\n')"
