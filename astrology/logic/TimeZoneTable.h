#pragma once
// The 71 time zones offered for a birth, and the lookup from a list row to the zone's correction. Pure C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The amounts that, added to the local clock time, give universal time: the zone's offset from Greenwich with
// the sign reversed. Hours -13..12; Minutes 0 or 30 with the sign of Hours; Seconds 0. A place's true offset
// (PlaceZone.h) may need -14 hours or any number of minutes and seconds, all with one sign.
struct ZoneOffset {
    std::int16_t Hours = 0;
    std::int16_t Minutes = 0;
    std::int16_t Seconds = 0;
};

// One row of the zone list: the text shown (for display only) and the row's correction.
struct TimeZoneRow {
    std::string_view ListText;
    ZoneOffset Offset;
};

// The zones in list order (alphabetical by list text, letter case ignored).
extern const std::array<TimeZoneRow, 71> TimeZoneTable;

// "Greenwich Mean Time,GMT,0.0", selected when the birth-data window opens.
inline constexpr int DefaultZoneRow = 29;

// The correction of list row `row`; nullopt outside 0..70 (no row selected).
std::optional<ZoneOffset> Zone_Calculation(int row);
