#include "tests/doubles/ScriptedClockHistory.h"

void ScriptedClockHistory::addZone(std::string zone, std::vector<ClockPeriod> periods) {
    m_zones[std::move(zone)] = std::move(periods);
}

std::optional<LocalClock> ScriptedClockHistory::clockAt(std::string_view zone, const LocalDateTime& local) const {
    asked.emplace_back(zone);
    const auto found = m_zones.find(zone);
    if (found == m_zones.end() || found->second.empty())
        return std::nullopt;
    return LocalClockInPeriods(found->second, SecondsSince1970(local));
}
