#!/usr/bin/env bash
# Measures the device and its limits side by side in one run and prints one table of ratios (ours / limit),
# then the instructions of one tick and of one press. Runs with the system tests' harness (Xvfb, openbox,
# trayer, PulseAudio), so ZORPLET_TOOLS must name the built test tools.
#
# usage: ZORPLET_TOOLS=BUILD/tests/system/tools bench/measure.sh BUILD

source "$(dirname "$0")/../tests/system/harness.sh"
# oneko installs into /usr/games.
PATH=$PATH:/usr/games
build=$(cd "$1" && pwd)
program=$build/zorplet2
minimal=$build/bench/minimal_tray/minimal_tray
minimal_sound=$build/bench/minimal_tray/minimal_tray_sound
results=$ZS_DIR/results
: > "$results"

# record ROW OURS LIMIT UNIT GOAL: one line of the table.
record() {
    echo "$*" >> "$results"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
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
record "press_release $(micro PressRelease) $(micro PressReleaseDecodes) µs 2.0"
record "tick $(micro Tick) $(micro TickCharacterRepaint) µs 3.0"
record "scheme_change $(micro SchemeChange) $(micro SchemeChangeDecodes) µs 1.5"
record "load_sequence $(micro LoadSequence) $(micro LoadSequenceDecodes) µs 1.5"

# --- Instructions of one step under callgrind.
instructions() {
    local out=$ZS_DIR/callgrind.$1
    (cd "$build" && valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
        ./device_instructions "$1" "$2" > /dev/null 2>&1)
    awk -v count="$2" '$1 == "totals:" { printf "%.0f\n", $2 / count }' "$out"
}
zs_log "callgrind: 100 ticks, 50 presses, 20 scheme changes and the bare decodes of 20"
tick_instructions=$(instructions tick 100)
press_instructions=$(instructions press 50)
scheme_instructions=$(instructions scheme 20)
scheme_decode_instructions=$(instructions scheme-decodes 20)

# --- The whole programs under Xvfb, openbox, trayer and PulseAudio.
zs_start_desktop

zs_log "exec to tray icon embedded: 10 runs of each program, in turn"
# One unmeasured run of each first, so that neither pays for reading its files from disk.
QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$program" > /dev/null
QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$minimal" > /dev/null
for ((run = 0; run < 10; run++)); do
    QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$program" >> "$ZS_DIR/exec.ours"
    QT_QPA_PLATFORM=xcb "$build/bench/tools/exec_to_tray" "$minimal" >> "$ZS_DIR/exec.minimal"
done
record "exec_to_tray $(median < "$ZS_DIR/exec.ours") $(median < "$ZS_DIR/exec.minimal") ms 1.3"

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

# Five sets of the programs run side by side: resident memory of all five after 10 s shown, then CPU time
# of the first three sets over the next 60 s with nothing happening, the heartbeat running.
names=(ours minimal minimal_sound xeyes oneko)
zs_log "5 sets of ${names[*]}: resident memory after 10 s shown, then CPU time of 3 sets over 60 s"
for ((set = 0; set < 5; set++)); do
    zs_spawn "ours$set" env QT_QPA_PLATFORM=xcb "$program"
    zs_spawn "minimal$set" env QT_QPA_PLATFORM=xcb "$minimal"
    zs_spawn "minimal_sound$set" env QT_QPA_PLATFORM=xcb "$minimal_sound"
    zs_spawn "xeyes$set" xeyes
    zs_spawn "oneko$set" oneko
done
for ((set = 0; set < 5; set++)); do
    show_from_tray "${ZS_PID[ours$set]}"
    show_from_tray "${ZS_PID[minimal$set]}"
    show_from_tray "${ZS_PID[minimal_sound$set]}"
done
sleep 10
for ((set = 0; set < 5; set++)); do
    for name in "${names[@]}"; do
        zs_running "$name$set" || zs_fail "$name ended: $(tail -n 3 "$ZS_DIR/$name$set.err")"
        echo "$(rss_kb "${ZS_PID[$name$set]}")" >> "$ZS_DIR/rss.$name"
    done
done
for ((set = 3; set < 5; set++)); do
    for name in "${names[@]}"; do
        zs_stop "$name$set"
    done
done
declare -A cpu_start=()
for ((set = 0; set < 3; set++)); do
    for name in "${names[@]}"; do
        cpu_start[$name$set]=$(cpu_ms "${ZS_PID[$name$set]}")
    done
done
sleep 60
for ((set = 0; set < 3; set++)); do
    for name in "${names[@]}"; do
        zs_running "$name$set" || zs_fail "$name ended: $(tail -n 3 "$ZS_DIR/$name$set.err")"
        awk -v end="$(cpu_ms "${ZS_PID[$name$set]}")" -v start="${cpu_start[$name$set]}" \
            'BEGIN { printf "%.1f\n", end - start }' >> "$ZS_DIR/cpu.$name"
    done
done
declare -A rss=() cpu=()
for name in "${names[@]}"; do
    rss[$name]=$(median < "$ZS_DIR/rss.$name" | awk '{ printf "%.1f", $1 / 1024 }')
    cpu[$name]=$(median < "$ZS_DIR/cpu.$name")
done
record "resident_10s_shown ${rss[ours]} ${rss[minimal]} MB 1.15"
record "cpu_60s_shown_idle ${cpu[ours]} ${cpu[oneko]} ms 1.0"
zs_stop_all

echo
printf '%-20s %12s %12s %5s %7s %6s %s\n' row ours limit unit ratio goal met
awk '{
    ratio = ($3 > 0) ? $2 / $3 : 0
    printf "%-20s %12.1f %12.1f %5s %7.2f %6.2f %s\n", $1, $2, $3, $4, ratio, $5, (ratio <= $5) ? "yes" : "NO"
}' "$results"
echo
echo "limits: press_release, scheme_change: bare reads and giflib decodes of the same GIF files (our decoder);"
echo "  load_sequence: the same for its 19 files, the two ICO files by Qt's reader; tick: a bare repaint of the"
echo "  character's rectangle; exec_to_tray, resident_10s_shown: bench/minimal_tray; cpu_60s_shown_idle: oneko."
echo "reference, resident after 10 s (MB, median of 5): xeyes ${rss[xeyes]}, oneko ${rss[oneko]}," \
    "minimal_tray_sound (the minimal program that has played a tone through Qt Multimedia) ${rss[minimal_sound]}:" \
    "ours / it $(awk -v a="${rss[ours]}" -v b="${rss[minimal_sound]}" 'BEGIN { printf "%.2f", a / b }')," \
    "it / minimal_tray $(awk -v a="${rss[minimal_sound]}" -v b="${rss[minimal]}" 'BEGIN { printf "%.2f", a / b }')"
echo "reference, CPU over the same 60 s (ms, median of 3): xeyes ${cpu[xeyes]}, minimal_tray ${cpu[minimal]}," \
    "minimal_tray_sound ${cpu[minimal_sound]}"
echo "callgrind: $tick_instructions instructions per tick, $press_instructions per press and release (with repaint)"
echo "callgrind: $scheme_instructions per scheme change (with repaint), $scheme_decode_instructions per five bare" \
    "decodes of its files: ratio $(awk -v a="$scheme_instructions" -v b="$scheme_decode_instructions" 'BEGIN { printf "%.2f", a / b }')"
