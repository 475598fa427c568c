#include "core/common/time_split.h"

#include <cmath>
#include <ostream>

#include "core/common/numbers.h"

namespace tempovex {

HoursMinutesSeconds SplitThroughHours(double total) {
    const double q = total / 3600;
    const double hours = Floor(q);
    // q - hours lies in [0, 1) for every finite q, but 60 times it may round
    // up to 60.
    const double minutes = Floor(60 * (q - hours));
    const double seconds = (total - 3600 * hours) - 60 * minutes;
    return {hours, minutes, seconds};
}

HoursMinutesSeconds RoundAndCarry(HoursMinutesSeconds split, int places) {
    split.seconds = RoundToPlaces(split.seconds, places);
    if (split.seconds == 60) {
        split.seconds = 0;
        split.minutes += 1;
    }
    // 59 minutes and 59.9999999 seconds make a whole hour; and a total a
    // hair below a whole hour (a tiny negative one, say) leaves 60 minutes
    // straight from the split: never show 60 minutes.
    if (split.minutes == 60) {
        split.minutes = 0;
        split.hours += 1;
    }
    return split;
}

SplitTime SplitTotalSeconds(double T) {
    if (!std::isfinite(T)) return {T, 0, 0.0};
    const HoursMinutesSeconds split = RoundAndCarry(SplitThroughHours(T), 7);
    return {split.hours, static_cast<std::int32_t>(split.minutes), split.seconds};
}

std::ostream& operator<<(std::ostream& out, const SplitTime& split) {
    return out << "{" << split.hours << " h, " << split.minutes << " min, " << split.seconds
               << " s}";
}

}  // namespace tempovex
