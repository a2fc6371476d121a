#!/usr/bin/env bash
# Pictures of the worksheet screen with a sheet shown, on a virtual X server with a window
# manager (a maximized window needs one), at each screen size given.
# Usage: worksheets_pictures.sh <worksheets_pictures executable> <out folder> [WxH ...]
set -euo pipefail
exe=$1
out=$2
shift 2
sizes=("${@:-1280x1024 800x600}")
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$out"
for size in ${sizes[@]}; do
  rm -f "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb=$!
  pids+=($xvfb)
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  export DISPLAY=:$(cat "$tmp/display")
  matchbox-window-manager -use_titlebar yes 2>/dev/null &
  wm=$!
  pids+=($wm)
  sleep 1
  for view in pupils teachers; do
    env -u QT_QPA_PLATFORM "$exe" "$tmp" "$view"
    mv "$tmp/worksheet-$view.png" "$out/worksheet-$view-$size.png"
  done
  kill "$wm" "$xvfb"
  wait "$wm" "$xvfb" 2>/dev/null || true
  pids=()
done
ls "$out"
