#!/usr/bin/env bash
# Prints the word size of Windows programs that Wine can run on this machine: i686 where the
# kernel runs 32-bit programs, else x86_64 (some virtual machines have no 32-bit mode).
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo i686
else
    echo x86_64
fi
