#include "ClockHistory.h"

#include <algorithm>

namespace {
constexpr std::int64_t SecondsPerDay = 86400;

// Days from 1970-01-01 to the given Gregorian date. The year is counted from March, so that the leap day
// falls at the end of it, and in 400-year eras of 146097 days.
std::int64_t daysSince1970(int year, int month, int day) {
    const std::int64_t y = std::int64_t(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;                           // 0..399
    const std::int64_t monthFromMarch = (month + 9) % 12;                  // March 0 .. February 11
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;  // 0..365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;  // 719468: days from 0000-03-01 to 1970-01-01
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}  // namespace

std::int64_t SecondsSince1970(const LocalDateTime& time) {
    return daysSince1970(time.Year, time.Month, time.Day) * SecondsPerDay + time.Hour * 3600 + time.Minute * 60;
}

LocalDateTime DateTimeAfter1970(std::int64_t seconds) {
    const std::int64_t days = floorDivide(seconds, SecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * SecondsPerDay;
    // The inverse of daysSince1970.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    LocalDateTime time;
    time.Day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    time.Month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    time.Year = int(yearOfEra + era * 400 + (time.Month <= 2 ? 1 : 0));
    time.Hour = int(secondOfDay / 3600);
    time.Minute = int(secondOfDay % 3600 / 60);
    return time;
}

LocalClock LocalClockInPeriods(const std::vector<ClockPeriod>& periods, std::int64_t localSeconds) {
    // A local time belongs to a period when, read with that period's offset, it names an instant inside the
    // period. None: the clocks jumped over it; two: they went back over it.
    auto holds = [&](std::size_t k) {
        const std::int64_t instant = localSeconds - periods[k].UtcOffsetSeconds;
        const bool afterStart = k == 0 || instant >= periods[k].StartUtc;
        const bool beforeEnd = k + 1 == periods.size() || instant < periods[k + 1].StartUtc;
        return afterStart && beforeEnd;
    };
    std::vector<std::size_t> holding;
    for (std::size_t k = 0; k < periods.size(); ++k)
        if (holds(k))
            holding.push_back(k);

    LocalClock clock;
    if (holding.size() == 1) {
        clock.Before = clock.After = periods[holding.front()];
        return clock;
    }
    if (holding.size() >= 2) {
        clock.Shown = LocalClock::Kind::Repeated;
        clock.Before = periods[holding[0]];
        clock.After = periods[holding[1]];
        clock.ChangeUtc = clock.After.StartUtc;
        return clock;
    }
    // Skipped: the last period whose end the local time lies beyond, read with its own offset.
    std::size_t before = 0;
    for (std::size_t k = 0; k + 1 < periods.size(); ++k)
        if (localSeconds - periods[k].UtcOffsetSeconds >= periods[k + 1].StartUtc)
            before = k;
    before = std::min(before, periods.size() - 1);
    const std::size_t after = std::min(before + 1, periods.size() - 1);
    clock.Shown = before == after ? LocalClock::Kind::Single : LocalClock::Kind::Skipped;
    clock.Before = periods[before];
    clock.After = periods[after];
    clock.ChangeUtc = clock.Shown == LocalClock::Kind::Skipped ? clock.After.StartUtc : 0;
    return clock;
}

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
