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

cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/win -j "$jobs"
ctest --test-dir build/win --output-on-failure
