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

. "$here/../support/virtual_display.sh"
start_xvfb

start_program "$exe" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
timeout 60 "$python" "$here/practice_by_caption.py" "$pid" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || echo "program's output: $(cat "$tmp/run.log")" >&2
exit "$status"
