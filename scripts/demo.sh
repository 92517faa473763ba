#!/usr/bin/env bash
# Builds Zentrik and starts it under Wine on this display (or on an Xvfb of its own when
# there is none). Installs what it needs first (Debian 12, idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export LC_ALL=C
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win -j "$(nproc)" --target Zentrik

if [ -z "${DISPLAY:-}" ]; then
    Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null' EXIT
    export DISPLAY=:77
    echo "No display: Zentrik runs on Xvfb :77"
fi
build/win/wine-run build/win/bin/Zentrik.exe
