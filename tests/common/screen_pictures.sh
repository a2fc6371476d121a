#!/usr/bin/env bash
# Takes the screen pictures at every size under Xvfb with matchbox-window-manager:
#   tests/common/screen_pictures.sh [build folder]
# Pictures go to /tmp/screens-<W>x<H>-<screen>.png.
set -euo pipefail
build=${1:-build}
exe="$build/tests/common/screen_pictures"
display=:$((90 + RANDOM % 9))
for size in 800x600 1024x768 1366x700 1280x1024; do
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display matchbox-window-manager -use_titlebar yes >/dev/null 2>&1 &
  wm=$!
  sleep 1
  DISPLAY=$display QT_QPA_PLATFORM=xcb timeout 60 "$exe" || echo "pictures at $size failed"
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
done
ls -1 /tmp/screens-*.png
