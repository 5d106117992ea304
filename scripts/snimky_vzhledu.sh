#!/usr/bin/env bash
# Makes the README's pictures of the three visual styles: the main window on a 1280×800 screen
# with a generated list of 40 films, painted offscreen, saved in docs/ as vzhled-<style>.png.
# Run from anywhere after a build (cmake -S . -B build); the settings, list and data folder are
# temporary and left behind nowhere.
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$koren/build" --target snimky_vzhledu >/dev/null
prace="$(mktemp -d)"
trap 'rm -rf "$prace"' EXIT
/usr/bin/python3 "$koren/bench/generuj_seznam.py" "$prace/filmy.xls" 40 >/dev/null
cat >"$prace/obrazovka.json" <<'JSON'
{ "screens": [ { "name": "obrazovka", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96 } ] }
JSON
mkdir -p "$koren/docs"
XDG_DATA_HOME="$prace/data" XDG_CONFIG_HOME="$prace/config" LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM="offscreen:configfile=$prace/obrazovka.json" \
  "$koren/build/tests/app/snimky_vzhledu" "$prace/filmy.xls" "$koren/docs"
