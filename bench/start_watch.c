/* Starts a program on an Xvfb screen and reports, on one line,
 *   <milliseconds from start to first picture> <resident KiB> <proportional KiB>
 *   <CPU milliseconds>
 * where the first picture is the moment the program's window first puts a
 * pixel on the otherwise black screen (Xvfb -br -nocursor -fbdir DIR), read
 * straight from the server's memory-mapped frame buffer so that watching
 * costs the program nothing. Memory is read from /proc once the window has
 * been up for the settle time, and so is the processor time all its threads
 * have used by then (from their scheduler statistics, to the nanosecond:
 * what the program does after its first picture, loading its icon say,
 * shows there). The program is then ended.
 *
 *   start_watch FRAMEBUFFER_FILE SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static uint32_t BigEndian32(const unsigned char* p) {
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The frame buffer after its XWD header and colour map. */
static const unsigned char* Pixels(const unsigned char* file, size_t* length, size_t size) {
    const uint32_t headerSize = BigEndian32(file);
    const uint32_t height = BigEndian32(file + 4 * 5);
    const uint32_t bytesPerLine = BigEndian32(file + 4 * 12);
    const uint32_t colours = BigEndian32(file + 4 * 19);
    const size_t offset = headerSize + (size_t)colours * 12;
    *length = (size_t)bytesPerLine * height;
    if (offset + *length > size) return NULL;
    return file + offset;
}

static int AnyLit(const unsigned char* pixels, size_t length) {
    const uint64_t* words = (const uint64_t*)pixels;
    const size_t n = length / 8;
    for (size_t i = 0; i < n; ++i) {
        /* The top byte of each 32-bit pixel is unused. */
        if (words[i] & 0x00ffffff00ffffffULL) return 1;
    }
    return 0;
}

static long StatusKiB(pid_t pid, const char* file, const char* key) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, file);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t keyLength = strlen(key);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, key, keyLength) == 0) {
            value = strtol(line + keyLength, NULL, 10);
            break;
        }
    }
    fclose(f);
    return value;
}

/* Processor time of every thread of the process, in milliseconds. */
static double CpuMs(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks) return -1;
    double ns = 0;
    struct dirent* task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.') continue;
        char file[320];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        FILE* f = fopen(file, "r");
        if (!f) continue;
        unsigned long long onCpu = 0;
        if (fscanf(f, "%llu", &onCpu) == 1) ns += (double)onCpu;
        fclose(f);
    }
    closedir(tasks);
    return ns / 1e6;
}

int main(int argc, char* argv[]) {
    if (argc < 5) {
        fprintf(stderr, "usage: start_watch FRAMEBUFFER SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        perror(argv[1]);
        return 2;
    }
    const unsigned char* file = mmap(NULL, (size_t)st.st_size, PROT_READ, MAP_SHARED, fd, 0);
    if (file == MAP_FAILED) {
        perror("mmap");
        return 2;
    }
    size_t length = 0;
    const unsigned char* pixels = Pixels(file, &length, (size_t)st.st_size);
    if (!pixels) {
        fprintf(stderr, "not an XWD frame buffer: %s\n", argv[1]);
        return 2;
    }
    /* The screen must be black when the program starts. */
    for (int i = 0; AnyLit(pixels, length); ++i) {
        if (i > 2000) {
            fprintf(stderr, "the screen is not black\n");
            return 2;
        }
        usleep(1000);
    }
    const double settleMs = atof(argv[2]);
    const double timeoutMs = atof(argv[3]);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        perror(argv[4]);
        _exit(127);
    }
    double shown = -1;
    while (NowMs() - start < timeoutMs) {
        usleep(200);
        if (AnyLit(pixels, length)) {
            shown = NowMs() - start;
            break;
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "%s ended before showing a window\n", argv[4]);
            return 1;
        }
    }
    if (shown < 0) {
        fprintf(stderr, "no window within %.0f ms\n", timeoutMs);
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 1;
    }
    usleep((useconds_t)(settleMs * 1000));
    const long rss = StatusKiB(pid, "status", "VmRSS:");
    const long pss = StatusKiB(pid, "smaps_rollup", "Pss:");
    const double cpu = CpuMs(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    printf("%.2f %ld %ld %.2f\n", shown, rss, pss, cpu);
    return 0;
}
