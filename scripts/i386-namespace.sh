#!/usr/bin/env bash
# Runs a command where 32-bit x86 programs, Wine's 32-bit loader among them, run under QEMU's
# user-mode emulator: for machines whose kernel cannot run them itself. The emulator is
# registered in the binfmt_misc of a private user and mount namespace (Linux 6.7 and later
# give each its own), so nothing changes for the rest of the machine, and the registration
# ends with the namespace.
#   i386-namespace.sh COMMAND [ARG]...
set -euo pipefail
qemu=$(command -v qemu-i386) || { echo "$0: qemu-i386 is missing (scripts/setup.sh installs it)" >&2; exit 127; }

. "$(dirname "$0")/i386-binfmt.sh"
# F opens the emulator now, so it serves every mount of the namespace; P hands the
# program's argv[0] on.
in_i386_namespace qemu-i386 "$qemu" FP "" "$@"
