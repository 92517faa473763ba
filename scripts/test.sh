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

# The Wine tests run the 32-bit program we ship: natively where the kernel runs 32-bit
# programs, else under QEMU in a namespace of their own. The build runs there too, in case
# a build step ever runs a test program. Every target of it is built on every machine.
arch=$(scripts/wine-arch.sh)
in_arch=()
[ "$arch" != i686-qemu ] || in_arch=(scripts/i386-namespace.sh)
"${in_arch[@]}" cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
"${in_arch[@]}" cmake --build build/win -j "$jobs"
if [ "$arch" != x86_64 ]; then
    "${in_arch[@]}" ctest --test-dir build/win --output-on-failure
    exit
fi

# Last resort: the same sources built for 64-bit Windows, under Wine's 64-bit loader.
warning() {
    cat >&2 <<'EOF'

!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
!!! WARNING: THE 32-BIT PROGRAM WE SHIP WAS NOT TESTED. This machine runs no 32-bit   !!!
!!! programs, natively or under QEMU (scripts/i386-namespace.sh, qemu-i386 from        !!!
!!! bookworm-backports). The Wine tests ran a 64-bit build, build/win64, instead.      !!!
!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!

EOF
}
warning
trap warning EXIT
cmake -S . -B build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/win64 -j "$jobs"
ctest --test-dir build/win64 --output-on-failure
