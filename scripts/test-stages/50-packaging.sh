# shellcheck shell=bash
# The desktop entry and the AppStream file under their validators, an install
# into a temporary prefix, the Debian package and, as root, its installation.
set -euo pipefail
root="$TEMPOVEX_ROOT"
build="$root/build/packaging"
id=org.tempovex.Tempovex

fail() {
    echo "packaging: $*" >&2
    exit 1
}

# desktop-file-validate reports hints and warnings with exit status 0: any
# output at all counts as a fault here.
validate_desktop() {
    local out
    out="$(desktop-file-validate "$1" 2>&1)" || fail "desktop-file-validate failed on $1: $out"
    [[ -z "$out" ]] || fail "desktop-file-validate has remarks on $1: $out"
}

validate_desktop "$root/packaging/$id.desktop"
appstreamcli validate --no-net --strict "$root/packaging/$id.metainfo.xml"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEMPOVEX_WERROR=ON \
    -DTEMPOVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"

# What an install puts under its prefix, and nothing else.
expected_files="bin/tempovex
share/applications/$id.desktop
share/doc/tempovex/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml"

work="$(mktemp -d)"
sudo=()
installed_by_us=""
cleanup() {
    if [[ -n "$installed_by_us" ]]; then
        "${sudo[@]}" apt-get remove -y -qq tempovex >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
actual_files="$(cd "$prefix" && find . -type f -printf '%P\n' | sort)"
[[ "$actual_files" == "$(sort <<<"$expected_files")" ]] ||
    fail "installed files differ from the expected ones:"$'\n'"$actual_files"

file -b "$prefix/bin/tempovex" | grep -q '^ELF .* executable' ||
    fail "bin/tempovex is not an executable: $(file -b "$prefix/bin/tempovex")"
[[ -x "$prefix/bin/tempovex" ]] || fail "bin/tempovex has no execute bit"
file -b "$prefix/share/icons/hicolor/scalable/apps/$id.svg" | grep -q 'SVG' ||
    fail "the icon is not an SVG image"
# A run path would make the installed program look for Qt next to itself.
if readelf -d "$prefix/bin/tempovex" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the installed program carries a run path"
fi
validate_desktop "$prefix/share/applications/$id.desktop"
# The licence as Debian reads it, and in the AppStream file.
copyright="$prefix/share/doc/tempovex/copyright"
grep -qx 'License: Expat' "$copyright" && grep -qx 'Copyright: 2026 The Tempovex developers' "$copyright" &&
    grep -qx ' Permission is hereby granted, free of charge, to any person obtaining a copy' "$copyright" ||
    fail "share/doc/tempovex/copyright does not name the MIT (Expat) licence: $(cat "$copyright")"
grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no project licence MIT"
# The tree check also ties the metainfo to the desktop entry and the icon.
appstreamcli validate-tree --no-net --strict "$prefix"

# The program exits at once only when it fails to start: still running when
# timeout stops it (status 124) means it came up.
starts() {
    local status=0
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" \
        timeout 3 "$1" || status=$?
    [[ $status -eq 124 ]] || fail "$1 did not keep running (exit status $status)"
}
mkdir -m 700 "$work/runtime"
starts "$prefix/bin/tempovex"

(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/tempovex_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one .deb in $build, found: ${debs[*]}"
deb="${debs[0]}"
echo "--- contents of $(basename "$deb")"
dpkg-deb -c "$deb"

packaged_files="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)"
[[ "$packaged_files" == "$(sort <<<"$expected_files")" ]] ||
    fail "the package holds other files than the install:"$'\n'"$packaged_files"
[[ "$(dpkg-deb -f "$deb" Package)" == tempovex ]] || fail "the package is not named tempovex"
# The Qt dependencies come from the binary; without them it would not start.
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done
echo "--- $(basename "$deb"): $(stat -c %s "$deb") bytes, installed size" \
    "$(dpkg-deb -f "$deb" Installed-Size) KiB"

if [[ "$(id -u)" -ne 0 ]]; then
    if ! sudo -n true 2>/dev/null; then
        echo "--- not root and no sudo without a password: the package is not installed"
        exit 0
    fi
    sudo=(sudo)
fi
if dpkg-query -W -f='${Status}' tempovex 2>/dev/null | grep -q "install ok installed"; then
    echo "--- a tempovex package is already installed: left as it is, the package is not installed"
    exit 0
fi
installed_by_us=yes
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
[[ "$(dpkg-query -W -f='${Version}' tempovex)" == "$(dpkg-deb -f "$deb" Version)" ]] ||
    fail "the installed package has another version"
for f in $expected_files; do
    [[ -f "/usr/$f" ]] || fail "/usr/$f is missing after installing the package"
done
starts /usr/bin/tempovex
"${sudo[@]}" apt-get remove -y -qq tempovex >/dev/null
installed_by_us=""
! dpkg-query -W -f='${Status}' tempovex 2>/dev/null | grep -q "install ok installed" ||
    fail "the package is still installed after removing it"
[[ ! -e /usr/bin/tempovex ]] || fail "/usr/bin/tempovex is left after removing the package"
echo "--- the package installed, its program started, and it was removed again"
