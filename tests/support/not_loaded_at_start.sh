#!/usr/bin/env bash
# The program, started in an empty class folder, shows its start screen without loading the
# libraries that only a later choice needs (a register, reading aloud): none of the memory map's
# entries matches the pattern.
#   not_loaded_at_start.sh <operazioni executable> <extended regex of libraries> <what they are>
set -euo pipefail
exe=$1
pattern=$2
what=$3
tmp=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$tmp/classe" "$tmp/runtime"
chmod 700 "$tmp/runtime"
log=$tmp/run.log
(cd "$tmp/classe" && exec env HOME="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true "$exe") 2>"$log" &
pid=$!
for _ in $(seq 300); do
  grep -q '^qt.widgets.painting: Flushing .* of frmInizio(' "$log" && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$log")"
  sleep 0.1
done
grep -q '^qt.widgets.painting: Flushing .* of frmInizio(' "$log" ||
  fail "the start screen was not painted within 30 s"
maps=$(cat "/proc/$pid/maps")
grep -q 'libQt6Widgets' <<<"$maps" || fail "the program's memory map lists no Qt library at all"
if grep -E "$pattern" <<<"$maps"; then
  fail "$what loaded at the start"
fi
echo "start screen painted; $(grep -c . <<<"$maps") mappings, none of $what"
