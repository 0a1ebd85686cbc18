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

// Where a longitude outside `degree` lies from it: how far it is along the circle from the nearer edge, and
// whether that edge is the degree's upper one (the point is ahead of the degree).
struct Outside {
    double Distance;
    bool Ahead;
};
Outside outsideOf(double longitude, int degree) {
    double x = std::fmod(longitude - degree, 360.0);
    if (x < 0)
        x += 360.0;
    // x in [1, 360): ahead by x - 1 past the upper edge, or behind by 360 - x before the lower one.
    if (x - 1.0 <= 360.0 - x)
        return {std::max(0.0, x - 1.0), true};
    return {360.0 - x, false};
}

// The longest stride, in minutes, that the point cannot cover `distance` degrees in at the bound; at least one.
std::int64_t strideFor(double distance, double maxDegreesPerMinute, std::int64_t most) {
    std::int64_t stride = 1;
    if (std::isfinite(maxDegreesPerMinute) && maxDegreesPerMinute > 0) {
        const double safe = distance / maxDegreesPerMinute;
        if (safe > 1)
            stride = std::int64_t(std::min(safe, double(most)));
    }
    return std::max<std::int64_t>(1, std::min(stride, most));
}

// The last minute on one side (direction +1 or -1) whose degree is `degree`, counting on from `start` (minutes
// from the birth on that side, in the degree, with longitude `startLongitude`), every minute between them
// included; nullopt when the degree holds out to the limit.
std::optional<std::int64_t> lastMinuteOnSide(const std::function<double(std::int64_t)>& longitudeAt, int degree,
                                             std::int64_t start, double startLongitude, double maxDegreesPerMinute,
                                             int direction, std::int64_t limit) {
    std::int64_t at = start;  // minutes from the birth, this side, all in the degree so far
    double longitude = startLongitude;
    while (at < limit) {
        // The point cannot leave its degree sooner than the nearer edge lies at the bound on its speed.
        const std::int64_t stride = strideFor(edgeDistance(longitude), maxDegreesPerMinute, limit - at);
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

// The stays on one side after the one ending at `last` (minutes from the birth on that side) in which the point
// comes back into `degree` through the edge it left by, until the limit or until it comes in through the other
// edge (round the whole circle). Each as {entry minute, last minute} on that side; the last nullopt when the
// stay holds out to the limit.
std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> returnsOnSide(
    const std::function<double(std::int64_t)>& longitudeAt, int degree, std::int64_t last, double maxDegreesPerMinute,
    int direction, std::int64_t limit) {
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> stays;
    std::int64_t at = last + 1;  // the first minute outside
    double longitude = longitudeAt(direction * at);
    bool leftAhead = outsideOf(longitude, degree).Ahead;
    while (at < limit) {
        const Outside outside = outsideOf(longitude, degree);
        // It cannot reach the degree sooner than its distance at the bound: the minute a stride ends on is the
        // first it can be in the degree.
        const std::int64_t stride = strideFor(outside.Distance, maxDegreesPerMinute, limit - at);
        const double next = longitudeAt(direction * (at + stride));
        if (wholeDegree(next) != degree) {
            at += stride;
            longitude = next;
            continue;
        }
        const std::int64_t entry = at + stride;
        const double before = stride == 1 ? longitude : longitudeAt(direction * (entry - 1));
        if (outsideOf(before, degree).Ahead != leftAhead)
            break;  // round the whole circle: no longer a return
        const std::optional<std::int64_t> end = lastMinuteOnSide(longitudeAt, degree, entry, next, maxDegreesPerMinute,
                                                                 direction, limit);
        stays.push_back({entry, end});
        if (!end)
            break;
        at = *end + 1;
        longitude = longitudeAt(direction * at);
        leftAhead = outsideOf(longitude, degree).Ahead;
    }
    return stays;
}

std::string dateText(const CivilDateTime& time, bool withYear) {
    std::string text = std::to_string(time.Day) + " " + MonthNames[(time.Month + 11) % 12];
    return withYear ? text + " " + std::to_string(time.Year) : text;
}

std::string clockText(const CivilDateTime& time, bool withDate) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", time.Hour, time.Minute);
    return withDate ? dateText(time, true) + " " + buffer : std::string(buffer);
}

bool sameDay(const CivilDateTime& a, const CivilDateTime& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// An edge's reading with its clock's name where `labelled`.
std::string edgeText(const SpanEdge& edge, bool withDate, bool labelled) {
    std::string text = clockText(edge.Local, withDate);
    if (labelled && !edge.Label.empty())
        text += " " + edge.Label;
    return text;
}

// A stay besides the birth's: by dates where it lasts two days or more ("from 28 July to 13 September 1985"),
// else with its times ("on 2 March 1985 from 10:12 to 18:40").
std::string otherStayText(const SpanStay& stay, int birthOffset) {
    if (!stay.From)
        return "until " + edgeText(*stay.Until, true, stay.Until->UtcOffsetSeconds != birthOffset);
    if (!stay.Until)
        return "from " + edgeText(*stay.From, true, stay.From->UtcOffsetSeconds != birthOffset)
               + " to more than a year after";
    const bool labelled = stay.From->UtcOffsetSeconds != birthOffset || stay.Until->UtcOffsetSeconds != birthOffset;
    if (stay.Until->Utc - stay.From->Utc >= 2 * 86400) {
        const bool sameYear = stay.From->Local.Year == stay.Until->Local.Year;
        return "from " + dateText(stay.From->Local, !sameYear) + " to " + dateText(stay.Until->Local, true);
    }
    if (sameDay(stay.From->Local, stay.Until->Local))
        return "on " + dateText(stay.From->Local, true) + " from " + edgeText(*stay.From, false, labelled) + " to "
               + edgeText(*stay.Until, false, labelled);
    return "from " + edgeText(*stay.From, true, labelled) + " to " + edgeText(*stay.Until, true, labelled);
}

std::string staysText(const std::vector<SpanStay>& stays, int birthOffset) {
    std::string text;
    for (std::size_t s = 0; s < stays.size(); ++s) {
        if (s > 0)
            text += s + 1 == stays.size() ? " and " : ", ";
        text += otherStayText(stays[s], birthOffset);
    }
    return text;
}

// The edge at `minutes` from the birth, its reading rounded into the stay: up for a first minute, down for a
// last one, where the clock's offset leaves seconds.
SpanEdge edgeAt(std::int64_t birthUtcSeconds, std::int64_t minutes, bool first, const BirthClock& clock) {
    std::int64_t utc = birthUtcSeconds + minutes * 60;
    ClockPeriod period = clock.periodAt(utc);
    const std::int64_t local = utc + period.UtcOffsetSeconds;
    const std::int64_t seconds = local - FloorDivide(local, 60) * 60;
    if (seconds != 0) {
        utc += first ? 60 - seconds : -seconds;
        period = clock.periodAt(utc);
    }
    SpanEdge edge;
    edge.Utc = utc;
    edge.Local = DateTimeAfter1970(utc + period.UtcOffsetSeconds);
    edge.UtcOffsetSeconds = period.UtcOffsetSeconds;
    if (clock.followsPlace())
        edge.Label = clockLabel(period);
    return edge;
}

SpanStay stayOnClock(const MinuteStay& stay, std::int64_t birthUtcSeconds, const BirthClock& clock) {
    SpanStay onClock;
    if (stay.First)
        onClock.From = edgeAt(birthUtcSeconds, *stay.First, true, clock);
    if (stay.Last)
        onClock.Until = edgeAt(birthUtcSeconds, *stay.Last, false, clock);
    return onClock;
}

}  // namespace

MinuteSpan findMinuteSpan(const std::function<double(std::int64_t)>& longitudeAt, double maxDegreesPerMinute,
                          std::int64_t limitMinutes, bool withReturns) {
    const double birth = longitudeAt(0);
    const int degree = wholeDegree(birth);
    const bool returns = withReturns && std::isfinite(maxDegreesPerMinute) && maxDegreesPerMinute > 0;
    MinuteSpan span;
    if (const auto before = lastMinuteOnSide(longitudeAt, degree, 0, birth, maxDegreesPerMinute, -1, limitMinutes)) {
        span.First = -*before;
        if (returns)
            for (const auto& [entry, end] :
                 returnsOnSide(longitudeAt, degree, *before, maxDegreesPerMinute, -1, limitMinutes))
                span.Earlier.insert(span.Earlier.begin(),
                                    MinuteStay{end ? std::optional<std::int64_t>(-*end) : std::nullopt, -entry});
    }
    span.Last = lastMinuteOnSide(longitudeAt, degree, 0, birth, maxDegreesPerMinute, +1, limitMinutes);
    if (span.Last && returns)
        for (const auto& [entry, end] :
             returnsOnSide(longitudeAt, degree, *span.Last, maxDegreesPerMinute, +1, limitMinutes))
            span.Later.push_back(MinuteStay{entry, end});
    return span;
}

SymbolSpan spanOnClock(const MinuteSpan& span, std::int64_t birthUtcSeconds, int birthOffsetSeconds,
                       const BirthClock& clock) {
    SymbolSpan onClock;
    static_cast<SpanStay&>(onClock) = stayOnClock(span, birthUtcSeconds, clock);
    onClock.BirthOffsetSeconds = birthOffsetSeconds;
    for (const MinuteStay& stay : span.Earlier)
        onClock.Earlier.push_back(stayOnClock(stay, birthUtcSeconds, clock));
    for (const MinuteStay& stay : span.Later)
        onClock.Later.push_back(stayOnClock(stay, birthUtcSeconds, clock));
    return onClock;
}

std::string spanText(const SymbolSpan& span) {
    std::string text = "this symbol holds for births from ";
    const int birth = span.BirthOffsetSeconds;
    // Both edges name their clock where either kept another offset than the birth's.
    const bool labelled = (span.From && span.From->UtcOffsetSeconds != birth)
                          || (span.Until && span.Until->UtcOffsetSeconds != birth);
    const std::string ending = labelled ? "" : " local time";
    if (!span.From && !span.Until)
        text += "more than a year before to more than a year after";
    else if (!span.From)
        text += "more than a year before to " + edgeText(*span.Until, true, labelled) + ending;
    else if (!span.Until)
        text += edgeText(*span.From, true, labelled) + ending + " to more than a year after";
    else {
        const bool oneDay = sameDay(span.From->Local, span.Until->Local);
        text += edgeText(*span.From, !oneDay, labelled) + " to " + edgeText(*span.Until, !oneDay, labelled) + ending;
    }
    if (!span.Earlier.empty())
        text += ", and before that " + staysText(span.Earlier, birth);
    if (!span.Later.empty())
        text += ", and again " + staysText(span.Later, birth);
    return text;
}

std::string isoDateTime(const CivilDateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d", time.Year, time.Month, time.Day, time.Hour,
                  time.Minute);
    return buffer;
}

std::string isoEdge(const SpanEdge& edge) {
    return isoDateTime(edge.Local) + isoOffset(edge.UtcOffsetSeconds);
}
