#pragma once
// The clock history of a place: how far its clocks were from universal time at any local date and time, and
// whether summer time was in force, as the IANA time-zone database records it (standard times, summer and war
// times, local mean time before a country took a standard time).
//
// Pure C++: the interface, the arithmetic every implementation shares and the test double. The implementation
// over the system's database is ZoneClockHistory (Qt Core).
#include "ephemeris/CivilDays.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A date and time of day to the minute as a place's clock showed it (SecondsSince1970 and DateTimeAfter1970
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
LocalClock LocalClockInPeriods(const std::vector<ClockPeriod>& periods, std::int64_t localSeconds);

class ClockHistory {
public:
    virtual ~ClockHistory() = default;
    // The clock of the IANA zone `zone` ("Europe/Madrid") at a local date and time; nullopt for a zone the
    // database does not know.
    virtual std::optional<LocalClock> clockAt(std::string_view zone, const LocalDateTime& local) const = 0;
};
