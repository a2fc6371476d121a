#!/usr/bin/env bash
# The program started in a class folder without a register shows its start screen without
# loading Qt SQL or Qt Network (they come with the register module, at its first use).
#   no_sql_at_start.sh <operazioni executable>
set -euo pipefail
exe=$1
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
if grep -E 'libQt6(Sql|Network)|liboperazioni_register' <<<"$maps"; then
  fail "Qt SQL or Qt Network loaded without a register"
fi
echo "start screen painted; $(grep -c . <<<"$maps") mappings, none of Qt SQL or Qt Network"
