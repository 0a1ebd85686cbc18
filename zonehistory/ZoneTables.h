#pragma once
// The shapes of the compiled clock history (data/ZoneTables.inc, generated). Pure C++.
#include <cstdint>
#include <string_view>

// One kind of clock a zone kept: offsets in seconds east of Greenwich.
struct ZoneClockKind {
    std::int32_t UtcOffsetSeconds;       // clock time minus universal time
    std::int32_t StandardOffsetSeconds;  // the standard time then (for a summer time, the one it is ahead of)
    bool IsDaylightTime;                 // summer, daylight, war or double summer time
    std::string_view Abbreviation;       // "CEST", "EWT", "LMT", "+0545"
};

// One zone: the kind of clock before its first change (reaching back without limit), and its changes, which
// are ChangeCount consecutive entries of ZoneChangeStarts (universal seconds since 1970, rising) and
// ZoneChangeKinds (indices of ZoneClockKinds) from FirstChange on.
struct ZoneRecord {
    std::uint16_t FirstKind;
    std::uint32_t FirstChange;
    std::uint16_t ChangeCount;
};

// A zone or link name ("Europe/Amsterdam", "US/Eastern") and the ZoneRecords entry it reads.
struct ZoneName {
    std::string_view Name;
    std::uint16_t Record;
};
