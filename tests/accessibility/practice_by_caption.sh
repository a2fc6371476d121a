#!/usr/bin/env bash
# Runs the program under a virtual X server with its own session bus and accessibility bus, and
# plays a whole practice through the accessibility tree (practice_by_caption.py).
# The test starts its own accessibility bus (at-spi-bus-launcher, which starts the bus and its
# registry) on its own session bus.
# Exits 77 (skipped) when the tools for it are missing here; under CI=true that is a failure.
# Usage: practice_by_caption.sh <executable>
set -euo pipefail
exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has python3-pyatspi
launcher=/usr/libexec/at-spi-bus-launcher

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL (CI must run this test): $*"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
for tool in Xvfb dbus-run-session dbus-send "$python"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x "$launcher" ] || skip "at-spi2-core is not installed"

# A private session bus, gone with the test.
if [ -z "${PRACTICE_BY_CAPTION_BUS:-}" ]; then
  exec env PRACTICE_BY_CAPTION_BUS=1 dbus-run-session -- "$0" "$@"
fi

. "$here/../support/virtual_display.sh"

# The accessibility bus and its registry, started here on the private session bus, where the
# program and the script ask for it.
"$launcher" --launch-immediately >"$tmp/a11y-bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null || true)
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || skip "no accessibility bus: $(cat "$tmp/a11y-bus.log")"

start_xvfb
start_program "$exe" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
timeout 100 "$python" "$here/practice_by_caption.py" "$pid" || status=$?
[ "$status" -eq 0 ] || echo "program's output: $(cat "$tmp/run.log")" >&2
if [ "$status" -eq 77 ]; then
  skip "the accessibility registry did not answer: $(cat "$tmp/a11y-bus.log")"
fi
exit "$status"
