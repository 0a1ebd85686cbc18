#pragma once
#include "common/ClockHistory.h"

// The clock history from the time-zone database Qt reads: on Linux the system's IANA database
// (/usr/share/zoneinfo), history included. Qt Core only, so the command line can use it.
//
// Some of Qt's back ends know only today's rules (Windows' own zone data): a place's clock in 1943 would
// come out wrong without a word. So the database is first asked two dated facts; where it gets them wrong,
// no zone has a clock here, and zone and tick are left to the user.
class ZoneClockHistory final : public ClockHistory {
public:
    std::optional<LocalClock> clockAt(std::string_view zone, const LocalDateTime& local) const override;
    // London kept +1 in January 1970 (British Standard Time), New York -4 in June 1943 (war time).
    static bool keepsHistory();
};
