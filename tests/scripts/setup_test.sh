#!/usr/bin/env bash
# scripts/setup.sh as on a machine that has none of our packages yet, or only some: dpkg-query
# knows only the packages a case names and dpkg no foreign architecture, the user is not root,
# and sudo only records what it is asked (with what it would write through tee). Each case
# also says how this kernel starts Wine's 32-bit loader, whether a private namespace gets a
# binfmt_misc of its own, which sources APT knows, and which privileged command fails.
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"

stub() { printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1" && chmod +x "$stubs/$1"; }
stub id 'echo 1000'
# INSTALLED: "all" (every package but qemu-user) and package=version words.
stub dpkg-query 'package=${!#}
version=$(printf "%s\n" $INSTALLED | sed -n "s/^$package=//p")
[ -n "$version" ] || [[ " $INSTALLED " != *" all "* || $package = qemu-user ]] || version=1
[ -n "$version" ] || { echo "dpkg-query: no packages found matching $package" >&2; exit 1; }
printf "install ok installed\t%s" "$version"'
stub dpkg 'case $1 in
--print-foreign-architectures) ;;
--compare-versions) exec /usr/bin/dpkg "$@" ;;
*) echo "dpkg $* (not through sudo)" >>"$LOG" ;;
esac'
stub unshare 'exit "$UNSHARE_STATUS"'
stub apt-cache 'cat "$ETC/policy"'
stub apt-config 'echo "$2=$ETC/sources.list.d/"'
stub sudo 'echo "sudo $*" >>"$LOG"
[ "$1" != tee ] || sed "s/^/> /" >>"$LOG"
[[ " $* " != *" $FAILS_ON "* ]] || exit 100'
for tool in apt-get tee rm; do
    stub "$tool" "echo \"$tool \$* (not through sudo)\" >>\"\$LOG\""
done

# What APT knows of its sources (apt-cache policy): a mirror of Debian, after the security
# archive and a third party's archive that names the same suite; the same with backports; no
# Debian at all. "our list" adds the backports list an earlier run of setup left.
make_sources() {
    local etc=$1 mirror=' 500 http://mirror.example/debian-security bookworm-security/main amd64 Packages
     release v=12,o=Debian,a=oldstable-security,n=bookworm-security,l=Debian-Security,c=main,b=amd64
     origin mirror.example
 500 https://packages.microsoft.com/debian/12/prod bookworm/main amd64 Packages
     release o=microsoft-debian-bookworm-prod bookworm,a=bookworm,n=bookworm,l=microsoft-debian-bookworm-prod bookworm,c=main,b=amd64
     origin packages.microsoft.com
 500 http://mirror.example/debian bookworm/main amd64 Packages
     release v=12.15,o=Debian,a=oldstable,n=bookworm,l=Debian,c=main,b=amd64
     origin mirror.example'
    mkdir -p "$etc/sources.list.d"
    {
        printf 'Package files:\n 100 /var/lib/dpkg/status\n     release a=now\n'
        case $2 in
        mirror*) echo "$mirror" ;;
        backports)
            echo "$mirror"
            echo ' 100 http://mirror.example/debian bookworm-backports/main amd64 Packages
     release o=Debian Backports,a=oldstable-backports,n=bookworm-backports,l=Debian Backports,c=main,b=amd64
     origin mirror.example'
            ;;
        esac
        echo 'Pinned packages:'
    } >"$etc/policy"
    [[ $2 != *"our list"* ]] || touch "$etc/sources.list.d/zentrik-bookworm-backports.list"
}

packages='sudo dpkg --add-architecture i386; sudo apt-get update -q; sudo apt-get install -y -q --no-install-recommends cmake make g++ clang libclang-rt-14-dev googletest g++-mingw-w64-i686-posix binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine32:i386 wine64 fonts-wine xvfb xauth imagemagick locales'
add_backports='sudo tee ETC/sources.list.d/zentrik-bookworm-backports.list; > deb http://mirror.example/debian bookworm-backports main'
qemu='sudo apt-get update -q; sudo apt-get install -y -q --no-install-recommends qemu-user/bookworm-backports'
qemu_7='all qemu-user=1:7.2+dfsg-7+deb12u7'
qemu_10='all qemu-user=1:10.0.2+ds-2+deb13u1~bpo12+1'
no_qemu='QEMU is not installed'

failed=0
while IFS='|' read -r name loader binfmt sources installed fails_on namespace status asked says; do
    case_dir=$work/case
    rm -rf "$case_dir" && mkdir -p "$case_dir"
    make_sources "$case_dir/etc" "$sources"
    got_status=0
    env -i PATH="$stubs:/usr/bin:/bin" LOG="$case_dir/log" ETC="$case_dir/etc" INSTALLED="$installed" \
        WINE32_LOADER="/bin/$loader" UNSHARE_STATUS="$([ "$binfmt" = yes ] && echo 0 || echo 1)" \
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
the kernel runs Wine's 32-bit loader|true|yes|mirror|none|||0|$packages|
QEMU, from backports of the Debian mirror|false|yes|mirror|none|||0|$packages; $add_backports; $qemu|
QEMU, from the backports source already there|false|yes|backports|none|||0|$packages; $qemu|
QEMU, where all else is there and QEMU 7.2 is too old|false|yes|mirror|$qemu_7|||0|$add_backports; $qemu|
nothing, where QEMU 10 is there|false|yes|mirror|$qemu_10|||0||
no binfmt_misc of its own for a private namespace (Linux before 6.7)|false|no|mirror|none|||0|$packages|Linux 6.7 or later
no Debian 12 source, even after an update|false|yes|none|none|||0|$packages; sudo apt-get update -q|$no_qemu (APT has no source of Debian 12
QEMU's install fails, and the source added for it goes|false|yes|mirror|none|qemu-user/bookworm-backports||0|$packages; $add_backports; $qemu; sudo rm -f ETC/sources.list.d/zentrik-bookworm-backports.list|$no_qemu (qemu-user from bookworm-backports failed to install)
QEMU's install fails, and the list an earlier run left stays|false|yes|mirror, our list|none|qemu-user/bookworm-backports||0|$packages; $qemu|$no_qemu (qemu-user from bookworm-backports failed to install)
the packages' install fails|true|yes|mirror|none|locales||100|$packages|setup: 'sudo apt-get install -y -q --no-install-recommends cmake
inside a private namespace, with packages missing|false|yes|mirror|none||qemu-i386|1||Run scripts/setup.sh outside it first
inside a private namespace, with only QEMU missing|false|yes|mirror|all||refuse-i386|0||$no_qemu (nothing can be installed inside a private namespace
EOF
exit "$failed"
