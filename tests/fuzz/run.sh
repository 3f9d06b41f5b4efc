#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang in build-fuzz/ and runs them all at once for SECONDS (60) each, seeded from the
# generated assets in build/ (run scripts/prepare.sh first) and from the kept reproducers in regressions/TARGET/,
# which are also run on their own first. Prints each target's executions and coverage; a crash fails the run and
# leaves its reproducer in build-fuzz/crashes/, to be kept in regressions/TARGET/ once it is mended.
# Without clang it says so and does nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
seconds=${1:-60}
build=$top/build-fuzz

if ! command -v clang++ > /dev/null; then
    echo "fuzz: clang++ is not installed, no fuzzing"
    exit 0
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null

# target: the generated files that seed it
declare -A seeds=(
    [gif]="front/*.gif back/*.gif buttons/*.gif images/*.gif chars/*.gif stored/about.gif"
    [icon]="icons/*.ico stored/*.ico"
    [wav]="sounds/*.wav"
    [cursor]="stored/*.cur"
)
mkdir -p "$build/crashes"
for target in "${!seeds[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    for pattern in ${seeds[$target]}; do
        for file in "$top"/build/$pattern; do
            [[ -f $file ]] || { echo "fuzz: no $pattern in build/; build the program first" >&2; exit 1; }
            relative=${file#"$top/build/"}
            cp "$file" "$corpus/${relative//\//_}"
        done
    done
    kept=("$here/regressions/$target"/*)
    if [[ -f ${kept[0]} ]]; then
        "$build/fuzz_$target" "${kept[@]}" > "$build/$target-regressions.log" 2>&1 ||
            { cat "$build/$target-regressions.log" >&2; echo "fuzz: a kept reproducer of $target fails again" >&2; exit 1; }
        cp "${kept[@]}" "$corpus/"
    fi
done

pids=()
for target in "${!seeds[@]}"; do
    "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" > "$build/$target.log" 2>&1 &
    pids+=("$!:$target")
done
failed=0
for entry in "${pids[@]}"; do
    target=${entry#*:}
    if wait "${entry%%:*}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$build/$target.log" | tail -n 1)
        echo "fuzz: $target: $runs executions in ${seconds} s, $coverage"
    else
        tail -n 40 "$build/$target.log" >&2
        echo "fuzz: $target FAILED; reproducer in $build/crashes/" >&2
        failed=1
    fi
done
exit "$failed"
