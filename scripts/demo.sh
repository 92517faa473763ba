#!/usr/bin/env bash
# The demo: builds Zentrik and the stand-in game, then digs a few attempts in each mode
# against the stand-in, writes both statistics reports and prints them, and keeps a
# screenshot. Runs on this display, or on an Xvfb of its own when there is none.
# Installs what it needs first (Debian 12, idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export LC_ALL=C
# The 32-bit program we ship: natively where the kernel runs 32-bit programs, else under
# QEMU in a namespace of its own, and only where neither works the same sources built for
# 64-bit Windows.
arch=$(scripts/wine-arch.sh)
in_arch=()
warning=
build=build/win toolchain=cmake/mingw-i686.cmake
case $arch in
i686-qemu)
    in_arch=(scripts/i386-namespace.sh)
    ;;
x86_64)
    build=build/win64 toolchain=cmake/mingw-x86_64.cmake
    warning='
!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
!!! WARNING: THIS IS NOT THE PROGRAM WE SHIP. This machine runs no 32-bit programs,   !!!
!!! natively or under QEMU (scripts/i386-namespace.sh, qemu-i386 from                  !!!
!!! bookworm-backports). The demo runs a 64-bit build, build/win64, instead.           !!!
!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
'
    echo "$warning" >&2
    ;;
esac
# The build too, as in scripts/test.sh.
"${in_arch[@]}" cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
"${in_arch[@]}" cmake --build "$build" -j "$(nproc)" --target Zentrik heroes_standin zentrik_demo

work=$PWD/build/demo
rm -rf "$work"
mkdir -p "$work"

keep_open=()
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
    fifo=$(mktemp -u) && mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$number
    echo "No display: the demo runs on Xvfb :$number"
elif [ -t 0 ]; then
    keep_open=(--keep-open)
fi
cleanup() {
    "${in_arch[@]}" env WINEPREFIX="$PWD/$build/wineprefix" wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$warning" ] || echo "$warning" >&2
}
trap cleanup EXIT

# Wine's server reads its programs' memory for them (ReadProcessMemory), and cannot for a
# program in another namespace than its own: under QEMU all of the demo's start in one.
"${in_arch[@]}" bash -c '
    "$1/wine-run" "$1/bin/zentrik_demo.exe" "$("$1/wine-run" winepath -w "$2" 2>/dev/null)" "${@:3}"' \
    demo "$build" "$work" "${keep_open[@]}"

results=$work/Heroes/Games/tmp
echo
echo "Files filed under $results:"
(cd "$results" && find . -type f | sort)
for mode in 5000 2500; do
    echo
    echo "Result$mode.txt:"
    # Fields are TAB-separated; shown here with " | " between them.
    iconv -f CP1251 -t UTF-8 "$results/$mode/Result$mode.txt" | sed 's/\r$//; s/\t/ | /g'
    echo
done
convert "$work/screenshot.bmp" "$work/screenshot.png" 2>/dev/null && echo && echo "Screenshot: $work/screenshot.png"
