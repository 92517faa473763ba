#!/usr/bin/env bash
# Makes the Wine prefix and the Russian locale named by WINEPREFIX and LOCPATH, once, for
# WINEARCH with the loader WINELOADER (a build's wine-env sets all four).
# Safe to call from many processes at a time: the first one builds, the others wait.
set -euo pipefail
: "${WINEPREFIX:?}" "${LOCPATH:?}" "${WINEARCH:?}" "${WINELOADER:?}"
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.zentrik-ready" ] && exit 0

if [ ! -d "$LOCPATH/ru_RU.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    LC_ALL=C localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8" || [ -d "$LOCPATH/ru_RU.UTF-8" ]
fi

rm -rf "$WINEPREFIX"
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" DISPLAY= "$WINELOADER" wineboot -i >/dev/null 2>&1
# Without a window manager Wine draws no frames or captions unless it manages them itself.
WINEDEBUG=-all "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# The windows use Tahoma, and the caption buttons Marlett. Debian's Wine does not find its
# own copies (package fonts-wine); Wine loads every font in the prefix's Fonts folder.
cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" \
    2>/dev/null || true
wineserver -w
touch "$WINEPREFIX/.zentrik-ready"
