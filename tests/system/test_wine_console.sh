#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build at a command prompt under Wine, typed into an interactive cmd as a user types: "zorplet2" runs
# the console twin zorplet2.com, so each answer comes before the next prompt and its exit status is the prompt's
# %errorlevel%: 1 after --check of a folder that does not exist, which one line says, 2 after a mistake. /? is the
# help. A Cyrillic folder name shows right on a console of code page 437, and goes into a file as UTF-8. "zorplet2"
# alone starts the device, whose icon docks, and the prompt is back at once. zorplet2.exe named as it is still answers
# there. Without zorplet2.exe beside it the twin says that it cannot start it. (The prompt's terminal hangs up as the
# prompt ends, which under Wine ends the programs started from it.)
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

[[ -f $ZORPLET_WINDOWS_BUILD/zorplet2.com ]] || zs_fail "the Windows build has no zorplet2.com"
zw_copy_program
zw_start_desktop
zw_start_wine

status=0
(cd "$ZS_DIR/program" && LC_ALL=C.UTF-8 "$ZW_WINE" cmd /c 'zorplet2 --check C:\Папка') > "$ZS_DIR/check.out" ||
    status=$?
((status == 1)) || zs_fail "--check of a folder that does not exist ended with status $status"
[[ $(< "$ZS_DIR/check.out") == $'C:\\Папка: No such folder\r' ]] ||
    zs_fail "--check of a folder that does not exist wrote: $(od -c "$ZS_DIR/check.out")"

zw_start_prompt "$ZS_DIR/program"
for line in 'chcp 437' 'zorplet2 --check C:\nosuch' 'echo status %errorlevel%' 'zorplet2 --check C:\Папка' \
    'zorplet2 /?' 'zorplet2 --bogus' 'echo status %errorlevel%' 'zorplet2' 'echo started %errorlevel%'; do
    zw_type "$line"
done
zs_log "prompt: $(zw_prompt_lines | tr '\n' '|')"

# Succeeds when the line after the one on which COMMAND was typed at the prompt is ANSWER.
answered() {
    zw_prompt_lines | COMMAND=$1 ANSWER=$2 awk '
        BEGIN { command = ENVIRON["COMMAND"]; answer = ENVIRON["ANSWER"] }
        typed && $0 == answer { found = 1 }
        { typed = length($0) > length(command) && substr($0, length($0) - length(command)) == ">" command }
        END { exit !found }'
}
answers=(
    'zorplet2 --check C:\nosuch' 'C:\nosuch: No such folder'
    'zorplet2 --check C:\Папка' 'C:\Папка: No such folder'
    'zorplet2 /?' 'Usage: zorplet2 [options] [--check [DIR]]'
    'zorplet2 --bogus' "zorplet2: Unknown option 'bogus'. Try 'zorplet2 --help'."
)
for ((i = 0; i < ${#answers[@]}; i += 2)); do
    answered "${answers[i]}" "${answers[i + 1]}" ||
        zs_fail "\"${answers[i]}\" was not answered \"${answers[i + 1]}\" before the next prompt: $(zw_prompt_lines)"
done
[[ $(zw_prompt_lines | grep '^status ' | tr '\n' ' ') == 'status 1 status 2 ' ]] ||
    zs_fail "the prompt's %errorlevel% was not 1 after the check and 2 after the mistake: $(zw_prompt_lines)"
answered 'echo started %errorlevel%' 'started 0' || zs_fail "the start was not status 0: $(zw_prompt_lines)"

zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "no icon of the device docked into trayer: $(zs_tray_icons)"
zw_running zorplet2.exe || zs_fail "the device does not run as zorplet2.exe"
! zw_running zorplet2.com || zs_fail "the console twin still runs beside the device"

# The windowed program named as it is still answers on the prompt's console, though after the next prompt.
zw_type 'zorplet2.exe --version'
version_shown() {
    zw_prompt_lines | grep -Eq '(^|>)zorplet2 [0-9]+\.[0-9]+$'
}
zs_wait_for 20 version_shown || zs_fail "zorplet2.exe --version did not answer on the console: $(zw_prompt_lines)"
zw_type exit
zs_wait_exit prompt 10 || zs_fail "the command prompt did not end at exit"

# Without the windowed program beside it, the twin says so, with status 1.
rm "$ZS_DIR/program/zorplet2.exe"
status=0
(cd "$ZS_DIR/program" && "$ZW_WINE" cmd /c zorplet2) > "$ZS_DIR/start.out" 2>&1 || status=$?
((status == 1)) || zs_fail "the start without zorplet2.exe ended with status $status: $(< "$ZS_DIR/start.out")"
grep -q '^zorplet2: Cannot start .*\\zorplet2\.exe: ' "$ZS_DIR/start.out" ||
    zs_fail "the start without zorplet2.exe said: $(< "$ZS_DIR/start.out")"
