#pragma once
// Counting days and seconds in the Gregorian calendar (proleptic, any year), in whole integers. Pure C++.
// The year is counted from March, so that the leap day falls at its end, and in 400-year eras of 146097 days.
#include <cstdint>

// Days from 1970-01-01 to the date (negative before it).
constexpr std::int64_t DaysSince1970(std::int64_t year, int month, int day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;                                             // 0..399
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // 0..365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;  // 719468: days from 0000-03-01 to 1970-01-01
}

// The date `days` after 1970-01-01; the inverse of DaysSince1970.
struct CivilDate {
    int Year;
    int Month;  // 1..12
    int Day;    // 1..31
};
constexpr CivilDate DateAfter1970(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month,
            int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

// a / b rounded towards minus infinity (b != 0): whole days in a count of minutes or seconds before 1970.
constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// A civil date and time of day to the second, in the Gregorian calendar, as some clock showed it. Births are
// entered to the minute; the seconds come from offsets such as local mean time (Paris kept +0:09:21).
struct CivilDateTime {
    int Year = 2000;
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;  // 0..59
    int Second = 0;  // 0..59
};

// Seconds from 1970-01-01 00:00 to `time`, both read on the same clock (negative before 1970).
constexpr std::int64_t SecondsSince1970(const CivilDateTime& time) {
    return DaysSince1970(time.Year, time.Month, time.Day) * 86400 + time.Hour * 3600 + time.Minute * 60 + time.Second;
}

// The date and time `seconds` after 1970-01-01 00:00; the inverse of SecondsSince1970.
constexpr CivilDateTime DateTimeAfter1970(std::int64_t seconds) {
    const std::int64_t days = FloorDivide(seconds, 86400);
    const std::int64_t secondOfDay = seconds - days * 86400;
    const CivilDate date = DateAfter1970(days);
    return {
        date.Year, date.Month, date.Day, int(secondOfDay / 3600), int(secondOfDay % 3600 / 60), int(secondOfDay % 60)};
}

static_assert(DaysSince1970(1970, 1, 1) == 0 && DaysSince1970(2000, 1, 1) == 10957);
static_assert(DaysSince1970(1900, 3, 1) - DaysSince1970(1900, 2, 28) == 1);  // 1900 is not a leap year
static_assert(DateAfter1970(DaysSince1970(1899, 12, 31)).Year == 1899 && DateAfter1970(-1).Day == 31);
static_assert(FloorDivide(-1, 1440) == -1 && FloorDivide(1439, 1440) == 0);
static_assert(DateTimeAfter1970(SecondsSince1970({1899, 12, 31, 23, 59}) + 60).Year == 1900);
static_assert(DateTimeAfter1970(SecondsSince1970({1900, 1, 1, 12, 0}) - 561).Second == 39);
