# Sourced by the scripts that decide how 32-bit x86 programs start.

# Whether this kernel gives a private user and mount namespace a binfmt_misc of its own, as
# in_i386_namespace needs, and what that takes, for the messages where it does not.
private_binfmt_misc_needs='Linux 6.7 or later, with user namespaces allowed'
private_binfmt_misc_works() {
    unshare --user --map-root-user --mount --fork -- sh -c '
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
        [ -e /proc/sys/fs/binfmt_misc/register ]' >/dev/null 2>&1
}

#   in_i386_namespace NAME INTERPRETER FLAGS SETUP COMMAND [ARG]...
# Runs COMMAND in a private user and mount namespace whose own binfmt_misc hands every 32-bit
# x86 program to INTERPRETER, so nothing changes for the rest of the machine and the rule ends
# with the namespace. SETUP is shell code run there first; it may be empty. I386_NAMESPACE
# names the rule inside, for the scripts that must not install anything there.
in_i386_namespace() {
    # i386 ELF executables and shared objects (e_type 2 or 3), as QEMU's own binfmt script
    # matches them.
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    local rule=":$1:M::$magic:$mask:$2:$3" name=$1 setup=$4
    shift 4
    exec unshare --user --map-root-user --mount --fork --kill-child -- env I386_NAMESPACE="$name" bash -c '
        set -e
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
        printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register
        eval "$2"
        shift 2
        exec "$@"' i386-namespace "$rule" "$setup" "$@"
}
