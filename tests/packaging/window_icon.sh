#!/usr/bin/env bash
# Starts the program from the build folder under a virtual X server and checks that its window
# carries the icon compiled into it, from 16 to 128 px, whether or not the program is installed.
# Usage: window_icon.sh <executable>
set -euo pipefail
exe=$1
. "$(dirname "$0")/../support/virtual_display.sh"
start_xvfb

start_program "$exe"
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) ||
  fail "no window of the program appeared: $(cat "$tmp/run.log")"
sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 22 24 32 48 64 128; do
  [[ "$sizes" == *"Icon ($size x $size)"* ]] || fail "window icon sizes: '$sizes', no $size px"
done
echo "window $window carries the icon: $sizes"
