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
. "$(dirname "$0")/i386-binfmt.sh"
setup=
[ -z "$no_qemu" ] || setup='mount --bind /bin/false "$(command -v qemu-i386)"'
in_i386_namespace refuse-i386 /bin/false F "$setup" "$@"
