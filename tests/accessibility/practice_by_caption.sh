#!/usr/bin/env bash
# Runs the program under a virtual X server with its own session bus and accessibility bus, and
# plays a whole practice through the accessibility tree (practice_by_caption.py).
# Where no accessibility bus answers, the test starts its own (dbus-daemon with the
# accessibility bus configuration, and at-spi2-registryd on it).
# Exits 77 (skipped) when the tools for it are missing here; under CI=true that is a failure.
# Usage: practice_by_caption.sh <executable>
set -euo pipefail
exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has python3-pyatspi
registryd=/usr/libexec/at-spi2-registryd
a11y_conf=/usr/share/defaults/at-spi2/accessibility.conf

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL (CI must run this test): $*"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
for tool in Xvfb dbus-run-session dbus-daemon "$python"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x "$registryd" ] && [ -f "$a11y_conf" ] || skip "at-spi2-core is not installed"

# A private session bus, gone with the test.
if [ -z "${PRACTICE_BY_CAPTION_BUS:-}" ]; then
  exec env PRACTICE_BY_CAPTION_BUS=1 dbus-run-session -- "$0" "$@"
fi

. "$here/../support/virtual_display.sh"

# The accessibility bus and its registry, started here: the program and the script find them
# through AT_SPI_BUS_ADDRESS.
dbus-daemon --config-file="$a11y_conf" --nofork --print-address=3 3>"$tmp/a11y-address" \
  2>"$tmp/a11y-bus.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$tmp/a11y-address" ] && break
  sleep 0.1
done
[ -s "$tmp/a11y-address" ] || skip "no accessibility bus: $(cat "$tmp/a11y-bus.log")"
AT_SPI_BUS_ADDRESS=$(head -n 1 "$tmp/a11y-address")
export AT_SPI_BUS_ADDRESS
"$registryd" --use-gnome-session=false >"$tmp/registryd.log" 2>&1 &
pids+=($!)

start_xvfb
start_program "$exe" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
timeout 100 "$python" "$here/practice_by_caption.py" "$pid" || status=$?
[ "$status" -eq 0 ] || echo "program's output: $(cat "$tmp/run.log")" >&2
if [ "$status" -eq 77 ]; then
  skip "the accessibility registry did not answer: $(cat "$tmp/registryd.log")"
fi
exit "$status"
