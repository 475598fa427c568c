# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
build="$TEMPOVEX_ROOT/build/sanitize"
cmake -S "$TEMPOVEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEMPOVEX_WERROR=ON \
    -DTEMPOVEX_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$TEMPOVEX_ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$TEMPOVEX_JOBS"
