#!/usr/bin/env bash
# The Windows packages under wine, in a prefix and on an X screen of their
# own. The installer run silently: what it puts where (the program, the
# uninstaller, one Start-menu shortcut, the entry under installed programs
# with its values and their types), the version resources of both programs;
# the installed program started and its window "Tempovex v2" checked; the
# silent uninstall, which leaves nothing of its own and keeps the user's
# Tape; the console program tempovexc.exe beside it, which answers
# --eval. Then the installer clicked through (its licence page read, the
# desktop shortcut ticked on the last page) and the uninstaller too, told to
# remove the Tape. Last the portable zip's program started the same way.
# Every check runs and says what it found; any failure fails the run.
#   installer_check.sh CPACK BUILD_DIR PROGRAM_TEST.exe WINE VERSION_FIELDS.exe
#                      SETUP_DRIVER.exe LICENSE
set -euo pipefail
cpack="$1"
build="$2"
program_test="$3"
wine="$4"
version_fields="$5"
setup_driver="$6"
license="$7"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Shortcuts are not copied into this machine's own menus (winemenubuilder).
export WINEPREFIX="$build/wineprefix-installer" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
work="$(mktemp -d)"
cleanup() {
    bash "$here/wine_prefix.sh" stop || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "installer check: FAILED: $*" >&2
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: runs the command, a failure counted.
check() {
    local what="$1"
    shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

(cd "$build" && "$cpack" -G "NSIS;ZIP" -B "$work/packages" >/dev/null)
installer=("$work/packages"/tempovex-*-windows-x64.exe)
zip=("$work/packages"/tempovex-*-windows-x64.zip)
[[ -f "${installer[0]}" && -f "${zip[0]}" ]] || { echo "cpack made no installer and zip" >&2; exit 1; }
version="$(basename "${installer[0]}")"
version="${version#tempovex-}"
version="${version%-windows-x64.exe}"
echo "--- $(basename "${installer[0]}"): $(stat -c %s "${installer[0]}") bytes;" \
    "$(basename "${zip[0]}"): $(stat -c %s "${zip[0]}") bytes"

bash "$here/wine_prefix.sh" start
run() { bash "$here/on_display.sh" "$wine" "$@" </dev/null; }
quiet() { "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
windows_path() { winepath -w "$1" 2>/dev/null; }
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Tempovex"
programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
desktop="$drive_c/users/Public/Desktop"
appdata="$(realpath -m "$(winepath -u "$(quiet cmd /c 'echo %APPDATA%')" 2>/dev/null)")"
tape="$appdata/Tempovex"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tempovex'
program_key='HKLM\Software\Tempovex'
user_key='HKCU\Software\Tempovex'

# reg_value KEY NAME: "TYPE VALUE" of a value, nothing when it is missing.
reg_value() {
    quiet reg query "$1" /v "$2" | awk -v name="$2" '
        { line = $0; sub(/^ +/, "", line) }
        index(line, name "    ") == 1 {
            rest = substr(line, length(name) + 5); sub(/^ +/, "", rest)
            type = rest; sub(/ .*/, "", type)
            value = rest; sub(/^[^ ]+ +/, "", value); if (value == type) value = ""
            print type, value }'
}
has_value() { [[ "$(reg_value "$1" "$2")" == "$3" ]] || { echo "  $1 $2: \"$(reg_value "$1" "$2")\"" >&2; return 1; }; }
has_key() { "$wine" reg query "$1" </dev/null >/dev/null 2>&1; }
no_key() { ! "$wine" reg query "$1" </dev/null >/dev/null 2>&1; }
# has_fields PROGRAM NAME=VALUE...: the program's version resource says so.
has_fields() {
    local program="$1" fields
    shift
    local names=("${@%%=*}")
    fields="$(quiet "$version_fields" "$(windows_path "$program")" "${names[@]}")" || return 1
    local want
    for want in "$@"; do
        grep -qxF -- "$want" <<<"$fields" || { echo "  $(basename "$program"): $(grep -x -- "${want%%=*}.*" <<<"$fields")" >&2; return 1; }
    done
}
# Files of the install and its shortcuts, wherever they are in the prefix,
# leaving out the Tape's folder and the packages being tried.
leftovers() {
    find "$drive_c" -path "$tape" -prune -o -path "$drive_c/portable" -prune -o \
        -iname '*tempovex*' -print -o -iname 'uninstall*.lnk' -print
}
nothing_left() {
    local left
    left="$(leftovers)"
    [[ -z "$left" ]] || { echo "  left: $left" >&2; return 1; }
}
uninstalled() {
    # The uninstaller hands over to a copy of itself and returns at once.
    for _ in $(seq 150); do
        [[ -e "$folder" ]] || return 0
        sleep 0.1
    done
    return 1
}

copyright="Copyright (c) 2026 The Tempovex developers"
check "the installer's version resource" has_fields "${installer[0]}" \
    "ProductName=Tempovex" "CompanyName=The Tempovex developers" "LegalCopyright=$copyright" \
    "FileDescription=Tempovex Setup" "ProductVersion=$version"

echo "--- the silent install"
start_menus() { find "$drive_c" -path '*/Start Menu/*' | sort; }
start_menus="$(start_menus)"
run "${installer[0]}" /S
check "tempovex.exe in Program Files\\Tempovex" test -f "$folder/tempovex.exe"
check "tempovexc.exe in Program Files\\Tempovex" test -f "$folder/tempovexc.exe"
check "Uninstall.exe in Program Files\\Tempovex" test -f "$folder/Uninstall.exe"
check "LICENSE.txt in Program Files\\Tempovex" cmp -s "$folder/LICENSE.txt" "$license"
check "the program's version resource" has_fields "$folder/tempovex.exe" \
    "ProductName=Tempovex" "CompanyName=The Tempovex developers" "LegalCopyright=$copyright" \
    "FileDescription=Tempovex" "ProductVersion=$version" "FileVersion=$version"
check "one shortcut Tempovex.lnk straight in the Start menu's Programs" \
    test -f "$programs/Tempovex.lnk"
start_menu_entries() {
    local added
    added="$(comm -13 <(echo "$start_menus") <(start_menus))"
    [[ "$added" == "$programs/Tempovex.lnk" ]] || { echo "  added to the Start menus: $added" >&2; return 1; }
}
check "nothing else in any Start menu (no folder, no Uninstall shortcut)" start_menu_entries
check "no desktop shortcut unless asked" test ! -e "$desktop/Tempovex.lnk"
win_folder='C:\Program Files\Tempovex'
check "DisplayName" has_value "$uninstall_key" DisplayName "REG_SZ Tempovex"
check "DisplayVersion" has_value "$uninstall_key" DisplayVersion "REG_SZ $version"
check "Publisher" has_value "$uninstall_key" Publisher "REG_SZ The Tempovex developers"
check "DisplayIcon" has_value "$uninstall_key" DisplayIcon "REG_SZ $win_folder\\tempovex.exe"
check "UninstallString" has_value "$uninstall_key" UninstallString "REG_SZ \"$win_folder\\Uninstall.exe\""
check "InstallLocation" has_value "$uninstall_key" InstallLocation "REG_SZ $win_folder"
check "URLInfoAbout" has_value "$uninstall_key" URLInfoAbout "REG_SZ https://tempovex.org"
check "NoModify a DWORD 1" has_value "$uninstall_key" NoModify "REG_DWORD 0x1"
check "NoRepair a DWORD 1" has_value "$uninstall_key" NoRepair "REG_DWORD 0x1"
estimated_size() {
    local found bytes kib
    found="$(reg_value "$uninstall_key" EstimatedSize)"
    [[ "$found" == "REG_DWORD 0x"* ]] || { echo "  EstimatedSize: \"$found\"" >&2; return 1; }
    bytes="$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')"
    kib=$((${found#REG_DWORD }))
    echo "  EstimatedSize $kib KiB, the folder $bytes bytes"
    # Each file rounded down to whole KiB.
    ((kib <= bytes / 1024 && kib >= bytes / 1024 - 2))
}
check "EstimatedSize a DWORD, the folder's size in KiB" estimated_size
check "HKLM\\Software\\Tempovex written" has_key "$program_key"

# The installed program, as a user starts it: its result goes on the Tape
# and its window's place is kept when it closes.
TEMPOVEX_PROGRAM="$win_folder\\tempovex.exe" run "$program_test" \
    --gtest_filter=Program.StartsWith* || fail "the installed program did not start and end"
check "the program kept its Tape in %APPDATA%\\Tempovex" test -f "$tape/tape.csv"
# evaluates PROGRAM: the installed or portable command line answers.
evaluates() {
    local got
    got="$(quiet "$1" --eval "1:30 + 45m")" || { echo "  $1: exit status $?" >&2; return 1; }
    [[ "$got" == "2:15:00" ]] || { echo "  $1 printed \"$got\"" >&2; return 1; }
}
check "the installed tempovexc.exe --eval prints the value" evaluates "$folder/tempovexc.exe"
# And the other files the program keeps beside it.
touch "$tape/tape.csv.damaged-20261222T101010Z" "$tape/tape-archive-20261222T101010Z.csv"
quiet reg add "$user_key\\Windows\\Main" /v Left /t REG_DWORD /d 10 /f >/dev/null

echo "--- installed again over the installed copy"
run "${installer[0]}" /S
one_install() {
    local files
    files="$(cd "$folder" && ls -A | LC_ALL=C sort | tr '\n' ' ')"
    [[ "$files" == "LICENSE.txt Uninstall.exe tempovex.exe tempovexc.exe " ]] || { echo "  in the folder: $files" >&2; return 1; }
}
check "one install, as before" one_install
check "one Start-menu shortcut, as before" start_menu_entries
check "the Tape kept over the new install" test -f "$tape/tape.csv"

echo "--- the silent uninstall"
run "$folder/Uninstall.exe" /S
check "the uninstaller removed the folder" uninstalled
check "nothing of the install left (files, shortcuts)" nothing_left
check "the entry under installed programs removed" no_key "$uninstall_key"
check "HKLM\\Software\\Tempovex removed" no_key "$program_key"
check "the Tape kept by a silent uninstall" \
    test -f "$tape/tape.csv" -a -f "$tape/tape.csv.damaged-20261222T101010Z" \
    -a -f "$tape/tape-archive-20261222T101010Z.csv"
check "the window places kept by a silent uninstall" has_key "$user_key\\Windows"

echo "--- the installer clicked through"
run "$setup_driver" install "$(windows_path "${installer[0]}")" "$(windows_path "$work/licence.txt")" ||
    fail "clicking through the installer"
licence_shown() {
    [[ -f "$work/licence.txt" ]] || return 1
    diff <(sed 's/\r$//; s/\r/\n/g' "$work/licence.txt" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}') \
        <(sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$license") >&2
}
check "the licence page shows LICENSE" licence_shown
check "tempovex.exe installed" test -f "$folder/tempovex.exe"
check "the desktop shortcut ticked on the last page" test -f "$desktop/Tempovex.lnk"

echo "--- the uninstaller clicked through, the Tape removed"
echo "my own notes" >"$tape/notes.txt"
run "$setup_driver" uninstall "$(windows_path "$folder/Uninstall.exe")" yes ||
    fail "clicking through the uninstaller"
check "the uninstaller removed the folder" uninstalled
check "nothing of the install left, the desktop shortcut neither" nothing_left
tape_removed() {
    local left
    left="$(cd "$tape" 2>/dev/null && ls -A)"
    [[ "$left" == "notes.txt" ]] || { echo "  in the Tape's folder: $left" >&2; return 1; }
}
check "the Tape's files removed, the user's own file left" tape_removed
check "HKCU\\Software\\Tempovex removed" no_key "$user_key"

mkdir -p "$drive_c/portable"
(cd "$drive_c/portable" && cmake -E tar xf "${zip[0]}")
portable=("$drive_c/portable"/tempovex-*/tempovex.exe)
check "the zip holds tempovex.exe" test -f "${portable[0]}"
check "the zip holds tempovexc.exe" test -f "$(dirname "${portable[0]}")/tempovexc.exe"
check "the portable tempovexc.exe --eval prints the value" \
    evaluates "$(dirname "${portable[0]}")/tempovexc.exe"
check "the zip holds LICENSE.txt" cmp -s "$(dirname "${portable[0]}")/LICENSE.txt" "$license"
TEMPOVEX_PROGRAM="C:\\portable\\$(basename "$(dirname "${portable[0]}")")\\tempovex.exe" \
    run "$program_test" --gtest_filter=Program.StartsWith* || fail "the portable program did not start"

if ((failures)); then
    echo "--- installer check: $failures failed" >&2
    exit 1
fi
echo "--- installed, started, uninstalled (silently and by clicking); the portable copy started"
