/*
 * Puts an event into words for a reader: its symbol's text, and its moment on a local clock. Both
 * clock functions first turn the Julian Day into whole seconds since 1970, the count the clock is
 * asked with.
 */
#include "timeline/EventText.h"

#include "catalogue/SabianCatalogue.h"
#include "common/CivilDays.h"

#include <cmath>
#include <cstdio>

std::string eventDescription(const TimelineEvent& event) {
    const SymbolNumber n = event.Symbols.Focus;
    const SabianEntry& entry = CatalogueEntry(n);
    std::string text = DegreeLabel(n) + ", symbol " + std::to_string(n) + "\n\n" + std::string(entry.SymbolText);
    if (!entry.Interpretation.empty())
        text += "\n\n" + std::string(entry.Interpretation);
    return text;
}

// Rounds instead of truncating, since a Julian Day in a double is only good to some 40
// microseconds and could land just under a second. 2440588.0 gives 43200, noon.
std::int64_t eventUtcSeconds(double julianDayUT) {
    // 2440587.5 is 1970-01-01 00:00 UT.
    return std::int64_t(std::llround((julianDayUT - 2440587.5) * 86400.0));
}

ClockPeriod eventClockPeriod(const BirthClock& clock, double julianDayUT) {
    return clock.periodAt(eventUtcSeconds(julianDayUT));
}

std::string eventLocalTime(const BirthClock& clock, double julianDayUT) {
    const std::int64_t utc = eventUtcSeconds(julianDayUT);
    // The offset is looked up by the UTC moment, which is unambiguous even when local time repeats
    // an hour; the suffix then tells the two apart.
    const int offset = clock.periodAt(utc).UtcOffsetSeconds;
    const CivilDateTime local = DateTimeAfter1970(utc + offset);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.Year, local.Month, local.Day, local.Hour,
                  local.Minute, local.Second);
    return text + isoOffset(offset);
}
