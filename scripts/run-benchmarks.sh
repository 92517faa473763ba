#!/usr/bin/env bash
# Runs benchmark programs under Wine in a session of their own and prints their figures.
#   run-benchmarks.sh BUILD_DIR program.exe...
# Not while the same build's Wine tests run: they share its display and wineserver.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(dirname "$0")
"$here/wine-session.sh" start "$build" >/dev/null
trap '"$here/wine-session.sh" stop "$build"' EXIT
for program in "$@"; do
    "$build/wine-run" "$program"
done
