#pragma once
// From a place's clock at a local date and time to what the birth-data window shows and the reading uses: the
// zone row of the standard offset, the summer-time tick, and, where the two cannot say what the clocks
// showed (local mean time, +0:19:32, double summer time, +5:45), the true offset to the minute. Also the
// information messages about such offsets and about local times the clocks skipped or showed twice. Pure C++.
#include "common/ClockHistory.h"
#include "astrology/logic/TimeZoneTable.h"

#include <string>
#include <string_view>

// How the zone list and the tick express one clock period.
struct ZoneSetting {
    int Row = DefaultZoneRow;  // the row of the standard offset; where no row has it, the nearest row
    bool IsDST = false;        // summer time was in force
    bool IsExact = true;       // the row with the tick gives the clock's true offset
    int UtcOffsetMinutes = 0;  // the true offset (clock minus universal time), rounded to the minute
};

ZoneSetting Zone_Setting(const ClockPeriod& clock);

// What a reading takes from a zone setting: the row's correction and the tick where they give the true offset,
// else the true offset itself with no tick.
struct ReadingZone {
    ZoneOffset Zone;
    bool IsDST = false;
};
ReadingZone Reading_Zone(const ZoneSetting& setting);

// The period a reading uses for a local time: the one in force before the change when the clocks skipped the
// time (so 02:30 on a spring-forward night reads as standard time) or showed it twice (the first showing).
inline const ClockPeriod& Clock_Used(const LocalClock& clock) {
    return clock.Before;
}

// The correction that, added to the local time, gives universal time, for a true offset east of Greenwich in
// minutes: the offset with the sign reversed, hours and minutes sharing one sign (+5:45 gives -5 h -45 min).
ZoneOffset Zone_Correction(int utcOffsetMinutes);

// An offset as the messages write it: "UTC+1:00", "UTC-5:00", "UTC+0:19:32" (seconds only when there are any).
std::string Utc_Offset_Text(int seconds);

// Said once when a place's clock cannot be written as a row and the tick: what it showed, why no row fits, and
// that the reading uses the true offset while the list shows the nearest row.
std::string True_Offset_Message(std::string_view place, const LocalDateTime& local, const ClockPeriod& clock);

// Said for a local time the clocks skipped or showed twice: both readings as universal time, and which one the
// reading uses. Empty for a time shown once.
std::string Clock_Change_Message(std::string_view place, const LocalDateTime& local, const LocalClock& clock);
