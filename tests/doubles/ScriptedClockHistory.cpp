#include "tests/doubles/ScriptedClockHistory.h"

void ScriptedClockHistory::addZone(std::string zone, std::vector<ClockPeriod> periods) {
    m_zones[std::move(zone)] = std::move(periods);
}

// The whole written-out list: placing a local time among all of a zone's periods gives the same as among those
// around it.
std::optional<std::vector<ClockPeriod>> ScriptedClockHistory::periodsAround(std::string_view zone, std::int64_t) const {
    asked.emplace_back(zone);
    const auto found = m_zones.find(zone);
    if (found == m_zones.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}
