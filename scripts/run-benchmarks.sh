#!/usr/bin/env bash
# Runs benchmark programs under Wine in a session of their own and prints their figures.
#   run-benchmarks.sh BUILD_DIR program.exe...
# Not while the same build's Wine tests run: they share its display and wineserver.
# The display is 1920 x 1080, the screen the capture is measured on.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(dirname "$0")
ZENTRIK_SCREEN=1920x1080x24 "$here/wine-session.sh" start "$build" >/dev/null
trap '"$here/wine-session.sh" stop "$build"' EXIT
for program in "$@"; do
    "$build/wine-run" "$program"
done
