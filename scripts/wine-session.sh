#!/usr/bin/env bash
# Starts or ends what the Wine tests share: an Xvfb display of their own and a persistent
# wineserver for the build's prefix. Every process started here is ended by its id.
#   wine-session.sh start BUILD_DIR | stop BUILD_DIR
# ZENTRIK_SCREEN sets the display's size and depth at the start (1280x1024x24 unless given).
set -euo pipefail
action=$1
build=$(cd "$2" && pwd)
display_file=$build/xvfb.display
pid_file=$build/xvfb.pid

stop() {
    if [ -s "$pid_file" ]; then
        kill "$(cat "$pid_file")" 2>/dev/null || true
    fi
    rm -f "$display_file" "$pid_file"
    WINEPREFIX=$build/wineprefix wineserver -k 2>/dev/null || true
}

case $action in
start)
    stop
    fifo=$(mktemp -u) && mkfifo "$fifo"
    # -displayfd picks a free display and writes its number once the server is ready.
    setsid Xvfb -displayfd 3 -screen 0 "${ZENTRIK_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
    echo $! >"$pid_file"
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    echo "$number" >"$display_file"
    (. "$build/wine-env" && "$(dirname "$0")/wine-prefix.sh")
    WINEPREFIX=$build/wineprefix setsid wineserver -p </dev/null >/dev/null 2>&1 || true
    # The first program of a session starts Wine's own services; start them here, apart
    # from any test's output, or they would hold a test's output pipe open.
    "$build/wine-run" cmd /c exit </dev/null >/dev/null 2>&1
    echo "Xvfb on :$number"
    ;;
stop) stop ;;
*) echo "usage: $0 start|stop BUILD_DIR" >&2; exit 2 ;;
esac
