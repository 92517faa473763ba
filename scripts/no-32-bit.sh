#!/usr/bin/env bash
# Runs a command as on a kernel without 32-bit mode, to try on a machine that has one the way
# the scripts go there: in a private namespace every 32-bit program fails to start, unless
# scripts/i386-namespace.sh hands it to QEMU. With --no-qemu that fails too, and the scripts
# fall back to the 64-bit build.
#   no-32-bit.sh [--no-qemu] COMMAND [ARG]...
set -euo pipefail
no_qemu=
if [ "${1:-}" = --no-qemu ]; then
    no_qemu=1
    shift
fi
# i386 ELF executables and shared objects, as in scripts/i386-namespace.sh.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

exec unshare --user --map-root-user --mount --fork --kill-child -- bash -c '
    set -e
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register
    [ -z "$2" ] || mount --bind /bin/false "$(command -v qemu-i386)"
    shift 2
    exec "$@"' no-32-bit ":refuse-i386:M::$magic:$mask:/bin/false:F" "$no_qemu" "$@"
