#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the run's template prefix for the Wine tests (the fixture they need), and shows that a copy of it, as each
# Wine test makes, runs Windows programs at once and keeps what they write to itself: the template's files stay
# as they were, and its server and every process it started end.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"

zw_make_template
for file in system.reg user.reg drive_c/windows/system32/kernel32.dll drive_c/windows/system32/explorer.exe; do
    [[ -f $ZORPLET_WINE_TEMPLATE/$file ]] || zs_fail "the template prefix has no $file"
done
leftovers=$(zs_leftovers)
[[ -z $leftovers ]] || zs_fail "wineboot left processes running: $leftovers"

# Names, sizes and times of the template's files, with their contents' sums for the ones a copy does not link.
template_state() {
    (cd "$ZORPLET_WINE_TEMPLATE" && find . -printf '%P %s %T@\n' | sort && md5sum ./*.reg)
}
before=$(template_state)

zw_start_wine
copied_ms=$(zs_now_ms)
"$ZW_WINE" reg add 'HKCU\Software\Zorplet' /v probe /d egg /f > "$ZS_DIR/reg.out" 2>&1 ||
    zs_fail "reg add failed in the copy: $(< "$ZS_DIR/reg.out")"
zs_log "first program of the copy ended $(($(zs_now_ms) - copied_ms)) ms after the copy"
"$ZW_WINE" reg query 'HKCU\Software\Zorplet' /v probe > "$ZS_DIR/reg.out" 2>&1 || true
grep -q 'probe.*REG_SZ.*egg' "$ZS_DIR/reg.out" ||
    zs_fail "the copy did not keep its registry value: $(< "$ZS_DIR/reg.out")"
# Its server, ended at once as the template's is, saves the registry as it goes.
zw_end_wine || zs_fail "the copy's server did not end"
grep -q '"probe"="egg"' "$WINEPREFIX/user.reg" || zs_fail "the copy's user.reg lacks the value written"
[[ $(template_state) == "$before" ]] || zs_fail "running programs in a copy changed the template: \
$(diff <(echo "$before") <(template_state) | head -n 5)"
