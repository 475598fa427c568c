// A program for the Win32 tests to start: it leaves a file to show that it
// ran, named by its first argument, else "started.txt" in its working folder.
#include <cstdio>

int main(int argc, char* argv[]) {
    const char* path = argc > 1 ? argv[1] : "started.txt";
    std::FILE* file = std::fopen(path, "w");
    if (!file) return 1;
    std::fputs("started\n", file);
    std::fclose(file);
    return 0;
}
