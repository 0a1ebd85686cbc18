#pragma once
#include "ClockHistory.h"

// The clock history from the time-zone database Qt reads: on Linux the system's IANA database
// (/usr/share/zoneinfo), history included. Qt Core only, so the command line can use it.
class ZoneClockHistory final : public ClockHistory {
public:
    std::optional<LocalClock> clockAt(std::string_view zone, const LocalDateTime& local) const override;
};
