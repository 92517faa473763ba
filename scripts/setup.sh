#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only where something is missing.
#   WINE32_LOADER  the program tried to learn whether this kernel starts Wine's 32-bit loader
#                  (default /usr/lib/wine/wine); scripts/no-32-bit.sh and the setup test set it.
set -euo pipefail
trap 'echo "setup: line $LINENO failed (status $?): $BASH_COMMAND" >&2' ERR
here=$(dirname "$0")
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

# The URI of the first deb source of this machine for SUITE, in APT's own source files, in
# either format.
eval "$(apt-config shell source_list Dir::Etc::sourcelist/f source_parts Dir::Etc::sourceparts/d)"
source_uri() {
    local lists=() deb822=() file uris
    [ ! -f "$source_list" ] || lists+=("$source_list")
    for file in "$source_parts"*.list; do [ ! -f "$file" ] || lists+=("$file"); done
    for file in "$source_parts"*.sources; do [ ! -f "$file" ] || deb822+=("$file"); done
    uris=$(
        ((${#lists[@]} == 0)) || awk -v suite="$1" '
            { sub(/#.*/, ""); sub(/\[[^]]*\]/, "") }
            $1 == "deb" && $3 == suite { print $2 }' "${lists[@]}"
        # Stanzas of "Field: value" lines; a value may go on in lines that start with a blank.
        ((${#deb822[@]} == 0)) || awk -v suite="$1" '
            function has(list, word) { return (" " list " ") ~ ("[ \t]" word "[ \t]") }
            function stanza_end() {
                if (has(field["types"], "deb") && has(field["suites"], suite) &&
                    tolower(field["enabled"]) !~ /^[ \t]*no/) {
                    split(field["uris"], uris, " ")
                    print uris[1]
                }
                split("", field)
            }
            FNR == 1 { stanza_end() }
            /^#/ { next }
            /^[ \t]*$/ { stanza_end(); next }
            /^[ \t]/ { field[key] = field[key] " " $0; next }
            { key = tolower(substr($0, 1, index($0, ":") - 1)); field[key] = substr($0, index($0, ":") + 1) }
            END { stanza_end() }' "${deb822[@]}")
    echo "${uris%%$'\n'*}"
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
            "no binfmt_misc of its own for QEMU to run them in: that needs Linux 6.7 or later," \
            "with user namespaces allowed"
elif [ -z "$(source_uri bookworm-backports)" ] && [ -z "$(source_uri bookworm)" ]; then
    no_qemu "APT has no Debian 12 (bookworm) source to take bookworm-backports from"
else
    added=
    if [ -z "$(source_uri bookworm-backports)" ]; then
        # From the machine's own Debian source, which may be a mirror or a proxy.
        added=${source_parts}bookworm-backports.list
        echo "deb $(source_uri bookworm) bookworm-backports main" | as_root tee "$added" >/dev/null || exit
    fi
    if ! { as_root apt-get update -q &&
           as_root apt-get install -y -q --no-install-recommends qemu-user/bookworm-backports; }; then
        # Gone again, so that a later run does not repeat a failing update.
        [ -z "$added" ] || as_root rm -f "$added" || exit
        no_qemu "qemu-user from bookworm-backports failed to install"
    fi
fi
