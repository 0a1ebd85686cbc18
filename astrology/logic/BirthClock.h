#pragma once
// The clock on which a reading shows its times: a birthplace's clock history (its zone, with the birthplace's own
// local mean time), or one fixed offset where no place says more (a zone row and the tick, which know nothing
// of the changes of the clocks). It answers both ways: what the clock showed at a universal instant, and which
// instant a local time read on it names. Pure C++.
#include "common/ClockHistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BirthClock {
public:
    // One offset throughout: clock time minus universal time, in seconds.
    explicit BirthClock(int utcOffsetSeconds);
    // The clock of a birthplace: `zone` of `history` ("America/New_York"), its local mean time from `longitude`
    // (degrees, east positive). `history` must outlive the clock. Where the history does not know the zone, the
    // clock keeps `fallbackOffsetSeconds`.
    BirthClock(const ClockHistory& history, std::string zone, double longitude, int fallbackOffsetSeconds);

    // Whether the clock follows a place's history (false for one fixed offset).
    bool followsPlace() const { return m_history != nullptr; }

    // The period in force at a universal instant (seconds since 1970-01-01 00:00 UT). A fixed clock's one period
    // reaches without limit and has no abbreviation.
    ClockPeriod periodAt(std::int64_t utcSeconds) const;

    // What the clock made of a local date and time (SecondsSince1970 of the clock reading): a single, skipped or
    // repeated time, with the periods around it.
    LocalClock localClock(std::int64_t localSeconds) const;

    // The periods in force within a day of `seconds` (a universal instant or a local time), in order; the first
    // reaches back without limit. A fixed clock has one.
    std::vector<ClockPeriod> periodsNear(std::int64_t seconds) const;

    // The universal instant a birth entered at the local time is read as: with the period in force, or, for a
    // time the clocks skipped or showed twice, the one before the change, as the birth-data window reads it.
    std::int64_t birthInstant(std::int64_t localSeconds) const;

private:
    ClockPeriod fixedPeriod() const;

    const ClockHistory* m_history = nullptr;
    std::string m_zone;
    double m_longitude = 0.0;
    int m_offsetSeconds = 0;
};

// An offset as ISO 8601 writes it after a time: "-05:00", "+05:45", "+00:00"; "+00:09:21" where the clock kept
// seconds (local mean times), which ISO 8601 has no form for.
std::string isoOffset(int utcOffsetSeconds);

// How a time names its clock for the user: the abbreviation of the zone where it is a word ("EST", "CEST",
// "LMT"), else the offset ("UTC+5:45").
std::string clockLabel(const ClockPeriod& period);
