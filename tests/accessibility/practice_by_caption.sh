#!/usr/bin/env bash
# Runs the program under a virtual X server with its own session bus and accessibility bus,
# and plays one exercise through the accessibility tree (practice_by_caption.py).
# Exits 77 (skipped) when the tools for it are missing here.
# Usage: practice_by_caption.sh <executable>
set -euo pipefail
exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has python3-pyatspi

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in Xvfb dbus-run-session "$python"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"

# A private session bus, gone with the test; the accessibility bus starts on it on demand.
if [ -z "${PRACTICE_BY_CAPTION_BUS:-}" ]; then
  exec env PRACTICE_BY_CAPTION_BUS=1 dbus-run-session -- "$0" "$@"
fi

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

# Xvfb picks a free display and writes its number on descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$tmp/xvfb.log")"; exit 1; }
export DISPLAY=:$(cat "$tmp/display")

mkdir -p "$tmp/classe" "$tmp/runtime"
chmod 700 "$tmp/runtime"
(cd "$tmp/classe" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" "$exe") \
  2>"$tmp/run.log" &
pid=$!
pids+=($pid)
status=0
timeout 60 "$python" "$here/practice_by_caption.py" "$pid" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || echo "program's output: $(cat "$tmp/run.log")"
exit "$status"
