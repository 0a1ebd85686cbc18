#pragma once
// The clock history of a place: how far its clocks were from universal time at any local date and time, and
// whether summer time was in force, as the IANA time-zone database records it (standard times, summer and war
// times, local mean time before a country took a standard time).
//
// Pure C++: the interface and the arithmetic every implementation shares. The program's implementation is
// BuiltInClockHistory (zonehistory/), over the database compiled into it; the tests' double is
// ScriptedClockHistory (tests/doubles/).
#include "common/CivilDays.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A date and time of day as a place's clock showed it (SecondsSince1970 and DateTimeAfter1970
// in CivilDays.h count with it).
using LocalDateTime = CivilDateTime;

// One stretch of a zone's history during which its clocks kept one offset from universal time.
struct ClockPeriod {
    std::int64_t StartUtc = 0;      // the universal instant it began, in seconds since 1970-01-01 00:00 UT
    int UtcOffsetSeconds = 0;       // clock time minus universal time
    int StandardOffsetSeconds = 0;  // the zone's standard time at that date, minus universal time
    bool IsDaylightTime = false;    // summer time (or war time) was in force
    std::string Abbreviation;       // as the database writes it: "CEST", "BDST", "LMT", "+0545"
};

// What a place's clocks made of one local date and time. Around a change of the clocks a local time may have
// been skipped (the clocks jumped over it) or shown twice (the clocks went back over it).
struct LocalClock {
    enum class Kind { Single, Skipped, Repeated };
    Kind Shown = Kind::Single;
    ClockPeriod Before;          // the period in force; for a skipped or repeated time, the one before the change
    ClockPeriod After;           // the period after the change; for a single time the same as Before
    std::int64_t ChangeUtc = 0;  // the instant of the change (skipped or repeated times only)
};

// Places the local time `localSeconds` (SecondsSince1970 of the clock reading) among consecutive periods of
// one zone, sorted by StartUtc; the first period reaches back without limit. `periods` must not be empty.
LocalClock localClockInPeriods(const std::vector<ClockPeriod>& periods, std::int64_t localSeconds);

// Any change of the clocks that can touch a local time lies within a day of it read as universal time
// (offsets stay within +-15 hours); two days leave room.
inline constexpr std::int64_t ClockSearchSeconds = 2 * 86400;

class ClockHistory {
public:
    virtual ~ClockHistory() = default;
    // The periods of the IANA zone `zone` ("Europe/Madrid") that can touch the local time `localSeconds`
    // (SecondsSince1970 of the clock reading): at least the one in force ClockSearchSeconds before it, read as
    // universal time, and every one that begins up to ClockSearchSeconds after it, sorted. Nullopt for a zone
    // the history does not know.
    virtual std::optional<std::vector<ClockPeriod>> periodsAround(std::string_view zone,
                                                                  std::int64_t localSeconds) const = 0;
    // The clock of `zone` at a local date and time; nullopt for a zone the history does not know.
    std::optional<LocalClock> clockAt(std::string_view zone, const LocalDateTime& local) const;
};
