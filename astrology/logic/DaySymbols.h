#pragma once
// A birth whose time is not known: the reading's positions at 12:00 local time, and for each body the symbols it
// passes through during the local day, with the minutes of the place's clock between which each holds. A day of
// a change of the clocks has 23 or 25 hours (or, where a local mean time ended, a few minutes more or less), and
// the list says which offset each edge was shown in. No angles: they change with the hour. Pure C++.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/BirthClock.h"

#include <cstdint>
#include <string>
#include <vector>

// A stretch of the local day over which the clock kept one offset.
struct DayStretch {
    int FirstMinute = 0;       // the index of its first minute in the day
    int MinuteCount = 0;       // how many whole minutes it showed
    LocalDateTime FirstLocal;  // the clock's reading at its first minute
    int UtcOffsetSeconds = 0;  // clock time minus universal time
    std::string Label;         // how the clock names itself ("EST", "LMT", "UTC+5:45"); empty for a fixed offset
};

// A local day on a clock: every whole minute (hh:mm:00) the clock showed with that date, in the order of time.
// Minutes the clocks skipped are not in it; minutes they showed twice are in it twice.
struct LocalDay {
    int Year = 2000, Month = 1, Day = 1;
    int Minutes = 0;                    // 1440 on most days; 1380 or 1500 on a day the clocks went one hour
    std::vector<DayStretch> Stretches;  // one for each offset the clock kept during the day, in order

    // Minute `index` of the day (0 to Minutes - 1): its stretch, its clock reading and its universal instant.
    const DayStretch& stretchAt(int index) const;
    LocalDateTime localAt(int index) const;
    std::int64_t utcAt(int index) const;  // seconds since 1970-01-01 00:00 UT
};

// The local day of a date on a clock.
LocalDay localDay(const BirthClock& clock, int year, int month, int day);

// One symbol a body holds during the day: its whole degree (the Karmic symbol; Focus and Quest follow it) from
// the first to the last minute of a run of the day's minutes, both included, each minute's position taken at its
// hh:mm:00 on the clock.
struct DaySymbol {
    int Degree = 0;  // 0..359
    SymbolTriple Symbols{};
    int FromMinute = 0, UntilMinute = 0;  // indices into the day
    LocalDateTime From, Until;            // the clock's readings, "HH:MM"
    int FromOffsetSeconds = 0, UntilOffsetSeconds = 0;
};

// A body's symbols over the day, in order: the first from minute 0, each next from the minute after the one
// before it ends, the last until the day's last minute. One entry for a body that keeps its degree all day.
struct BodyDay {
    ReadingBody Body = ReadingBody::Sun;
    std::vector<DaySymbol> Symbols;
};

// The reading of a birth of unknown time.
struct DayReading {
    // The reading at 12:00 local time (read on the clock as the birth-data window reads a time): the seven, and
    // with a full chart its four further bodies; the chart's angles are not known (HasAngles false) and there
    // are no spans.
    AstrologyReading Noon;
    LocalDay Day;
    // The bodies of Noon in its order: the seven, then with a full chart Uranus, Neptune, Pluto and the node.
    std::vector<BodyDay> Bodies;
};

// The reading of `birth`'s date (its hour and minute are not read) on the clock of `request.Clock` where it has
// one (a birthplace's), else on the birth's one offset (`zone` and its daylight-saving tick) all day; `zone` is
// also the correction of the noon reading where no place's clock is given.
DayReading assembleDayReading(const BirthData& birth, const ZoneOffset& zone,
                              PositionEngine engine = PositionEngine::MeanOrbit, const ChartRequest& request = {});

// The symbols `longitudeAt` (degrees at a universal instant) passes through during `day`; `maxDegreesPerMinute`
// bounds how fast it can change, so the walk strides over the minutes where no change is possible.
std::vector<DaySymbol> daySymbols(const LocalDay& day,
                                  const std::function<double(std::int64_t utcSeconds)>& longitudeAt,
                                  double maxDegreesPerMinute);
