#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only where something is missing.
set -euo pipefail

# The 64-bit compiler and Wine serve machines that cannot run 32-bit programs at all
# (scripts/wine-arch.sh).
packages=(cmake make g++ clang libclang-rt-14-dev googletest
          g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine32:i386 wine64 fonts-wine xvfb xauth imagemagick locales)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    dpkg --print-foreign-architectures | grep -qx i386 || "${sudo_cmd[@]}" dpkg --add-architecture i386
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Where the kernel cannot run 32-bit programs, QEMU's user-mode emulator runs Wine's 32-bit
# loader (scripts/i386-namespace.sh). It takes QEMU 10 from bookworm-backports: Debian 12's
# own 7.2 crashes on it. Only qemu-user comes from there, and without its recommended
# qemu-user-binfmt, which would hand every 32-bit program of the machine to the emulator.
qemu_version=$(dpkg-query -W -f='${Status} ${Version}' qemu-user 2>/dev/null |
               sed -n 's/^install ok installed //p')
if ! /usr/lib/wine/wine --version >/dev/null 2>&1 &&
   ! { [ -n "$qemu_version" ] && dpkg --compare-versions "$qemu_version" ge 1:10; }; then
    if ! grep -qsE '^[^#]*bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
            /etc/apt/sources.list.d/*.sources; then
        echo 'deb http://deb.debian.org/debian bookworm-backports main' |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/bookworm-backports.list >/dev/null
    fi
    # Without it the tests still run, on the 64-bit build: say so rather than stop.
    { "${sudo_cmd[@]}" apt-get update -q &&
      "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends qemu-user/bookworm-backports; } ||
        echo "setup: qemu-user from bookworm-backports could not be installed;" \
             "the Wine tests will fall back to a 64-bit build" >&2
fi
