#!/usr/bin/env bash
# The Windows packages under wine, in a prefix and on an X screen of their
# own: the installer run silently, the installed program started and its
# window "Tempovex v2" checked, the uninstaller run silently and the
# program gone; then the portable zip's program started the same way.
#   installer_check.sh CPACK BUILD_DIR PROGRAM_TEST.exe WINE
set -euo pipefail
cpack="$1"
build="$2"
program_test="$3"
wine="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="$build/wineprefix-installer" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work="$(mktemp -d)"
cleanup() {
    bash "$here/wine_prefix.sh" stop || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "installer check: $*" >&2
    exit 1
}

(cd "$build" && "$cpack" -G "NSIS;ZIP" -B "$work/packages" >/dev/null)
installer=("$work/packages"/tempovex-*-windows-x64.exe)
zip=("$work/packages"/tempovex-*-windows-x64.zip)
[[ -f "${installer[0]}" && -f "${zip[0]}" ]] || fail "cpack made no installer and zip"
echo "--- $(basename "${installer[0]}"): $(stat -c %s "${installer[0]}") bytes;" \
    "$(basename "${zip[0]}"): $(stat -c %s "${zip[0]}") bytes"

bash "$here/wine_prefix.sh" start
run() { bash "$here/on_display.sh" "$wine" "$@" </dev/null; }
folder="$WINEPREFIX/drive_c/Program Files/Tempovex"

run "${installer[0]}" /S
[[ -f "$folder/tempovex.exe" ]] || fail "the installer put no tempovex.exe in $folder"
[[ -f "$folder/Uninstall.exe" ]] || fail "the installer put no Uninstall.exe in $folder"
TEMPOVEX_PROGRAM='C:\Program Files\Tempovex\tempovex.exe' run "$program_test" \
    --gtest_filter=Program.StartsWith*

run "$folder/Uninstall.exe" /S
# The uninstaller hands over to a copy of itself and returns at once.
for _ in $(seq 100); do
    [[ -e "$folder/tempovex.exe" ]] || break
    sleep 0.1
done
[[ ! -e "$folder/tempovex.exe" ]] || fail "tempovex.exe is left after uninstalling"

mkdir -p "$WINEPREFIX/drive_c/portable"
(cd "$WINEPREFIX/drive_c/portable" && cmake -E tar xf "${zip[0]}")
portable=("$WINEPREFIX/drive_c/portable"/tempovex-*/tempovex.exe)
[[ -f "${portable[0]}" ]] || fail "the zip holds no tempovex.exe"
TEMPOVEX_PROGRAM="C:\\portable\\$(basename "$(dirname "${portable[0]}")")\\tempovex.exe" \
    run "$program_test" --gtest_filter=Program.StartsWith*
echo "--- installed, started, uninstalled; the portable copy started"
