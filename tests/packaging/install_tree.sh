#!/usr/bin/env bash
# Installs the current build into a temporary prefix and checks that a Linux desktop finds the
# program there: the executable, the menu entry, the icon in every size and the AppStream
# metadata, all accepted by the desktop's own validators.
# Usage: install_tree.sh <build folder>
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

root=$tmp/root
cmake --install "$build" --prefix "$root/usr" >"$tmp/install.log" || {
  cat "$tmp/install.log"
  fail "cmake --install failed"
}
share=$root/usr/share

desktops=("$share"/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "expected one menu entry, found: ${desktops[*]}"
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata named after the menu entry $id"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
# The metadata's launchable must be the installed menu entry.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

value() { sed -n "s/^$1=//p" "$desktop"; }
exe=$(value Exec)
[ -x "$root/usr/bin/$exe" ] || fail "Exec=$exe is not an installed executable"
[[ ";$(value Categories)" == *";Education;"* ]] || fail "the menu entry is not in Education"
[ "$(value Icon)" = "$id" ] || fail "the menu entry's icon is not named $id"
grep -q '<summary xml:lang="it">' "$metainfo" || fail "no Italian summary"
grep -q '<content_rating type="oars-' "$metainfo" || fail "no content rating"

icons=$share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$id.png
  [ -f "$png" ] || fail "no $size px icon"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
echo "installed tree of $id accepted"
