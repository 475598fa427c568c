#!/usr/bin/env bash
# The wine prefix of the Win32 tests. "start" makes a fresh prefix in
# $WINEPREFIX and leaves a persistent wineserver running for it, so each test
# starts in a fraction of a second; "stop" ends the server and removes the
# prefix. Everything wine starts here gets its standard streams from
# /dev/null: a server or helper that kept ctest's pipe open would make ctest
# wait for it until the timeout.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix folder}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

case "${1:-}" in
start)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    # The server may still be writing the registry files as it ends.
    for _ in 1 2 3 4 5; do
        rm -rf "$WINEPREFIX" 2>/dev/null && break
        sleep 1
    done
    ;;
*)
    echo "usage: wine_prefix.sh start|stop" >&2
    exit 2
    ;;
esac
