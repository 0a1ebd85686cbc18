#pragma once
// The inputs of one astrology reading, captured once the entered values have passed Input_Validation.
// Pure C++.
#include <cstdint>
#include <string>

struct BirthData {
    std::string Name;              // exactly as typed, not trimmed; no computation reads it
    std::int16_t Month = 1;        // 1 (January) to 12
    std::int16_t Day = 1;          // 1..31, a real day of the month
    std::int16_t Year = 1900;      // 1900..2050
    std::int16_t Hour = 0;         // 0..23, local clock time
    std::int16_t Minute = 0;       // 0..59
    std::int16_t ZoneHours = 0;    // |ZoneOffset.Hours|, 0..13 (14 for a place's true offset)
    std::int16_t ZoneMinutes = 0;  // |ZoneOffset.Minutes|, 0 or 30 (any minute for a place's true offset)
    std::int16_t ZoneSeconds = 0;  // |ZoneOffset.Seconds|, 0 (any second for a place's true offset)
    std::int16_t LonDeg = 0;       // 0..179
    std::int16_t LonMin = 0;       // 0..59
    std::int16_t LatDeg = 0;       // 0..89
    std::int16_t LatMin = 0;       // 0..59
    bool IsEast = true;            // "East" selected (false: "West")
    bool IsSouth = false;          // "South" selected (false: "North")
    bool IsDST = false;            // "Daylight Saving Time" ticked
};
