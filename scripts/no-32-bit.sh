#!/usr/bin/env bash
# Runs a command as on a kernel without 32-bit mode, to try on a machine that has one the way
# the scripts go there: in a private namespace every 32-bit program fails to start, unless
# scripts/i386-namespace.sh hands it to QEMU. With --no-qemu that fails too, and the scripts
# fall back to the 64-bit build. Needs what that namespace needs: Linux 6.7 or later, with
# user namespaces allowed.
#   no-32-bit.sh [--no-qemu] COMMAND [ARG]...
set -euo pipefail
here=$(dirname "$0")
no_qemu=
if [ "${1:-}" = --no-qemu ]; then
    no_qemu=1
    shift
fi
# shellcheck source=scripts/i386-binfmt.sh
. "$here/i386-binfmt.sh"
private_binfmt_misc_works || {
    echo "$0: this kernel, $(uname -r), gives a private namespace no binfmt_misc of its own:" \
         "that needs $private_binfmt_misc_needs" >&2
    exit 1
}
# Nothing can be installed inside the namespace, so set-up runs here first, as for a kernel
# that cannot start Wine's 32-bit loader: QEMU is installed unless it is not wanted.
if [ -n "$no_qemu" ]; then
    "$here/setup.sh"
else
    WINE32_LOADER=/bin/false "$here/setup.sh"
fi

setup=
[ -z "$no_qemu" ] || setup='
    if qemu=$(command -v qemu-i386); then
        mount --bind /bin/false "$qemu"
    fi'
in_i386_namespace refuse-i386 /bin/false F "$setup" "$@"
