# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# shellcheck disable=SC2034  # The ZS_ variables set here are read by the test scripts.
# Helpers of the tests that run Windows programs under Wine (Debian's wine64: 64-bit programs only), sourced after
# harness.sh. ZORPLET_WINE_TEMPLATE names the template prefix of the run: test_wine_prefix makes it once with
# wineboot, and each test works in a copy of its own, so that no test pays for wineboot or sees another's state.
#
# zw_make_template                 Makes the template prefix anew (wineboot -i) and ends its processes.
# zw_start_wine                    Makes the test's own prefix, a copy of the template, and exports WINEPREFIX,
#                                  WINEDLLOVERRIDES (no Mono or Gecko prompt) and WINEDEBUG; at the test's end the
#                                  prefix's processes are ended (zw_end_wine) and the copy is removed.
# zw_set_dpi DPI                   Sets the desktop's resolution of the test's prefix to DPI dots per inch (Wine's
#                                  LogPixels), for the programs that start after it; before the first one.
# zw_start_desktop                 zs_start_desktop with trayer of a fixed width, the only one in which Wine paints
#                                  its tray icons.
# zw_start_program EXE [ARGS...]   Starts the Windows program EXE under Wine as "program"; sets ZS_PROGRAM_PID (the
#                                  program's own process) and ZS_PROGRAM_START_MS (just before exec).
# zw_start_docked EXE WHAT         Fails unless the Windows build has EXE; then zw_start_desktop, zw_start_wine and
#                                  zw_start_program EXE, and waits until one icon of the prefix docks into trayer,
#                                  failing with "no icon of WHAT docked" otherwise.
# zw_copy_program                  Copies the Windows build's zorplet2.exe, its console twin zorplet2.com and its
#                                  seven asset folders into $ZS_DIR/program, so a test can change the assets; sets
#                                  ZS_COPY to the copy's program file.
# zw_show_device                   show_device (device_helpers.sh) for the Windows build: starts a copy of it and
#                                  shows the device from its tray icon; DEVICE_ASSETS is the Windows build's folder.
# zw_start_prompt FOLDER           Starts Wine's cmd in FOLDER as "prompt": an interactive command prompt on a
#                                  terminal of its own (script), in a UTF-8 locale; returns once it shows its prompt.
# zw_type LINE                     Types LINE and Enter at the prompt; returns once the next prompt shows, failing
#                                  if none shows within 20 s. `zw_type exit` returns at once.
# zw_prompt_lines                  Prints what the prompt's terminal shows so far, line by line, without its control
#                                  sequences: the prompt, what was typed after it, and the output of the commands.
# zw_tray_icons                    Prints the zs_tray_icons lines of the icons of the test's prefix: under Wine every
#                                  tray icon is a window of the prefix's explorer.exe, not of the program.
# zw_tray_icon                     Prints the one such line; status 1 while there is none, or more than one.
# zw_running NAME                  Succeeds while a process of the test's prefix runs the Windows program NAME
#                                  (a file name such as Un.exe), whoever started it.
# zw_windows NAME                  Prints the viewable top-level windows of the prefix's programs called NAME, one a line.
# zw_close NAME                    Sends WM_CLOSE to the top-level windows of the prefix's programs called NAME
#                                  (taskkill without /f), as Windows does to end a program.
# zw_make_installer                Makes the Windows build's installer anew with cpack in $ZS_DIR/packages and sets
#                                  ZW_INSTALLER to it (ZORPLET_VERSION names the version); keeps Wine's menu builder
#                                  from mirroring its shortcuts as desktop entries of the Linux user.
# zw_end_wine                      Ends every process of the test's prefix (wineserver -k) and waits for its server
#                                  and those processes to go.

[[ -n ${ZORPLET_WINE_TEMPLATE:-} ]] || zs_fail "ZORPLET_WINE_TEMPLATE must name the run's template prefix"

ZW_WINE=/usr/lib/wine/wine64
ZW_WINESERVER=/usr/lib/wine/wineserver
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all

zw__wine_ended() {
    # wineserver -w waits for the server of WINEPREFIX to end, and returns at once when there is none. The prefix's
    # processes end when they see their server gone, a moment after it.
    timeout 10 "$ZW_WINESERVER" -w && zs_wait_for 5 eval '! zw__processes_left'
}

# Whether a process of WINEPREFIX still runs (zombies aside).
zw__processes_left() {
    [[ -n $(zs_processes_with "WINEPREFIX=$WINEPREFIX") ]]
}

zw_make_template() {
    local made=$ZORPLET_WINE_TEMPLATE.new started
    started=$(zs_now_ms)
    rm -rf "$made" "$ZORPLET_WINE_TEMPLATE"
    WINEPREFIX=$made "$ZW_WINE" wineboot -i > "$ZS_DIR/wineboot.out" 2>&1 ||
        zs_fail "wineboot -i failed: $(< "$ZS_DIR/wineboot.out")"
    zs_log "wineboot -i took $(($(zs_now_ms) - started)) ms"
    # Left alone, the prefix's services take 5 s to end. Ended at once, the server still saves the whole registry
    # but for the desktop menu entries of winemenubuilder, which nothing here reads.
    WINEPREFIX=$made zw_end_wine || zs_fail "the template prefix's server did not end"
    mv "$made" "$ZORPLET_WINE_TEMPLATE"
    zs_log "template prefix made in $(($(zs_now_ms) - started)) ms"
}

zw__end() {
    zw_end_wine || return 1
    [[ -n ${ZS_KEEP:-} ]] || rm -rf "$WINEPREFIX"
}

zw_start_wine() {
    [[ -f $ZORPLET_WINE_TEMPLATE/system.reg ]] || zs_fail "there is no template prefix $ZORPLET_WINE_TEMPLATE"
    # Beside the template, on its file system: the copy links the template's files instead of copying its 700 MB,
    # all but the registry, the update stamp and the precompiled driver descriptions (inf/*.pnf, rewritten when a
    # program's devices are set up), which Wine writes in place. Each prefix gets its own server.
    WINEPREFIX=$(mktemp -d "$ZORPLET_WINE_TEMPLATE.XXXXXX")
    export WINEPREFIX
    zs_at_exit zw__end
    cp -al "$ZORPLET_WINE_TEMPLATE/." "$WINEPREFIX"
    local file
    for file in system.reg user.reg userdef.reg .update-timestamp; do
        cp --remove-destination "$ZORPLET_WINE_TEMPLATE/$file" "$WINEPREFIX/$file"
    done
    rm -rf "$WINEPREFIX/drive_c/windows/inf"
    cp -a "$ZORPLET_WINE_TEMPLATE/drive_c/windows/inf" "$WINEPREFIX/drive_c/windows/inf"
    # The user's folders (Desktop, Documents, ...) lead to the home of the run that made the template.
    find "$WINEPREFIX/drive_c/users" -type l -lname '/*' -exec ln -sfn "$HOME" {} \;
    zs_log "prefix $WINEPREFIX"
}

zw_set_dpi() {
    "$ZW_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > "$ZS_DIR/reg.out" 2>&1 ||
        zs_fail "cannot set LogPixels: $(< "$ZS_DIR/reg.out")"
    # Each program reads it as it starts; the prefix's desktop and tray, started with reg, start again with it.
    zw_end_wine || zs_fail "the prefix's server did not end"
}

zw_start_desktop() {
    zs_start_x
    zs_start_wm
    zs_start_tray --widthtype pixel --width 200
    zs_start_sound
}

zw_start_program() {
    ZS_PROGRAM_START_MS=$(zs_now_ms)
    zs_spawn program "$ZW_WINE" "$@"
    ZS_PROGRAM_PID=${ZS_PID[program]}
}

zw_start_docked() {
    [[ -f $1 ]] || zs_fail "the Windows build has no $1"
    zw_start_desktop
    zw_start_wine
    zw_start_program "$1"
    zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of $2 docked into trayer: $(zs_tray_icons)"
    zs_log "icon docked $(($(zs_now_ms) - ZS_PROGRAM_START_MS)) ms after exec"
}

zw_copy_program() {
    local folder
    mkdir -p "$ZS_DIR/program"
    cp "$ZORPLET_WINDOWS_BUILD/zorplet2.exe" "$ZORPLET_WINDOWS_BUILD/zorplet2.com" "$ZS_DIR/program/"
    for folder in front back buttons images chars icons sounds; do
        cp -r "$ZORPLET_WINDOWS_BUILD/$folder" "$ZS_DIR/program/"
    done
    ZS_COPY=$ZS_DIR/program/zorplet2.exe
}

zw_show_device() {
    zw_copy_program
    DEVICE_ASSETS=$ZORPLET_WINDOWS_BUILD
    zw_start_program "$ZS_COPY"
    zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
    local icon
    read -r icon _ <<< "$(zw_tray_icon)"
    show_device_from_tray "$icon"
}

zw_start_prompt() {
    mkfifo "$ZS_DIR/prompt.keys"
    # Opened for reading and writing, so that neither end waits for the other to open.
    exec {ZW_KEYS}<> "$ZS_DIR/prompt.keys"
    zs_spawn prompt bash -c 'cd "$1" && LC_ALL=C.UTF-8 exec script -qfec "$2 cmd" "$3" < "$4"' _ \
        "$1" "$ZW_WINE" "$ZS_DIR/prompt.log" "$ZS_DIR/prompt.keys"
    zs_wait_for 20 eval '(($(zw__prompts) > 0))' || zs_fail "the command prompt did not show: $(zw_prompt_lines)"
}

zw_prompt_lines() {
    [[ -f $ZS_DIR/prompt.log ]] || return 0
    sed -e $'s/\e][^\a]*\a//g' -e $'s/\e\\[[?0-9;]*[A-Za-z]//g' "$ZS_DIR/prompt.log" | tr -d '\r'
}

# How many prompts ("C:\folder>") the terminal has shown.
zw__prompts() {
    zw_prompt_lines | grep -c '^[A-Z]:\\[^>]*>' || true
}

zw_type() {
    local shown
    shown=$(zw__prompts)
    printf '%s\r' "$1" >&"$ZW_KEYS"
    [[ $1 != exit ]] || return 0
    zs_wait_for 20 eval '(($(zw__prompts) > shown))' ||
        zs_fail "no prompt came back after \"$1\": $(zw_prompt_lines)"
}

zw__of_prefix() {
    zs__environment_holds "$1" "WINEPREFIX=$WINEPREFIX"
}

zw_tray_icons() {
    local line pid
    while read -r line; do
        [[ -n $line ]] || continue
        pid=$(xprop -id "${line%% *}" _NET_WM_PID 2> /dev/null | awk '{ print $NF }')
        [[ $pid =~ ^[0-9]+$ ]] && zw__of_prefix "$pid" && echo "$line"
    done <<< "$(zs_tray_icons)"
    return 0
}

zw_tray_icon() {
    local icons
    icons=$(zw_tray_icons)
    [[ -n $icons && $icons != *$'\n'* ]] && echo "$icons"
}

zw_running() {
    local pid
    # Wine shows a program's Windows path as its command line.
    for pid in $(pgrep -u "$(id -u)" -f -i "[\\\\/]${1//./\\.}( |$)"); do
        zw__of_prefix "$pid" && return 0
    done
    return 1
}

zw_windows() {
    local window pid
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null); do
        pid=$(xprop -id "$window" _NET_WM_PID 2> /dev/null | awk '{ print $NF }')
        [[ $pid =~ ^[0-9]+$ ]] && zw__of_prefix "$pid" && printf '0x%x\n' "$window"
    done
    return 0
}

zw_close() {
    "$ZW_WINE" taskkill /im "$1" > "$ZS_DIR/taskkill.out" 2>&1 || zs_fail "taskkill /im $1: $(< "$ZS_DIR/taskkill.out")"
}

zw_make_installer() {
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
    cpack -G NSIS -B "$ZS_DIR/packages" --config "$ZORPLET_WINDOWS_BUILD/CPackConfig.cmake" > "$ZS_DIR/cpack.out" 2>&1 ||
        zs_fail "cpack -G NSIS failed: $(< "$ZS_DIR/cpack.out")"
    ZW_INSTALLER=$ZS_DIR/packages/zorplet2-$ZORPLET_VERSION-win64.exe
    [[ -f $ZW_INSTALLER ]] || zs_fail "cpack made no installer: $(ls "$ZS_DIR/packages")"
}

zw_end_wine() {
    "$ZW_WINESERVER" -k 2> /dev/null
    zw__wine_ended
}
