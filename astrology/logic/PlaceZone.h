#pragma once
// From a place's clock at a local date and time to what the birth-data window shows and the reading uses: the
// zone row of the standard offset, the summer-time tick, and, where the two cannot say what the clocks
// showed (local mean time, +0:19:32, double summer time, +5:45), the true offset to the second. Also the
// information message about such an offset or about a local time the clocks skipped or showed twice. Pure C++.
#include "astrology/logic/TimeZoneTable.h"
#include "common/ClockHistory.h"

#include <optional>
#include <string>
#include <string_view>

// How the zone list and the tick express one clock period.
struct ZoneSetting {
    int Row = DefaultZoneRow;  // the row of the standard offset; where no row has it, the nearest row
    bool IsDST = false;        // summer time was in force
    bool IsExact = true;       // the row with the tick gives the clock's true offset
    int UtcOffsetSeconds = 0;  // the true offset (clock minus universal time)
};

ZoneSetting zoneSetting(const ClockPeriod& clock);

// What a reading takes from a zone setting: the row's correction and the tick where they give the true offset,
// else the true offset itself with no tick.
struct ReadingZone {
    ZoneOffset Zone;
    bool IsDST = false;
};
ReadingZone readingZone(const ZoneSetting& setting);

// The period a reading uses for a local time: the one in force before the change when the clocks skipped the
// time (so 02:30 on a spring-forward night reads as standard time) or showed it twice (the first showing).
inline const ClockPeriod& clockUsed(const LocalClock& clock) {
    return clock.Before;
}

// The clock of a birthplace: its zone's history, except that local mean time (the database's "LMT", kept
// before a standard time was adopted) is the birthplace's own, from its longitude (4 minutes of time a degree
// east of Greenwich, to the second), not the zone's main city's.
struct BirthplaceClock {
    LocalClock Clock;
    int ZoneMeanTimeSeconds = 0;  // the local mean time the zone's history gives (its main city's)
};
inline constexpr std::string_view LocalMeanTime = "LMT";
// Nullopt for a zone the history does not know. `longitude` in degrees, east positive.
std::optional<BirthplaceClock> birthplaceClock(const ClockHistory& history, std::string_view zone, double longitude,
                                               const LocalDateTime& local);

// The local mean time of a longitude in degrees (east positive): seconds east of Greenwich, rounded.
int meanTimeOffset(double longitude);

// The correction that, added to the local time, gives universal time, for a true offset east of Greenwich in
// seconds: the offset with the sign reversed, hours, minutes and seconds sharing one sign (+5:45 gives -5 h
// -45 min, +0:09:21 gives -9 min -21 s).
ZoneOffset zoneCorrection(int utcOffsetSeconds);

// An offset as the messages write it: "UTC+1:00", "UTC-5:00", "UTC+0:19:32" (seconds only when there are any).
std::string utcOffsetText(int seconds);

// The kind of clock a period was, for the user: "summer time", "double summer time", "war time", "peace time"
// (the United States' summer times of 1942-1945), "local mean time", or empty for a standard time.
std::string clockKind(const ClockPeriod& clock);

// The birthplace a message is about: its name, its zone (whose main city the zone is named after) and longitude.
struct ClockPlace {
    std::string_view Name;
    std::string_view Zone;
    double Longitude = 0.0;
};

// Where the user acts on a message: the birth-data window (zone list and tick), the command line (--place), or
// a saved birth (imported or read with --person), which the birth-data window opens.
enum class ClockAdvice { Window, CommandLine, SavedBirth };

// The one information message about a birthplace's clock at the local time, or empty when there is nothing to
// say. For a time the clocks skipped or showed twice: the change, both readings as universal time and which one
// the reading uses; for a clock that no row of the zone list gives (with or without the tick): what it was and
// that the reading uses it to the second. Each offset is written once, to the second, and the message ends with
// what the user can do to read the time otherwise.
std::string placeClockMessage(const ClockPlace& place, const LocalDateTime& local, const BirthplaceClock& clock,
                              ClockAdvice advice);
