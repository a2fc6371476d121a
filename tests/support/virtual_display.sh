# Sourced by the test scripts that need a real window system: a temporary folder ($tmp), the
# processes started (pids+=(...)) killed on exit, fail(), and start_xvfb, which starts a virtual
# X server on a free display and exports DISPLAY.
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

start_xvfb() {
  # Xvfb picks a free display and writes its number on descriptor 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  [ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=:$(cat "$tmp/display")
}

# Starts the program as from a desktop: its own home and runtime folders under $tmp, in the
# folder $tmp/classe, with any further VAR=value given; its output goes to $tmp/run.log and its
# process id to $pid.
start_program() {
  local exe=$1
  shift
  mkdir -p "$tmp/classe" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  (cd "$tmp/classe" && exec env -u QT_QPA_PLATFORM HOME="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" \
    "$@" "$exe") 2>"$tmp/run.log" &
  pid=$!
  pids+=($pid)
}
