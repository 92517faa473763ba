#!/usr/bin/env bash
# Prints how Wine runs Windows programs on this machine:
#   i686           the kernel runs 32-bit programs, and so Wine's 32-bit loader
#   i686-qemu      it does not (some virtual machines have no 32-bit mode), but QEMU's
#                  emulator runs the loader inside scripts/i386-namespace.sh
#   i686-emulated  a machine-wide QEMU handler runs it, and that namespace does not work
#   x86_64         neither: only 64-bit Windows programs run here
here=$(dirname "$0")
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    # A machine-wide QEMU handler would emulate them too; the timings would then lie.
    if ! grep -qsx enabled /proc/sys/fs/binfmt_misc/qemu-i386; then
        echo i686
    elif "$here/i386-namespace.sh" /usr/lib/wine/wine --version >/dev/null 2>&1; then
        echo i686-qemu
    else
        echo i686-emulated
    fi
elif "$here/i386-namespace.sh" /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo i686-qemu
else
    echo x86_64
fi
