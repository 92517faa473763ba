#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only where something is missing.
#   WINE32_LOADER  the program tried to learn whether this kernel starts Wine's 32-bit loader
#                  (default /usr/lib/wine/wine); scripts/no-32-bit.sh and the setup test set it.
set -euo pipefail
trap 'echo "setup: line $LINENO failed (status $?): $BASH_COMMAND" >&2' ERR
here=$(dirname "$0")
# shellcheck source=scripts/i386-binfmt.sh
. "$here/i386-binfmt.sh"

# The 64-bit compiler and Wine serve machines that cannot run 32-bit programs at all
# (scripts/wine-arch.sh).
packages=(cmake make g++ clang libclang-rt-14-dev googletest
          g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine32:i386 wine64 fonts-wine xvfb xauth imagemagick locales)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Runs a command as root; where it fails, says which.
as_root() {
    "${sudo_cmd[@]}" "$@" && return
    local status=$?
    echo "setup: '${sudo_cmd[*]}${sudo_cmd[*]:+ }$*' failed (status $status)" >&2
    return "$status"
}

# The installed version of a package, or nothing: dpkg-query fails on a package that no
# source of this machine has ever named.
installed_version() {
    local status
    status=$(dpkg-query -W -f='${Status}\t${Version}' "$1" 2>/dev/null) || return 0
    [[ $status != "install ok installed"$'\t'* ]] || echo "${status#*$'\t'}"
}

# The first URI through which APT takes SUITE's main component from Debian itself, as its
# release files say: the machine's own mirror or proxy, and never a third party's archive
# that names the same suite. Empty where APT has not fetched such a source.
debian_uri() {
    apt-cache policy | awk -v suite="$1" '
        $1 ~ /^-?[0-9]+$/ { uri = $2 }
        $1 == "release" && uri !~ /^cdrom:/ && !found &&
            $0 ~ /[ ,]o=Debian( Backports)?,/ && $0 ~ ",n=" suite "," && $0 ~ /,c=main(,|$)/ {
            print uri
            found = 1
        }'
}

missing=()
for p in "${packages[@]}"; do
    [ -n "$(installed_version "$p")" ] || missing+=("$p")
done

if ((${#missing[@]})); then
    if [ -n "${I386_NAMESPACE:-}" ]; then
        echo "setup: nothing can be installed inside a private namespace (scripts/i386-binfmt.sh)," \
             "and these packages are missing: ${missing[*]}. Run scripts/setup.sh outside it first." >&2
        exit 1
    fi
    dpkg --print-foreign-architectures | grep -x i386 >/dev/null || as_root dpkg --add-architecture i386 || exit
    as_root apt-get update -q || exit
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}" || exit
fi

# Where the kernel cannot run 32-bit programs, QEMU's user-mode emulator runs Wine's 32-bit
# loader in a private namespace (scripts/i386-namespace.sh). It takes QEMU 10 from
# bookworm-backports: Debian 12's own 7.2 crashes on it. Only qemu-user comes from there, and
# without its recommended qemu-user-binfmt, which would hand every 32-bit program of the
# machine to the emulator. Wherever QEMU cannot be had, the Wine tests take a 64-bit build.
no_qemu() {
    echo "setup: QEMU is not installed ($*). The tests and the demo under Wine will run a 64-bit build." >&2
}
qemu_version=$(installed_version qemu-user)
if "${WINE32_LOADER:-/usr/lib/wine/wine}" --version >/dev/null 2>&1 ||
   { [ -n "$qemu_version" ] && dpkg --compare-versions "$qemu_version" ge 1:10; }; then
    : # Wine's 32-bit loader starts, or the QEMU that starts it is here.
elif [ -n "${I386_NAMESPACE:-}" ]; then
    no_qemu "nothing can be installed inside a private namespace (scripts/i386-binfmt.sh)"
elif ! private_binfmt_misc_works; then
    no_qemu "this kernel, $(uname -r), cannot run 32-bit programs and gives a private namespace" \
            "no binfmt_misc of its own for QEMU to run them in: that needs $private_binfmt_misc_needs"
else
    debian=$(debian_uri bookworm)
    if [ -z "$debian" ]; then
        # APT's lists may have been cleared since its last update.
        as_root apt-get update -q || exit
        debian=$(debian_uri bookworm)
    fi
    added=
    if [ -n "$debian" ] && [ -z "$(debian_uri bookworm-backports)" ]; then
        # The folder of APT's source lists, as its configuration names it.
        parts=
        parts_setting=$(apt-config shell parts Dir::Etc::sourceparts/d)
        eval "$parts_setting"
        # A file of our own name, so that an administrator's own is never changed or removed.
        if [ ! -e "${parts}zentrik-bookworm-backports.list" ]; then
            added=${parts}zentrik-bookworm-backports.list
            echo "deb $debian bookworm-backports main" | as_root tee "$added" >/dev/null || exit
        fi
    fi
    if [ -z "$debian" ]; then
        no_qemu "APT has no source of Debian 12 (bookworm) itself to take bookworm-backports from"
    elif ! { as_root apt-get update -q &&
             as_root apt-get install -y -q --no-install-recommends qemu-user/bookworm-backports; }; then
        # Gone again, so that a later run does not repeat a failing update.
        [ -z "$added" ] || as_root rm -f "$added" || exit
        no_qemu "qemu-user from bookworm-backports failed to install"
    fi
fi
