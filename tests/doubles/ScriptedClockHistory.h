#pragma once
#include "common/ClockHistory.h"

#include <map>

// Test double: zones written out as lists of periods, and a record of the zones asked for.
class ScriptedClockHistory final : public ClockHistory {
public:
    void addZone(std::string zone, std::vector<ClockPeriod> periods);
    std::optional<std::vector<ClockPeriod>> periodsAround(std::string_view zone,
                                                          std::int64_t localSeconds) const override;
    mutable std::vector<std::string> asked;

private:
    std::map<std::string, std::vector<ClockPeriod>, std::less<>> m_zones;
};
