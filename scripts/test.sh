#!/usr/bin/env bash
# Runs every test: the core natively (AddressSanitizer, UBSan, the fuzzer), then the
# Windows layer and the whole program under Wine on an Xvfb display of its own.
# Installs what it needs first (Debian 12, idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export LC_ALL=C
jobs=$(nproc)

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Debug
cmake --build build/native -j "$jobs"
ctest --test-dir build/native -j "$jobs" --output-on-failure

# The program we ship is 32-bit. Where Wine cannot run it, the same sources built for 64-bit
# Windows run the tests instead, and the 32-bit program is only built.
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
wine_build=build/win
if [ "$(scripts/wine-arch.sh)" = i686 ]; then
    cmake --build build/win -j "$jobs"
else
    echo "This machine cannot run 32-bit programs: the tests under Wine run a 64-bit build."
    cmake --build build/win -j "$jobs" --target Zentrik heroes_standin
    wine_build=build/win64
    cmake -S . -B "$wine_build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
    cmake --build "$wine_build" -j "$jobs"
fi
ctest --test-dir "$wine_build" --output-on-failure
