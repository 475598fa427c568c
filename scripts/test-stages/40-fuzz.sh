# Every libFuzzer target for a bounded time on a fresh copy of its seed corpus.
# TEMPOVEX_FUZZ_TIME sets the seconds a target (default 30); any finding
# fails the stage and leaves the input under build/fuzz/run/<target>/.
set -euo pipefail
build="$TEMPOVEX_ROOT/build/fuzz"
seconds="${TEMPOVEX_FUZZ_TIME:-30}"
CXX=clang++ cmake -S "$TEMPOVEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEMPOVEX_WERROR=ON -DTEMPOVEX_FUZZ=ON -DTEMPOVEX_GUI=OFF -DTEMPOVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$TEMPOVEX_JOBS"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run="$build/run"
rm -rf "$run"
mkdir -p "$run"

# name, program, seed folder, dictionary ("-" for none), longest input
mapfile -t targets <"$build/fuzz/fuzz_targets.tsv"

fuzz_one() {
    local name="$1" program="$2" seeds="$3" dict="$4" max_len="$5"
    local dir="$run/$name"
    mkdir -p "$dir/corpus"
    cp -R "$seeds/." "$dir/corpus/"
    local args=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$dir/")
    [[ "$dict" != "-" ]] && args+=(-dict="$dict")
    local status=0
    "$program" "${args[@]}" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
    echo "$status" >"$dir/status"
}

# Up to TEMPOVEX_JOBS targets at a time; each is one process on one core.
names=()
programs=()
for line in "${targets[@]}"; do
    IFS=$'\t' read -r name program seeds dict max_len <<<"$line"
    while (($(jobs -rp | wc -l) >= TEMPOVEX_JOBS)); do wait -n; done
    fuzz_one "$name" "$program" "$seeds" "$dict" "$max_len" &
    names+=("$name")
    programs+=("$program")
done
wait

failed=0
for i in "${!names[@]}"; do
    name="${names[$i]}"
    log="$run/$name/log"
    if [[ "$(cat "$run/$name/status" 2>/dev/null)" == 0 ]]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        files=$(find "$run/$name/corpus" -type f | wc -l)
        printf '%-16s %12s runs %10s exec/s %6s corpus files\n' "$name" "$runs" "$rate" "$files"
    else
        failed=1
        echo "--- fuzz target $name found a fault (whole log: $log)"
        grep -m 4 -A 1 -E 'property broken|ERROR: |runtime error|SUMMARY' "$log" || tail -n 40 "$log"
        for input in "$run/$name"/{crash,leak,timeout,oom,slow-unit}-*; do
            [[ -e "$input" ]] && echo "input: $input  (replay: ${programs[$i]} $input)"
        done
    fi
done
exit "$failed"
