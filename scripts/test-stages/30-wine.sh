# The Win32 front end and layer, cross-built with mingw-w64 into static
# Windows programs, and every test of them under wine: the rule and
# presenter tests, the registry and shell layer, the real windows on a
# private X screen, tempovex.exe itself and a picture of each window. The
# prefix, its server and the X screen are made and removed by the tests.
set -euo pipefail
build="$TEMPOVEX_ROOT/build/wine"

# What the Windows resources and packages are made with (the icon from the
# SVG, the NSIS installer), beyond the test packages scripts/setup
# installs; installed here as it installs them.
stage_packages=(librsvg2-bin icoutils nsis)
missing=()
for p in "${stage_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for tool in x86_64-w64-mingw32-g++-posix wine wineserver wineboot Xvfb rsvg-convert icotool makensis; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup --tests installs it)" >&2; exit 1; }
done

cmake -S "$TEMPOVEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$TEMPOVEX_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DTEMPOVEX_GUI=OFF -DTEMPOVEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"
# A test that fails runs once more: on a fresh machine one window group
# once ended at its start, in 0.01 s with no output, and passed in every run
# before and since; a real fault fails both times.
ctest --test-dir "$build" --output-on-failure -j "$TEMPOVEX_JOBS" --repeat until-pass:2
echo "--- pictures of the Win32 windows: $build/screenshots/win32-*.png"
