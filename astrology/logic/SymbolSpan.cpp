#include "astrology/logic/SymbolSpan.h"

#include "common/MonthNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The whole degree of a longitude of any turn, 0..359.
int wholeDegree(double longitude) {
    const double turned = std::fmod(longitude, 360.0);
    const int degree = int(std::floor(turned < 0 ? turned + 360.0 : turned));
    return degree >= 360 ? 0 : degree;
}

// The distance in degrees from a longitude to the nearer edge of its whole degree.
double edgeDistance(double longitude) {
    const double fraction = longitude - std::floor(longitude);
    return std::min(fraction, 1.0 - fraction);
}

// The last minute on one side (direction +1 or -1) whose degree is `degree`, every minute between it and the
// birth included; nullopt when the degree holds out to the limit.
std::optional<std::int64_t> lastMinuteOnSide(const std::function<double(std::int64_t)>& longitudeAt, int degree,
                                             double birthLongitude, double maxDegreesPerMinute, int direction,
                                             std::int64_t limit) {
    std::int64_t at = 0;  // minutes from the birth, this side, all in the degree so far
    double longitude = birthLongitude;
    while (at < limit) {
        // The point cannot leave its degree sooner than the nearer edge lies at the bound on its speed.
        std::int64_t stride = 1;
        if (std::isfinite(maxDegreesPerMinute) && maxDegreesPerMinute > 0) {
            const double safe = edgeDistance(longitude) / maxDegreesPerMinute;
            if (safe > 1)
                stride = std::int64_t(std::min(safe, double(limit)));
        }
        stride = std::min(stride, limit - at);
        const double next = longitudeAt(direction * (at + stride));
        if (wholeDegree(next) == degree) {
            at += stride;
            longitude = next;
            continue;
        }
        // Another degree at the stride's end: halve the stride (at holds the degree, at + stride does not).
        std::int64_t same = at;
        std::int64_t other = at + stride;
        while (other - same > 1) {
            const std::int64_t middle = same + (other - same) / 2;
            if (wholeDegree(longitudeAt(direction * middle)) == degree)
                same = middle;
            else
                other = middle;
        }
        return same;
    }
    return std::nullopt;
}

std::string clockText(const CivilDateTime& time, bool withDate) {
    char buffer[48];
    if (withDate)
        std::snprintf(buffer, sizeof buffer, "%d %s %d %02d:%02d", time.Day, MonthNames[(time.Month + 11) % 12],
                      time.Year, time.Hour, time.Minute);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", time.Hour, time.Minute);
    return buffer;
}

}  // namespace

MinuteSpan findMinuteSpan(const std::function<double(std::int64_t)>& longitudeAt, double maxDegreesPerMinute,
                          std::int64_t limitMinutes) {
    const double birth = longitudeAt(0);
    const int degree = wholeDegree(birth);
    MinuteSpan span;
    if (const auto before = lastMinuteOnSide(longitudeAt, degree, birth, maxDegreesPerMinute, -1, limitMinutes))
        span.First = -*before;
    span.Last = lastMinuteOnSide(longitudeAt, degree, birth, maxDegreesPerMinute, +1, limitMinutes);
    return span;
}

SymbolSpan spanOnClock(const MinuteSpan& span, const CivilDateTime& birthLocal) {
    const std::int64_t birth = SecondsSince1970(birthLocal);
    SymbolSpan clock;
    if (span.First)
        clock.From = DateTimeAfter1970(birth + *span.First * 60);
    if (span.Last)
        clock.Until = DateTimeAfter1970(birth + *span.Last * 60);
    return clock;
}

std::string spanText(const SymbolSpan& span) {
    std::string text = "this symbol holds for births from ";
    if (!span.From && !span.Until)
        return text + "more than a year before to more than a year after";
    if (!span.From)
        return text + "more than a year before to " + clockText(*span.Until, true) + " local time";
    if (!span.Until)
        return text + clockText(*span.From, true) + " local time to more than a year after";
    const bool sameDay = span.From->Year == span.Until->Year && span.From->Month == span.Until->Month
                         && span.From->Day == span.Until->Day;
    return text + clockText(*span.From, !sameDay) + " to " + clockText(*span.Until, !sameDay) + " local time";
}

std::string isoDateTime(const CivilDateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d", time.Year, time.Month, time.Day, time.Hour,
                  time.Minute);
    return buffer;
}
