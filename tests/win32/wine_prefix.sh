#!/usr/bin/env bash
# The wine prefix of the Win32 tests. "start" makes a fresh prefix in
# $WINEPREFIX, leaves a persistent wineserver running for it, so each test
# starts in a fraction of a second, and starts a private X screen (Xvfb) for
# the window tests, whose number it writes to $WINEPREFIX.display; "stop"
# ends both and removes the prefix. Everything started here gets its
# standard streams from /dev/null: a server or helper that kept ctest's pipe
# open would make ctest wait for it until the timeout.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix folder}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
xvfb_pid="$WINEPREFIX.xvfb-pid"
display_file="$WINEPREFIX.display"

stop_xvfb() {
    if [[ -s "$xvfb_pid" ]]; then
        kill "$(cat "$xvfb_pid")" 2>/dev/null || true
    fi
    rm -f "$xvfb_pid" "$display_file"
}

case "${1:-}" in
start)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    stop_xvfb
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if command -v Xvfb >/dev/null; then
        # Xvfb picks a free screen number and writes it to descriptor 3.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br \
            3>"$display_file" </dev/null >/dev/null 2>&1 &
        echo $! >"$xvfb_pid"
        for _ in $(seq 100); do
            [[ -s "$display_file" ]] && break
            sleep 0.05
        done
        [[ -s "$display_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
        # The prefix's desktop lives on that screen from the start, so that
        # every later program can open windows there.
        export DISPLAY=":$(cat "$display_file")"
    fi
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1
    # The screen has no window manager: wine draws the windows' frames
    # itself and waits for no manager when a window closes (else two
    # seconds each).
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    stop_xvfb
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
