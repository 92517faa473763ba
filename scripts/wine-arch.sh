#!/usr/bin/env bash
# Prints how Wine runs Windows programs on this machine:
#   i686           the kernel runs 32-bit programs, and so Wine's 32-bit loader
#   i686-qemu      QEMU's emulator runs the loader inside scripts/i386-namespace.sh: the kernel
#                  cannot run it (some virtual machines have no 32-bit mode), or a QEMU handler
#                  registered for the whole machine would take it anyway
#   i686-emulated  such a machine-wide handler runs it, and that namespace does not work
#   x86_64         neither: only 64-bit Windows programs run here
# Where the loader runs under QEMU, a line on standard error says which case this is.
here=$(dirname "$0")
runs_in_namespace() { "$here/i386-namespace.sh" /usr/lib/wine/wine --version >/dev/null 2>&1; }
handler="A QEMU handler registered for this whole machine takes its 32-bit programs"
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    # A machine-wide QEMU handler would emulate them too; the timings would then lie.
    if ! grep -qsx enabled /proc/sys/fs/binfmt_misc/qemu-i386; then
        echo i686
    elif runs_in_namespace; then
        echo i686-qemu
        echo "$handler: they run under QEMU, in a private namespace (scripts/i386-namespace.sh)." >&2
    else
        echo i686-emulated
        echo "$handler: they run under that handler." >&2
    fi
elif runs_in_namespace; then
    echo i686-qemu
    echo "This machine cannot run 32-bit programs: they run under QEMU, in a private namespace" \
         "(scripts/i386-namespace.sh)." >&2
else
    echo x86_64
fi
