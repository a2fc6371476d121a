#!/usr/bin/env bash
# Runs each start-up program N times (default 15) and prints the median time to the first
# full paint and the median peak memory, with the ratios of the start screen to the floors.
# Uses the real X server when DISPLAY is set, the offscreen platform otherwise.
set -euo pipefail
bin=${1:-build/bench/startup}
n=${2:-15}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for prog in startup_floor_empty startup_floor_controls startup_operazioni; do
  "$bin/$prog" >/dev/null 2>&1 || true # warm the file cache
  for _ in $(seq "$n"); do "$bin/$prog" 2>/dev/null; done >"$tmp/$prog"
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
for prog in startup_floor_empty startup_floor_controls startup_operazioni; do
  ms=$(cut -d' ' -f2 "$tmp/$prog" | median)
  kb=$(cut -d' ' -f3 "$tmp/$prog" | median)
  printf '%-24s %8.2f ms %8d KiB\n' "$prog" "$ms" "$kb"
  eval "ms_$prog=$ms kb_$prog=$kb"
done
awk -v a="$ms_startup_operazioni" -v b="$ms_startup_floor_controls" \
    -v c="$kb_startup_operazioni" -v d="$kb_startup_floor_controls" \
    'BEGIN { printf "ratio to the controls floor: time %.2f, peak memory %.2f\n", a/b, c/d }'
