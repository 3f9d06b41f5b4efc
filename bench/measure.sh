#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the device and its limits side by side in one run and prints one table of ratios (ours / limit),
# then the instructions of one tick, press, scheme change and exposure. Runs with the system tests' harness (Xvfb,
# openbox, trayer, PulseAudio), so ZORPLET_TOOLS must name the built test tools; the Windows build's programs run under Wine
# with the Wine tests' helpers.
#
# usage: ZORPLET_TOOLS=BUILD/tests/system/tools bench/measure.sh BUILD WINDOWS_BUILD

source "$(dirname "$0")/../tests/system/harness.sh"
ZORPLET_WINE_TEMPLATE=$ZS_DIR/wine-prefix
source "$(dirname "$0")/../tests/system/wine_helpers.sh"
# oneko installs into /usr/games.
PATH=$PATH:/usr/games
build=$(cd "$1" && pwd)
program=$build/zorplet2
minimal=$build/bench/minimal_tray/minimal_tray
minimal_sound=$build/bench/minimal_tray/minimal_tray_sound
windows_program=$(cd "$2" && pwd)/zorplet2.exe
minimal_win32=$(cd "$2" && pwd)/bench/minimal_win32_tray/minimal_win32_tray.exe
results=$ZS_DIR/results
: > "$results"

# record ROW OURS LIMIT UNIT GOAL [RATIO LOW HIGH]: one line of the table; its ratio is OURS / LIMIT unless given,
# with the spread from LOW to HIGH.
record() {
    echo "$*" >> "$results"
}

median() {
    quantile 0.5
}

# quantile Q: the Q quantile (0 to 1) of the numbers on standard input, between its two neighbours.
quantile() {
    sort -g | awk -v q="$1" '{ v[NR] = $1 } END {
        p = 1 + (NR - 1) * q; i = int(p)
        print (i < NR) ? v[i] + (p - i) * (v[i + 1] - v[i]) : v[i]
    }'
}

# record_paired ROW UNIT GOAL OURS LIMIT: a row measured in pairs, side by side or by turns, line N of the file OURS
# with line N of the file LIMIT: the medians of each, the median of the pairs' ratios, which the row's ratio is, and
# the ratios' quartiles, its spread. A pair's ratio sees the machine as both programs saw it.
record_paired() {
    local ratios
    ratios=$(paste "$4" "$5" | awk '$2 > 0 { printf "%.6f\n", $1 / $2 }')
    [[ $(wc -l <<< "$ratios") == $(wc -l < "$4") ]] || zs_fail "$1: the measurements do not pair up"
    record "$1 $(median < "$4") $(median < "$5") $2 $3 $(quantile 0.5 <<< "$ratios") $(quantile 0.25 <<< "$ratios")" \
        "$(quantile 0.75 <<< "$ratios")"
}

# --- The device's steps on the offscreen platform, each next to its bare work (Google Benchmark).
# Many short repetitions in random order: the machine's speed drifts within seconds, and each step and its
# limit must see the same drift.
zs_log "Google Benchmark: 8 benchmarks, 40 repetitions of 20 ms each, interleaved"
(cd "$build" && ./device_bench --benchmark_min_time=0.02 --benchmark_repetitions=40 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$ZS_DIR/micro.csv" --benchmark_out_format=csv > "$ZS_DIR/micro.out" 2> "$ZS_DIR/micro.err")
micro() {
    awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }' "$ZS_DIR/micro.csv"
}
# These four goals are guard rails, not targets: a plainer form may cost a little here, but no step may pass them.
record "press_release $(micro PressRelease) $(micro PressReleaseDecodes) µs 1.6"
record "tick $(micro Tick) $(micro TickCharacterRepaint) µs 1.3"
record "scheme_change $(micro SchemeChange) $(micro SchemeChangeDecodes) µs 1.3"
record "load_sequence $(micro LoadSequence) $(micro LoadSequenceDecodes) µs 1.3"

# --- Instructions of one step under callgrind.
instructions() {
    local out=$ZS_DIR/callgrind.$1
    (cd "$build" && valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
        ./device_instructions "$1" "$2" > /dev/null 2>&1)
    awk -v count="$2" '$1 == "totals:" { printf "%.0f\n", $2 / count }' "$out"
}
zs_log "callgrind: 100 ticks, 50 presses, 20 scheme changes, the bare decodes of 20 and 50 exposures"
tick_instructions=$(instructions tick 100)
press_instructions=$(instructions press 50)
scheme_instructions=$(instructions scheme 20)
scheme_decode_instructions=$(instructions scheme-decodes 20)
exposure_instructions=$(instructions exposure 50)

# --- The whole programs under Xvfb, openbox, trayer and PulseAudio.
zs_start_desktop

zs_log "exec to tray icon embedded: 20 runs of each program, in turn"
# One unmeasured run of each first, so that neither pays for reading its files from disk.
QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$program" > /dev/null
QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$minimal" > /dev/null
for ((run = 0; run < 20; run++)); do
    QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$program" >> "$ZS_DIR/exec.ours"
    QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$minimal" >> "$ZS_DIR/exec.minimal"
done
record_paired exec_to_tray ms 1.10 "$ZS_DIR/exec.ours" "$ZS_DIR/exec.minimal"

shown() {
    [[ -n $(xdotool search --onlyvisible --pid "$1" 2> /dev/null) ]]
}

# A double-click on the tray icon shows both tray programs' windows.
show_from_tray() {
    local pid=$1 icon
    zs_wait_for 20 zs_tray_icon_of "$pid" > /dev/null || zs_fail "PID $pid put no icon in the tray"
    read -r icon _ <<< "$(zs_tray_icon_of "$pid")"
    zs_click "$icon" 1 2
    zs_wait_for 10 shown "$pid" || zs_fail "PID $pid did not show its window"
}

rss_kb() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"
}

cpu_ms() {
    "$build/bench/tools/process_cpu" "$1"
}

# Ten sets of the programs run side by side: resident memory of all of them after 10 s shown.
names=(ours minimal minimal_sound xeyes oneko)
zs_log "10 sets of ${names[*]}: resident memory after 10 s shown"
for ((set = 0; set < 10; set++)); do
    zs_spawn "ours$set" env QT_QPA_PLATFORM=xcb "$program"
    zs_spawn "minimal$set" env QT_QPA_PLATFORM=xcb "$minimal"
    zs_spawn "minimal_sound$set" env QT_QPA_PLATFORM=xcb "$minimal_sound"
    zs_spawn "xeyes$set" xeyes
    zs_spawn "oneko$set" oneko
done
for ((set = 0; set < 10; set++)); do
    show_from_tray "${ZS_PID[ours$set]}"
    show_from_tray "${ZS_PID[minimal$set]}"
    show_from_tray "${ZS_PID[minimal_sound$set]}"
done
sleep 10
for ((set = 0; set < 10; set++)); do
    for name in "${names[@]}"; do
        zs_running "$name$set" || zs_fail "$name ended: $(tail -n 3 "$ZS_DIR/$name$set.err")"
        echo "$(rss_kb "${ZS_PID[$name$set]}")" >> "$ZS_DIR/rss.$name"
    done
done
for ((set = 0; set < 10; set++)); do
    for name in "${names[@]}"; do
        zs_stop "$name$set"
    done
done
declare -A rss=()
for name in "${names[@]}"; do
    awk '{ printf "%.3f\n", $1 / 1024 }' "$ZS_DIR/rss.$name" > "$ZS_DIR/rss_mb.$name"
    rss[$name]=$(median < "$ZS_DIR/rss_mb.$name" | awk '{ printf "%.1f", $1 }')
done
record_paired resident_10s_shown MB 1.03 "$ZS_DIR/rss_mb.ours" "$ZS_DIR/rss_mb.minimal_sound"

# The visible window of process PID called NAME.
window_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2> /dev/null | head -n 1
}

# CPU time of every process named in NAMES over SECONDS, one line each to $ZS_DIR/cpu.PHASE.KIND.
measure_cpu() {
    local phase=$1 seconds=$2 name
    declare -A start=()
    for name in "${cpu_names[@]}"; do
        start[$name]=$(cpu_ms "${ZS_PID[$name]}")
    done
    sleep "$seconds"
    for name in "${cpu_names[@]}"; do
        zs_running "$name" || zs_fail "$name ended: $(tail -n 3 "$ZS_DIR/$name.err")"
        awk -v end="$(cpu_ms "${ZS_PID[$name]}")" -v start="${start[$name]}" \
            'BEGIN { printf "%.1f\n", end - start }' >> "$ZS_DIR/cpu.$phase.${name%[0-9]}"
    done
}

# Three devices and three minimal_idle programs shown in one row across the screen, by turns, the pointer away
# from them; the windows to cross are named in `crossed`.
declare -A crossed=()
show_in_a_row() {
    local set
    cpu_names=()
    for ((set = 0; set < 3; set++)); do
        zs_spawn "device$set" env QT_QPA_PLATFORM=xcb "$program"
        zs_spawn "idle$set" env QT_QPA_PLATFORM=xcb "$build/bench/minimal_idle/minimal_idle"
        cpu_names+=("device$set" "idle$set")
    done
    xdotool mousemove 0 767
    for ((set = 0; set < 3; set++)); do
        show_from_tray "${ZS_PID[device$set]}"
        zs_wait_for 10 shown "${ZS_PID[idle$set]}" || zs_fail "minimal_idle did not show its window"
        crossed[device$set]=$(window_of "${ZS_PID[device$set]}" "Zorplet 2")
        crossed[idle$set]=$(window_of "${ZS_PID[idle$set]}" "minimal idle")
        xdotool windowmove --sync "${crossed[device$set]}" $((16 + 332 * set)) 300
        xdotool windowmove --sync "${crossed[idle$set]}" $((182 + 332 * set)) 300
    done
    xdotool mousemove 0 767
    sleep 2
}

# CPU time on a quiet desktop, in twelve windows of 10 s: each window gives a device and a minimal_idle beside it a
# pair.
zs_log "3 devices and 3 minimal_idle programs in a row: CPU time over 12 windows of 10 s quiet"
show_in_a_row
for ((window = 0; window < 12; window++)); do
    measure_cpu quiet 10
done

# Then a small window crosses each of them by steps along the same path relative to the window, a device and the
# minimal_idle beside it by turns, the one or the other first in turn, in 6 rounds: the CPU time of each program
# over its own crossing, and each device's crossing with its neighbour's a pair. On a server with the Composite extension the device's
# window, of a visual with alpha, is kept offscreen and its exposures are repainted by the server, never reaching
# the program; so the crossings are made on a server without it, where both windows have the screen's own visual
# and every step exposes them.
for name in "${cpu_names[@]}"; do
    zs_stop "$name"
done
zs_stop trayer
zs_stop openbox
zs_stop xvfb
zs_log "the same on a server without the Composite extension: CPU time over 6 crossings of each"
zs_start_x --no-composite
zs_start_wm
zs_start_tray
show_in_a_row
for ((round = 0; round < 6; round++)); do
    for ((set = 0; set < 3; set++)); do
        pair=("device$set" "idle$set")
        ((round % 2 == 0)) || pair=("idle$set" "device$set")
        for name in "${pair[@]}"; do
            start=$(cpu_ms "${ZS_PID[$name]}")
            "$build/bench/tools/cross_window" "${crossed[$name]}" 300
            # The last exposure's repaint.
            sleep 0.2
            zs_running "$name" || zs_fail "$name ended: $(tail -n 3 "$ZS_DIR/$name.err")"
            awk -v end="$(cpu_ms "${ZS_PID[$name]}")" -v start="$start" \
                'BEGIN { printf "%.1f\n", end - start }' >> "$ZS_DIR/cpu.exposures.${name%[0-9]}"
        done
    done
done
record_paired cpu_60s_shown_idle ms 1.05 "$ZS_DIR/cpu.quiet.device" "$ZS_DIR/cpu.quiet.idle"
record_paired cpu_exposures ms 1.05 "$ZS_DIR/cpu.exposures.device" "$ZS_DIR/cpu.exposures.idle"

# Key press to first sound at the sink: the Down key (button B's beep) to the first device, and a key to
# minimal_key_cue, which reads the same beep file at each press and plays it through the device's sound player, and
# to key_cue, a raw X window writing the beep decoded at its start to a stream connected beforehand (a reference
# beside the row); forty presses of each, by turns, each first in turn, after one unmeasured press of each, which
# connects the players' streams. The keys come from press_keys, one connection to the X server for all of them, which
# tells the time of each press as it sends it: a process started for each press would add its own start, of some
# milliseconds that vary, to all.
zs_log "cue latency: 40 beeps of the device, of minimal_key_cue and of a pre-connected stream, by turns"
beep=$build/sounds/beep.wav
zs_spawn key_cue "$build/bench/tools/key_cue" "$beep"
zs_spawn minimal_key_cue env QT_QPA_PLATFORM=xcb "$build/bench/minimal_key_cue/minimal_key_cue" "$beep"
written() {
    [[ -s $1 ]]
}
zs_wait_for 10 written "$ZS_DIR/key_cue.out" || zs_fail "key_cue did not start: $(< "$ZS_DIR/key_cue.err")"
zs_wait_for 10 shown "${ZS_PID[minimal_key_cue]}" || zs_fail "minimal_key_cue did not show its window"
declare -A targets
targets[ours]=$(window_of "${ZS_PID[device0]}" "Zorplet 2")
targets[limit]=$(window_of "${ZS_PID[minimal_key_cue]}" "minimal key cue")
targets[xcb]=$(< "$ZS_DIR/key_cue.out")
zs_spawn onsets "$build/bench/tools/sound_onsets" test.monitor
zs_wait_for 10 written "$ZS_DIR/onsets.out" || zs_fail "sound_onsets did not start: $(< "$ZS_DIR/onsets.err")"
coproc keys { "$build/bench/tools/press_keys" 2>> "$ZS_DIR/press_keys.err"; }
# press KIND: one press of the Down key to KIND's window, its time written down for a measured KIND.
press() {
    local at
    xdotool windowactivate --sync "${targets[${1#warm_}]}"
    sleep 0.3
    echo >&"${keys[1]}"
    read -r at <&"${keys[0]}" || zs_fail "press_keys ended: $(< "$ZS_DIR/press_keys.err")"
    [[ $1 == warm_* ]] || echo "$1 $at" >> "$ZS_DIR/presses"
    sleep 0.5
}
cue_kinds=(ours limit xcb)
for kind in "${cue_kinds[@]}"; do
    press "warm_$kind"
done
for ((round = 0; round < 40; round++)); do
    for ((turn = 0; turn < 3; turn++)); do
        press "${cue_kinds[(round + turn) % 3]}"
    done
done
exec {keys[1]}>&-
wait "$keys_PID"
zs_stop onsets
# Each press is matched with the first sound that reached the sink's monitor after it, within 300 ms.
awk 'NR == FNR { if ($1 != "ready") onset[++count] = $1; next }
    {
        for (i = 1; i <= count; i++)
            if (onset[i] >= $2) { if (onset[i] < $2 + 300) print onset[i] - $2 > ("'"$ZS_DIR"'/delay." $1); break }
    }' "$ZS_DIR/onsets.out" "$ZS_DIR/presses"
for kind in "${cue_kinds[@]}"; do
    [[ $(wc -l < "$ZS_DIR/delay.$kind") == 40 ]] || zs_fail "only some beeps of $kind were heard: $(< "$ZS_DIR/onsets.out")"
done
record_paired cue_latency ms 1.10 "$ZS_DIR/delay.ours" "$ZS_DIR/delay.limit"
# The device's presses paired with key_cue's the same way, for the reference line.
xcb_cue=$(results=/dev/stdout record_paired cue_latency_xcb ms - "$ZS_DIR/delay.ours" "$ZS_DIR/delay.xcb")
zs_stop_all

# --- Under Wine, on a desktop of its own with the tray Wine paints in. A first program keeps the prefix's desktop
# and tray up, as Windows' shell keeps its own: each start is the program's, not Wine's.
zw_make_template
zw_start_desktop
zw_start_wine
zw_start_program "$minimal_win32"
zs_wait_for 20 zw_tray_icon > /dev/null || zs_fail "minimal_win32_tray put no icon in the tray under Wine"
zs_log "exec to tray icon embedded under Wine: 10 runs of each program, in turn"
"$build/bench/tools/exec_to_tray" --class explorer.exe "$ZW_WINE" "$windows_program" > /dev/null
"$build/bench/tools/exec_to_tray" --class explorer.exe "$ZW_WINE" "$minimal_win32" > /dev/null
for ((run = 0; run < 10; run++)); do
    "$build/bench/tools/exec_to_tray" --class explorer.exe "$ZW_WINE" "$windows_program" >> "$ZS_DIR/wine_exec.ours"
    "$build/bench/tools/exec_to_tray" --class explorer.exe "$ZW_WINE" "$minimal_win32" >> "$ZS_DIR/wine_exec.minimal"
done
record_paired wine_exec_to_tray ms 1.2 "$ZS_DIR/wine_exec.ours" "$ZS_DIR/wine_exec.minimal"
zw_close minimal_win32_tray.exe
zs_wait_program_exit 5 || zs_fail "minimal_win32_tray did not end on WM_CLOSE"
zw_end_wine
zs_stop_all

echo
printf '%-20s %12s %12s %5s %7s %11s %6s %s\n' row ours limit unit ratio spread goal met
awk '{
    ratio = (NF >= 6) ? $6 : ($3 > 0) ? $2 / $3 : 0
    spread = (NF >= 8) ? sprintf("%.2f-%.2f", $7, $8) : "-"
    printf "%-20s %12.1f %12.1f %5s %7.2f %11s %6.2f %s\n", $1, $2, $3, $4, ratio, spread, $5, (ratio <= $5) ? "yes" : "NO"
}' "$results"
echo
echo "ours and limit: medians; where a row was measured in pairs, its ratio is the median of the pairs' ratios and"
echo "  its spread their quartiles."
echo "limits: press_release, scheme_change: bare reads and decodes of the same GIF files (our decoder);"
echo "  load_sequence: the same for its 19 files, the two ICO files by our icon decoder; tick: the character's rectangle"
echo "  composed anew and repainted; exec_to_tray: bench/minimal_tray; resident_10s_shown: bench/minimal_tray_sound,"
echo "  the same having played a tone through libpulse; cpu_60s_shown_idle (quiet desktop, per 10 s), cpu_exposures"
echo "  (a 40 x 40 window moved across each in 300 steps, on a server without Composite): bench/minimal_idle;"
echo "  cue_latency (key press, sent by bench/tools/press_keys, to first sound at the null sink's monitor, heard in"
echo "  half milliseconds): bench/minimal_key_cue, the beep file read at each press and played through our sound"
echo "  player; wine_exec_to_tray (the Windows build under Wine, the prefix's tray kept up): bench/minimal_win32_tray."
echo "reference, resident after 10 s (MB, median of 10): xeyes ${rss[xeyes]}, oneko ${rss[oneko]}," \
    "minimal_tray ${rss[minimal]}: ours / it $(awk -v a="${rss[ours]}" -v b="${rss[minimal]}" 'BEGIN { printf "%.2f", a / b }')," \
    "minimal_tray_sound / it $(awk -v a="${rss[minimal_sound]}" -v b="${rss[minimal]}" 'BEGIN { printf "%.2f", a / b }')"
each_press() {
    sort -g "$1" | awk '{ printf "%s%.1f", (NR > 1 ? " " : ""), $1 }'
}
echo "reference, cue latency (ms, each press): ours $(each_press "$ZS_DIR/delay.ours"), limit $(each_press "$ZS_DIR/delay.limit")"
echo "reference, cue latency of bench/tools/key_cue (raw xcb window, the beep decoded once at its start, written on a"
echo "  stream connected beforehand): $(awk '{ printf "%.2f ms, ours / it %.2f, spread %.2f-%.2f", $3, $6, $7, $8 }' \
    <<< "$xcb_cue")"
echo "callgrind: $tick_instructions instructions per tick, $press_instructions per press and release (with repaint)," \
    "$exposure_instructions per exposure of the whole face"
echo "callgrind: $scheme_instructions per scheme change (with repaint), $scheme_decode_instructions per five bare" \
    "decodes of its files: ratio $(awk -v a="$scheme_instructions" -v b="$scheme_decode_instructions" 'BEGIN { printf "%.2f", a / b }')"
