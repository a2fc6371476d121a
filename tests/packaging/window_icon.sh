#!/usr/bin/env bash
# Starts the program from the build folder under a virtual X server and checks that its window
# carries the icon compiled into it, from 16 to 128 px, whether or not the program is installed.
# Usage: window_icon.sh <executable>
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display and writes its number on descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(cat "$tmp/display")

mkdir -p "$tmp/classe" "$tmp/runtime"
chmod 700 "$tmp/runtime"
(cd "$tmp/classe" && exec env -u QT_QPA_PLATFORM HOME="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" \
  "$exe") 2>"$tmp/run.log" &
pid=$!
pids+=($pid)
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) ||
  fail "no window of the program appeared: $(cat "$tmp/run.log")"
sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 22 24 32 48 64 128; do
  [[ "$sizes" == *"Icon ($size x $size)"* ]] || fail "window icon sizes: '$sizes', no $size px"
done
echo "window $window carries the icon: $sizes"
