#!/usr/bin/env bash
# Makes the Debian package of the current build with CPack, has lintian check it, unpacks it into
# a temporary root and starts the installed program's start screen offscreen twice: from a class
# folder, where it must stay, and from "/", as some desktop menus start it, where it must move to
# the home folder.
# The program has no way to be told to quit, so it is ended with SIGTERM once the start screen
# has been painted (Qt's own painting log says when).
# Usage: package_deb.sh <build folder> <sanitizer build: 1 or 0>
set -euo pipefail
build=$1
if [ "$2" = 1 ]; then
  echo "skipped: a sanitizer build is not packaged"
  exit 77
fi
tmp=$(realpath "$(mktemp -d)")
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  fail "cpack failed"
}
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
dpkg-deb --field "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
depends=$(field Depends)
# The Qt libraries come from dpkg-shlibdeps; the fonts are named by hand.
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libcups2 libc6 \
  libqt6sql6 libqt6network6 libqt6texttospeech6 fonts-liberation2 fonts-urw-base35 libqt6sql6-sqlite; do
  [[ "$depends" =~ (^|, )$dep( |,|$) ]] || fail "Depends lacks $dep: $depends"
done
[[ "$(field Suggests)" =~ (^|, )libqt6sql6-psql( |,|$) ]] || fail "Suggests lacks libqt6sql6-psql"
# Reading aloud needs a speech service, which the package recommends.
for rec in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
  [[ "$(field Recommends)" =~ (^|, )$rec( |,|$) ]] || fail "Recommends lacks $rec"
done

root=$tmp/root
dpkg -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" >"$tmp/validate.log" || {
  cat "$tmp/validate.log"
  fail "appstreamcli rejects the unpacked package"
}
exe=$root/usr/bin/operazioni
[ -x "$exe" ] || fail "the package has no usr/bin/operazioni"
# The sound, print, register and voice modules, loaded when first needed from the program's own
# folder of helpers beside usr/bin. They are not shared libraries: nothing asks ldconfig about them.
for what in sound cups register voice; do
  [ -f "$root/usr/libexec/operazioni/liboperazioni_$what.so" ] ||
    fail "the package has no $what module in usr/libexec/operazioni"
done
controls=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$controls" = "control md5sums " ] || fail "control files other than control and md5sums: $controls"

# What Debian asks of a package (copyright, changelog, manual page, ...). Lintian notes on stderr
# that it runs as root; only its exit status tells a fault.
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || {
  cat "$tmp/lintian.log"
  fail "lintian finds errors or warnings"
}

# start_screen <folder> <home>: starts the unpacked program in <folder> with <home> as home, waits
# for the start screen's first paint, notes in $working the folder the program then works in, and
# ends it.
start_screen() {
  local log=$tmp/run.log
  mkdir -p "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  (cd "$1" && exec env -i PATH=/usr/bin:/bin HOME="$2" XDG_RUNTIME_DIR="$tmp/runtime" \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true \
    "$exe") 2>"$log" &
  pid=$!
  for _ in $(seq 300); do
    grep -q '^qt.widgets.painting: Flushing .* of frmInizio(' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || {
    cat "$log" >&2
    fail "the program ended by itself before it was asked to"
  }
  grep -q '^qt.widgets.painting: Flushing .* of frmInizio(' "$log" ||
    fail "the start screen was not painted within 30 s"
  working=$(readlink "/proc/$pid/cwd")
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  # 143: ended by the SIGTERM, not by a crash or an exit of its own.
  [ "$status" -eq 143 ] || fail "exit status $status after SIGTERM"
  # Qt's offscreen platform notes what it cannot do; anything else is a fault.
  local other
  other=$(grep -v -e '^qt.widgets.painting: ' -e '^This plugin does not support ' "$log" || true)
  [ -z "$other" ] || fail "the program wrote: $other"
}

mkdir -p "$tmp/classe" "$tmp/home"
start_screen "$tmp/classe" "$tmp/home"
[ "$working" = "$tmp/classe" ] || fail "started in a class folder, it works in $working"
[ -z "$(ls -A "$tmp/classe")" ] || fail "the start screen wrote into its folder: $(ls -A "$tmp/classe")"
start_screen / "$tmp/home"
[ "$working" = "$tmp/home" ] || fail "started in /, it works in $working, not in the home folder"
echo "package $(basename "$deb") installs and starts"
