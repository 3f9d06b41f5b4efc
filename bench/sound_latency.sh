#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the cues of the sound_latency driver into a PulseAudio null sink, records the sink and
# prints, for each call, the delay until its sound reached the sink and the length heard, then the
# median delay of the ticks. Without a sound server the driver must get false from every call.
#
# usage: ZORPLET_TOOLS=BUILD/tests/system/tools bench/sound_latency.sh BUILD/sound_latency

source "$(dirname "$0")/../tests/system/harness.sh"
driver=$1

mkdir "$ZS_DIR/no-server"
XDG_RUNTIME_DIR=$ZS_DIR/no-server zs_spawn silent "$driver" "$ZS_DIR"
zs_wait_exit silent 20 || zs_fail "the driver hung without a sound server"
echo "without a sound server (played, call µs):"
awk '{ printf "  %-10s %d %6d\n", $2, $3, $4 }' "$ZS_DIR/silent.out"
echo "  stderr: $(wc -l < "$ZS_DIR/silent.err") lines: $(sort -u "$ZS_DIR/silent.err" | tr '\n' ';')"

zs_start_sound
zs_record_start "$ZS_DIR/cues.raw"
zs_spawn driver "$driver" "$ZS_DIR"
zs_wait_exit driver 20 || zs_fail "the driver did not end"
sleep 0.5
zs_record_stop
zs_sound_events "$ZS_DIR/cues.raw" --gap 20 > "$ZS_DIR/bursts"

# Each call is matched with the first burst that begins at most 30 ms before it (the recording's clock is that
# close) and within 200 ms after.
echo "with a null sink (call ms from the first recorded sample; burst start, length, peak; delay):"
awk -v t0="$ZS_RECORD_T0_MS" '
    NR == FNR { start[NR] = $1; length_[NR] = $2; peak[NR] = $3; bursts = NR; next }
    {
        call = $1 / 1000 - t0
        b = 0
        for (i = 1; i <= bursts; i++) if (start[i] >= call - 30) { if (start[i] < call + 200) b = i; break }
        if (!b) { printf "  %-10s %d call %8.1f  no burst\n", $2, $3, call; next }
        delay = start[b] - call
        printf "  %-10s %d call %8.1f  burst %6d %4d ms %5d  delay %5.1f ms  call %d µs\n", $2, $3, call, start[b], length_[b], peak[b], delay, $4
        if ($2 == "tick") print delay > "/dev/stderr"
    }' "$ZS_DIR/bursts" "$ZS_DIR/driver.out" 2> "$ZS_DIR/delays"
sort -n "$ZS_DIR/delays" | awk '{ d[NR] = $1 }
    END { printf "median tick delay %.1f ms (min %.1f, max %.1f, %d ticks)\n",
          NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2, d[1], d[NR], NR }'
