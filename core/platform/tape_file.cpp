/*
 * Builds the names of the files kept beside the tape from a UTC time and an attempt number. The
 * stamp has a fixed width for four-digit years, so names with one prefix and different seconds
 * sort by time.
 */
#include "core/platform/tape_file.h"

#include <chrono>
#include <cstdio>

namespace tempovex {

namespace {

// Empty for attempt 1 or less, so a first name has no suffix; 2 gives "-2".
std::string Attempt(int attempt) {
    std::string text;
    if (attempt > 1) {
        text = std::to_string(attempt);
        text.insert(text.begin(), '-');
    }
    return text;
}

}  // namespace

std::string UtcStamp(std::int64_t time) {
    using namespace std::chrono;
    const sys_seconds at{seconds{time}};
    // Rounding down keeps the clock positive before 1970: -1 gives 19691231T235959Z.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return stamp;
}

std::string DamagedTapeName(std::int64_t time, int attempt) {
    return std::string(kTapeFileName) + ".damaged-" + UtcStamp(time) + Attempt(attempt);
}

std::string ArchiveTapeName(std::int64_t time, int attempt) {
    return std::string(kTapeArchivePrefix) + UtcStamp(time) + Attempt(attempt) + ".csv";
}

std::string PendingTapeName(std::int64_t time, int attempt) {
    return std::string(kTapePendingPrefix) + UtcStamp(time) + Attempt(attempt) + ".csv";
}

}  // namespace tempovex
