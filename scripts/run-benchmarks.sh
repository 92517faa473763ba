#!/usr/bin/env bash
# Runs benchmark programs under Wine in a session of their own and prints their figures.
#   run-benchmarks.sh BUILD_DIR program.exe...
# Not while the same build's Wine tests run: they share its display and wineserver.
# The display is 1920 x 1080, the screen the capture is measured on.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(dirname "$0")

# Timings of an emulated program say nothing of Zentrik's speed: a 32-bit build is timed
# only where the kernel runs it; elsewhere the 64-bit build of the same sources is.
[ -f "$build/wine-env" ] || { echo "$build is not a Windows build" >&2; exit 1; }
word_size=$(. "$build/wine-env" && [ "$WINEARCH" = win32 ] && echo 32 || echo 64)
if [ "$word_size" = 32 ] && [ "$("$here/wine-arch.sh")" != i686 ]; then
    root=$(cd "$here/.." && pwd)
    cat >&2 <<EOF
This machine runs 32-bit programs only under emulation, if at all, and the timings of
$build would say nothing of Zentrik's speed. Time the 64-bit build of the same sources:
    cmake -S $root -B $root/build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
    cmake --build $root/build/win64 --target run_benchmarks
EOF
    exit 1
fi
echo "Timing the $word_size-bit programs of $build, under Wine without emulation."

ZENTRIK_SCREEN=1920x1080x24 "$here/wine-session.sh" start "$build" >/dev/null
trap '"$here/wine-session.sh" stop "$build"' EXIT
for program in "$@"; do
    "$build/wine-run" "$program"
done
