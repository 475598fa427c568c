# The ordinary build, warnings as errors, and every test through ctest.
set -euo pipefail
build="$TEMPOVEX_ROOT/build/test"
cmake -S "$TEMPOVEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPOVEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"
ctest --test-dir "$build" --output-on-failure -j "$TEMPOVEX_JOBS"
