/*
 * Answers what a clock showed at a universal instant and which instant a local time names, for a
 * clock that follows a zone's history or keeps one offset. Each question fetches the periods
 * around the asked moment afresh, puts the birthplace's own mean time in place of the zone's, and
 * then picks or searches among them. Where there is no history, or it gives no periods, the answer
 * comes from one endless period at the stored offset. The two functions at the end turn an offset
 * or a period into display text.
 */
#include "astrology/logic/BirthClock.h"

#include "astrology/logic/PlaceZone.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

BirthClock::BirthClock(int utcOffsetSeconds) : m_offsetSeconds(utcOffsetSeconds) {}

BirthClock::BirthClock(const ClockHistory& history, std::string zone, double longitude, int fallbackOffsetSeconds)
    : m_history(&history), m_zone(std::move(zone)), m_longitude(longitude), m_offsetSeconds(fallbackOffsetSeconds) {}

// StartUtc is the smallest 64-bit value, so this period precedes every instant; adding a negative
// offset to it would overflow, and callers must treat the first period's start as open.
ClockPeriod BirthClock::fixedPeriod() const {
    ClockPeriod period;
    period.StartUtc = std::numeric_limits<std::int64_t>::min();
    period.UtcOffsetSeconds = period.StandardOffsetSeconds = m_offsetSeconds;
    return period;
}

namespace {
// The periods of a birthplace's zone that can touch `seconds` (read as a local time, or as a universal instant:
// both lie within the two days the history searches), with its own local mean time in place of the zone's.
std::optional<std::vector<ClockPeriod>> birthplacePeriods(const ClockHistory& history, const std::string& zone,
                                                          double longitude, std::int64_t seconds) {
    std::optional<std::vector<ClockPeriod>> periods = history.periodsAround(zone, seconds);
    if (!periods || periods->empty())
        return std::nullopt;
    // Changes the offset of mean time periods and leaves their start instants as the zone has
    // them. Legal standard and daylight times do not depend on the longitude and stay untouched.
    for (ClockPeriod& period : *periods)
        if (period.Abbreviation == LocalMeanTime && !period.IsDaylightTime)
            period.UtcOffsetSeconds = period.StandardOffsetSeconds = meanTimeOffset(longitude);
    return periods;
}
}  // namespace

ClockPeriod BirthClock::periodAt(std::int64_t utcSeconds) const {
    if (!m_history)
        return fixedPeriod();
    const auto periods = birthplacePeriods(*m_history, m_zone, m_longitude, utcSeconds);
    if (!periods)
        return fixedPeriod();
    // The first period reaches back without limit; the last one begun at or before the instant is in force.
    std::size_t k = 0;
    // A period includes its own start: with later periods starting at 100 and 200, the instant 100
    // gives k = 1 and 99 gives k = 0.
    while (k + 1 < periods->size() && (*periods)[k + 1].StartUtc <= utcSeconds)
        ++k;
    return (*periods)[k];
}

LocalClock BirthClock::localClock(std::int64_t localSeconds) const {
    std::optional<std::vector<ClockPeriod>> periods;
    if (m_history)
        periods = birthplacePeriods(*m_history, m_zone, m_longitude, localSeconds);
    // The search below needs at least one period, so an unknown zone is replaced by the fixed one
    // here.
    if (!periods)
        periods = std::vector<ClockPeriod>{fixedPeriod()};
    return localClockInPeriods(*periods, localSeconds);
}

std::vector<ClockPeriod> BirthClock::periodsNear(std::int64_t seconds) const {
    if (m_history)
        if (auto periods = birthplacePeriods(*m_history, m_zone, m_longitude, seconds))
            return *periods;
    return {fixedPeriod()};
}

// Clock time minus offset is universal time: 12:00 read at -18000 seconds is 17:00 UT.
std::int64_t BirthClock::birthInstant(std::int64_t localSeconds) const {
    return localSeconds - clockUsed(localClock(localSeconds)).UtcOffsetSeconds;
}

std::string isoOffset(int utcOffsetSeconds) {
    // The sign is printed from the offset itself, because the hours alone would lose it: -1800 has
    // 0 hours and must still give "-00:30".
    const int magnitude = std::abs(utcOffsetSeconds);
    char buffer[16];
    if (magnitude % 60 != 0)
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                      magnitude / 60 % 60);
    return buffer;
}

std::string clockLabel(const ClockPeriod& period) {
    const std::string& abbreviation = period.Abbreviation;
    // One character that is not a letter is enough to reject the abbreviation: "+0545" with an
    // offset of 20700 is labelled "UTC+5:45".
    bool word = !abbreviation.empty();
    for (const char c : abbreviation)
        word = word && std::isalpha(static_cast<unsigned char>(c));
    return word ? abbreviation : utcOffsetText(period.UtcOffsetSeconds);
}
