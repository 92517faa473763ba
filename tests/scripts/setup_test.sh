#!/usr/bin/env bash
# scripts/setup.sh as on a machine that has none of our packages yet: dpkg-query knows no
# package and dpkg no foreign architecture, the user is not root, and sudo only records what
# it is asked (with what it would write through tee). Each case says how this kernel starts
# Wine's 32-bit loader, whether a private namespace gets a binfmt_misc of its own, which
# Debian sources APT has, and which privileged command fails.
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"

stub() { printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1" && chmod +x "$stubs/$1"; }
stub id 'echo 1000'
stub dpkg-query 'echo "dpkg-query: no packages found matching ${!#}" >&2; exit 1'
stub dpkg '[ "$1" = --print-foreign-architectures ] || echo "dpkg $* (not through sudo)" >>"$LOG"'
stub unshare 'exit "$UNSHARE_STATUS"'
stub apt-config 'shift
while (($#)); do
    case $2 in *sourcelist*) echo "$1=$ETC/sources.list" ;; *) echo "$1=$ETC/sources.list.d/" ;; esac
    shift 2
done'
stub sudo 'echo "sudo $*" >>"$LOG"
[ "$1" != tee ] || sed "s/^/> /" >>"$LOG"
[[ " $* " != *" $FAILS_ON "* ]] || exit 100'
for tool in apt-get tee rm; do
    stub "$tool" "echo \"$tool \$* (not through sudo)\" >>\"\$LOG\""
done

# Debian sources a machine may have: a mirror in deb822 form, the security archive first; a
# proxy in a one-line list, beside a commented-out line and a deb-src one; the mirror with
# backports already there; none.
make_sources() {
    local etc=$1 mirror='Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb deb-src
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main'
    mkdir -p "$etc/sources.list.d"
    case $2 in
    deb822) echo "$mirror" >"$etc/sources.list.d/debian.sources" ;;
    one-line)
        cat >"$etc/sources.list" <<'EOF'
# deb http://old.example/debian bookworm main
deb-src http://source.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://proxy.example:3142/debian bookworm main
EOF
        ;;
    backports)
        echo "$mirror" >"$etc/sources.list.d/debian.sources"
        printf 'Types: deb\nURIs: http://mirror.example/debian\nSuites: bookworm-backports\nComponents: main\n' \
            >"$etc/sources.list.d/backports.sources"
        ;;
    esac
}

# What every case asks first: all of the packages, and the i386 architecture for wine32.
packages='sudo dpkg --add-architecture i386; sudo apt-get update -q; sudo apt-get install -y -q --no-install-recommends cmake make g++ clang libclang-rt-14-dev googletest g++-mingw-w64-i686-posix binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine32:i386 wine64 fonts-wine xvfb xauth imagemagick locales'
add_backports='sudo tee ETC/sources.list.d/bookworm-backports.list; > deb http://mirror.example/debian bookworm-backports main'
qemu='sudo apt-get update -q; sudo apt-get install -y -q --no-install-recommends qemu-user/bookworm-backports'

failed=0
while IFS='|' read -r name loader binfmt sources fails_on namespace status asked says; do
    case_dir=$work/case
    rm -rf "$case_dir" && mkdir -p "$case_dir"
    make_sources "$case_dir/etc" "$sources"
    got_status=0
    env -i PATH="$stubs:/usr/bin:/bin" LOG="$case_dir/log" ETC="$case_dir/etc" \
        WINE32_LOADER="/bin/$loader" UNSHARE_STATUS=$([ "$binfmt" = yes ] && echo 0 || echo 1) \
        FAILS_ON="$fails_on" ${namespace:+I386_NAMESPACE=$namespace} \
        bash "$setup" >"$case_dir/out" 2>"$case_dir/err" || got_status=$?
    touch "$case_dir/log"
    got_asked=$(sed "s|$case_dir/etc|ETC|g" "$case_dir/log" | paste -sd ';' | sed 's/;/; /g')
    said=$(cat "$case_dir/err")
    if [ "$got_status" != "$status" ] || [ "$got_asked" != "$asked" ] ||
       { [ -z "$says" ] && [ -n "$said" ]; } || [[ $said != *"$says"* ]]; then
        failed=1
        printf 'FAILED: %s\n  status %s, expected %s\n  asked    %s\n  expected %s\n  said %s\n  expected to say "%s"\n' \
            "$name" "$got_status" "$status" "$got_asked" "$asked" "${said:-nothing}" "$says"
    else
        echo "ok: $name${said:+ ($said)}"
    fi
done <<EOF
the kernel runs Wine's 32-bit loader|true|yes|deb822|||0|$packages|
QEMU, from backports of the deb822 mirror|false|yes|deb822|||0|$packages; $add_backports; $qemu|
QEMU, from backports of the proxy in the one-line list|false|yes|one-line|||0|$packages; sudo tee ETC/sources.list.d/bookworm-backports.list; > deb http://proxy.example:3142/debian bookworm-backports main; $qemu|
QEMU, from the backports source already there|false|yes|backports|||0|$packages; $qemu|
no binfmt_misc of its own for a private namespace (Linux before 6.7)|false|no|deb822|||0|$packages|Linux 6.7 or later
no Debian 12 source to take backports from|false|yes|none|||0|$packages|no Debian 12 (bookworm) source
QEMU's install fails, and the source added for it goes|false|yes|deb822|qemu-user/bookworm-backports||0|$packages; $add_backports; $qemu; sudo rm -f ETC/sources.list.d/bookworm-backports.list|failed to install). The tests and the demo under Wine will run a 64-bit build.
the packages' install fails|true|yes|deb822|locales||100|$packages|setup: 'sudo apt-get install -y -q --no-install-recommends cmake
inside a private namespace nothing is installed|false|yes|deb822||qemu-i386|1||Run scripts/setup.sh outside it first
EOF
exit "$failed"
