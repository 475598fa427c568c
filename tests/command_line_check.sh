#!/usr/bin/env bash
# The real program run from a shell with no display at all (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM): a value, an error, options that make
# no sense, the standard input, --format all, --help, --version and --tape
# into a data folder of the test's own. Every check runs and says what it
# found; any failure fails the run.
#   command_line_check.sh PROGRAM
#   command_line_check.sh WINE PROGRAM.exe   the Windows build, whose Tape is
#                                            in the prefix's %APPDATA%
set -uo pipefail
program=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
tape="$work/data/tempovex/tape.csv"
if [[ "${program[-1]}" == *.exe ]]; then
    appdata="$("${program[0]}" cmd /c 'echo %APPDATA%' </dev/null 2>/dev/null | tr -d '\r')"
    tape="$(winepath -u "$appdata" 2>/dev/null)/Tempovex/tape.csv"
fi
# Seconds no other run has added, so that this run's entries are known
# on a Tape that others may have written to.
tag=$((RANDOM * 1000 + RANDOM % 1000))

# run NAME STATUS [ARGS...]: runs the program, stdin from $work/in when it
# exists, and checks its exit status; its output in $work/NAME.out and .err.
run() {
    local name="$1" want="$2"
    shift 2
    local input=/dev/null
    [[ -f "$work/in" ]] && input="$work/in"
    # In English whatever the machine's language or a kept choice.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en LC_ALL=C.UTF-8 \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        timeout 60 "${program[@]}" "$@" <"$input" >"$work/$name.out" 2>"$work/$name.err"
    local got=$?
    if [[ "$got" != "$want" ]]; then
        echo "FAILED: $name: exit status $got, not $want" >&2
        sed 's/^/  stderr: /' "$work/$name.err" >&2
        failures=$((failures + 1))
    fi
}
# same NAME STREAM EXPECTED: the stream (out or err) is exactly that.
same() {
    local got
    got="$(cat "$work/$1.$2")"
    if [[ "$got" != "$3" ]]; then
        echo "FAILED: $1: std$2 is \"$got\", not \"$3\"" >&2
        failures=$((failures + 1))
    else
        echo "ok: $1 std$2"
    fi
}
# holds NAME STREAM PATTERN: the stream has a line matching the pattern.
holds() {
    if grep -qE -- "$3" "$work/$1.$2"; then
        echo "ok: $1 std$2 has /$3/"
    else
        echo "FAILED: $1: std$2 has no line /$3/: $(cat "$work/$1.$2")" >&2
        failures=$((failures + 1))
    fi
}

run value 0 --eval "1:30 + 45m"
same value out "2:15:00"
same value err ""

run error 1 --eval "1:30 + 5"
same error out ""
holds error err '^error at 6: '

run bad_option 2 --eval "1h" --frobnicate
same bad_option out ""
holds bad_option err '^tempovex: unknown option --frobnicate$'
holds bad_option err '^Usage: tempovex --eval'
run bad_format 2 --eval "1h" --format weeks
holds bad_format err '^tempovex: unknown form weeks'

run all 0 --eval "1:30 + 45m" --format all
same all out $'hms: 2:15:00\nhours: 2.25\nminutes: 135\nseconds: 8100'
run hours 0 --format hours --eval "90m"
same hours out "1.5"

printf '1:30 + 45m\r\n1:30 + 5\n\n8h / 2h\n' >"$work/in"
run input 1 --eval -
same input out $'2:15:00\n4'
holds input err '^error at 6: '
rm "$work/in"

run help 0 --help
holds help out '^Usage: tempovex --eval'
holds help out '--format FORM'
same help err ""
run version 0 --version
holds version out '^Tempovex [0-9]+\.[0-9]+$'

printf '1:30 + 45m + %ss\n1:30 / 4:00\n' "$tag" >"$work/in"
run tape 0 --eval - --tape
rm "$work/in"
total=$((8100 + tag))
clock="$((total / 3600)):$(printf '%02d:%02d' $((total / 60 % 60)) $((total % 60)))"
same tape out "$clock"$'\n0.375'
holds tape err 'not added to the Tape'
if [[ -f "$tape" ]]; then
    echo "ok: the Tape's file where the program keeps it"
else
    echo "FAILED: no $tape" >&2
    failures=$((failures + 1))
fi
holds_file() {
    if grep -qF -- "$1" "$tape" 2>/dev/null; then
        echo "ok: the Tape holds $1"
    else
        echo "FAILED: the Tape has no $1: $(cat "$tape" 2>/dev/null)" >&2
        failures=$((failures + 1))
    fi
}
holds_file "1:30 + 45m + ${tag}s = $clock,$clock,"
# Added to, not written over, by the next run.
run tape_again 0 --tape --eval "1h + ${tag}s"
holds_file "1h + ${tag}s = "
holds_file "1:30 + 45m + ${tag}s = $clock"
if grep -qF '1:30 / 4:00' "$tape" 2>/dev/null; then
    echo "FAILED: a plain number went on the Tape" >&2
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "--- command line check: $failures failed" >&2
    exit 1
fi
echo "--- the command line answered as it should, with no display"
