// Writes the benchmark's tape file of COUNT entries (0: the empty tape):
//   make_tape COUNT FILE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/tape_driver/bench_tape.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_tape COUNT FILE\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long long count = std::strtoull(argv[1], &end, 10);
    // Refuses text without digits, trailing characters as in "10x", and numbers too big for the
    // type, which strtoull turns into its largest value.
    if (end == argv[1] || *end != '\0' || count > 10'000'000) {
        std::fprintf(stderr, "make_tape: COUNT must be a number of entries up to 10000000\n");
        return 2;
    }
    const std::string bytes = tempovex::bench::BenchTapeFile(static_cast<std::size_t>(count));
    // Binary mode keeps line ends exactly as TapeCsv made them.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_tape: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
