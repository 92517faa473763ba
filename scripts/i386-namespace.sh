#!/usr/bin/env bash
# Runs a command where 32-bit x86 programs, Wine's 32-bit loader among them, run under QEMU's
# user-mode emulator: for machines whose kernel cannot run them itself. The emulator is
# registered in the binfmt_misc of a private user and mount namespace (Linux 6.7 and later
# give each its own), so nothing changes for the rest of the machine, and the registration
# ends with the namespace.
#   i386-namespace.sh COMMAND [ARG]...
set -euo pipefail
qemu=$(command -v qemu-i386) || { echo "$0: qemu-i386 is missing (scripts/setup.sh installs it)" >&2; exit 127; }

# i386 ELF executables and shared objects (e_type 2 or 3), as QEMU's own binfmt script
# matches them. F opens the emulator now, so it serves every mount of the namespace;
# P hands the program's argv[0] on.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
rule=":qemu-i386:M::$magic:$mask:$qemu:FP"

exec unshare --user --map-root-user --mount --fork --kill-child -- bash -c '
    set -e
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register
    shift
    exec "$@"' i386-namespace "$rule" "$@"
