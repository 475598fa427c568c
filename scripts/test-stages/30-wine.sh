# The Win32 registry and shell layer, cross-built with mingw-w64 and tested
# under wine in a fresh prefix of its own (made and removed by the tests).
set -euo pipefail
build="$TEMPOVEX_ROOT/build/wine"
for tool in x86_64-w64-mingw32-g++ wine wineserver wineboot; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup --tests installs it)" >&2; exit 1; }
done
cmake -S "$TEMPOVEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$TEMPOVEX_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DTEMPOVEX_GUI=OFF -DTEMPOVEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"
ctest --test-dir "$build" --output-on-failure -j "$TEMPOVEX_JOBS"
