# Every C and C++ file as .clang-format writes it: a file that drifts fails
# the stage, with the files named (clang-format -i mends them). Then every
# include of core/ down the floors the README's layout table gives.
set -euo pipefail
cd "$TEMPOVEX_ROOT"
drift=()
while IFS= read -r file; do
    clang-format --dry-run -Werror --style=file "$file" >/dev/null 2>&1 || drift+=("$file")
done < <(git ls-files '*.cpp' '*.h' '*.c')
if ((${#drift[@]})); then
    printf 'not formatted with .clang-format (clang-format -i mends them):\n' >&2
    printf '  %s\n' "${drift[@]}" >&2
    exit 1
fi
echo "every C and C++ file is formatted"
python3 scripts/check-includes "$TEMPOVEX_ROOT"
