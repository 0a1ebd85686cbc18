#pragma once
// The clock history built into the program: the IANA time-zone database (data/ZoneTables.inc), with the history
// before 1970 kept per zone, so that a reading is the same on every machine whatever zone files it has or lacks.
// Pure C++.
#include "common/ClockHistory.h"

#include <string_view>

class BuiltInClockHistory final : public ClockHistory {
public:
    std::optional<std::vector<ClockPeriod>> periodsAround(std::string_view zone,
                                                          std::int64_t localSeconds) const override;
    // Whether the history knows the zone or link name.
    static bool knowsZone(std::string_view zone);
};

// The release of the IANA database compiled in, "2026b".
std::string_view ZoneHistoryVersion();
