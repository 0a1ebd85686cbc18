/*
 * Answers which clocks a zone kept around a moment, from tables compiled into the program. A
 * binary search turns the name into a record, whose slice of the shared change tables is cut to a
 * window and copied out as periods. An unknown name gives nullopt.
 */
#include "zonehistory/BuiltInClockHistory.h"

#include "zonehistory/ZoneTables.h"

#include <algorithm>
#include <iterator>

namespace {
#include "zonehistory/data/ZoneTables.inc"

const ZoneRecord* recordOf(std::string_view zone) {
    // ZoneNames must stay sorted bytewise. For an absent name this finds the next greater one,
    // hence the equality test below.
    const auto found = std::lower_bound(std::begin(ZoneNames), std::end(ZoneNames), zone,
                                        [](const ZoneName& entry, std::string_view name) { return entry.Name < name; });
    if (found == std::end(ZoneNames) || found->Name != zone)
        return nullptr;
    return &ZoneRecords[found->Record];
}

ClockPeriod periodOf(std::uint16_t kind, std::int64_t start) {
    const ZoneClockKind& clock = ZoneClockKinds[kind];
    return {start, clock.UtcOffsetSeconds, clock.StandardOffsetSeconds, clock.IsDaylightTime,
            std::string(clock.Abbreviation)};
}
}  // namespace

bool BuiltInClockHistory::knowsZone(std::string_view zone) {
    return recordOf(zone) != nullptr;
}

std::optional<std::vector<ClockPeriod>> BuiltInClockHistory::periodsAround(std::string_view zone,
                                                                           std::int64_t localSeconds) const {
    const ZoneRecord* record = recordOf(zone);
    if (!record)
        return std::nullopt;
    const std::int64_t* first = ZoneChangeStarts + record->FirstChange;
    const std::int64_t* last = first + record->ChangeCount;
    // Starts are universal but localSeconds is not converted, so the margin must also cover the
    // zone's offset.
    const std::int64_t from = localSeconds - ClockSearchSeconds;
    const std::int64_t to = localSeconds + ClockSearchSeconds;
    // The last change at or before `from` (if any) gives the clock in force there; then every change up to `to`.
    const std::int64_t* next = std::upper_bound(first, last, from);
    std::vector<ClockPeriod> periods;
    // Also taken when the zone has no changes; the period then starts at the window's edge.
    if (next == first)
        periods.push_back(periodOf(record->FirstKind, from));
    else
        periods.push_back(periodOf(ZoneChangeKinds[next - 1 - ZoneChangeStarts], next[-1]));
    // With changes at 100, 200 and 300 and a window of 200 to 300, this adds 300 after the 200
    // already pushed.
    for (; next != last && *next <= to; ++next)
        periods.push_back(periodOf(ZoneChangeKinds[next - ZoneChangeStarts], *next));
    return periods;
}

std::string_view ZoneHistoryVersion() {
    return ZoneDataVersion;
}
