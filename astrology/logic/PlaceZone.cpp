/*
 * Finds the clock a birthplace kept at a local time, matches it to a row of the zone list with or
 * without the daylight-saving tick, and words a message where that needs explaining.
 * birthplaceClock gives the periods and the kind of time, zoneSetting turns the period used into a
 * row and a tick, and readingZone turns those into the correction the reading applies.
 * placeClockMessage returns text when the time was skipped or repeated or when no row fits
 * exactly. The texts are built from the same clock and setting functions, so they agree with what
 * the reading uses.
 */
#include "astrology/logic/PlaceZone.h"

#include "astrology/logic/PlaceCoordinates.h"
#include "common/MonthNames.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// A row's offset east of Greenwich in seconds: its correction with the sign reversed.
int rowOffsetSeconds(const TimeZoneRow& row) {
    return -(row.Offset.Hours * 3600 + row.Offset.Minutes * 60);
}

// The abbreviation of a list text, its second comma-separated field: "Central European Time,CET,+1.0" gives CET.
std::string_view rowAbbreviation(std::string_view text) {
    const std::size_t first = text.find(',');
    // Without a first comma, first + 1 wraps round to 0; the test below catches that case too.
    const std::size_t second = text.find(',', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
        return {};
    std::string_view field = text.substr(first + 1, second - first - 1);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}

// Rows named for a standard time, not for a summer, daylight or war time.
bool namesStandardTime(std::string_view text) {
    // The words are matched anywhere in the text and with these capitals.
    for (const std::string_view word : {"Daylight", "Summer", "War"})
        if (text.find(word) != std::string_view::npos)
            return false;
    return true;
}

// The row for a standard offset: among the rows nearest to it (on a tie between two offsets, the one nearer
// Greenwich), the one carrying the clock's own abbreviation, else the first named for a standard time, else
// the first.
int rowFor(int standardSeconds, std::string_view abbreviation, int& distance) {
    // -1 means that no row has been measured yet, so the first row is taken whatever its distance.
    // The caller reads a final 0 as an exact match.
    distance = -1;
    int nearestOffset = 0;
    for (const TimeZoneRow& row : TimeZoneTable) {
        const int offset = rowOffsetSeconds(row);
        const int d = std::abs(offset - standardSeconds);
        // If the nearest rows lay at 3600 and 7200, a standard offset of 5400 would be 1800 from
        // both and take 3600.
        if (distance < 0 || d < distance || (d == distance && std::abs(offset) < std::abs(nearestOffset))) {
            distance = d;
            nearestOffset = offset;
        }
    }
    // A second pass is needed because the nearest offset is known only after the whole table has
    // been seen. The tests for a negative index keep the first row of each sort.
    int firstRow = -1, standardRow = -1, abbreviationRow = -1;
    for (std::size_t r = 0; r < TimeZoneTable.size(); ++r) {
        const TimeZoneRow& row = TimeZoneTable[r];
        if (rowOffsetSeconds(row) != nearestOffset)
            continue;
        if (firstRow < 0)
            firstRow = int(r);
        if (standardRow < 0 && namesStandardTime(row.ListText))
            standardRow = int(r);
        if (abbreviationRow < 0 && !abbreviation.empty() && rowAbbreviation(row.ListText) == abbreviation)
            abbreviationRow = int(r);
    }
    if (abbreviationRow >= 0)
        return abbreviationRow;
    return standardRow >= 0 ? standardRow : firstRow;
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string dateText(const LocalDateTime& t) {
    // Months count from 1 and the names from 0; the remainder keeps the index below 12.
    return std::to_string(t.Day) + " " + MonthNames[std::size_t(t.Month - 1) % 12] + " " + std::to_string(t.Year);
}

// "14:30", and "00:44:30" where there are seconds.
std::string timeText(const LocalDateTime& t) {
    char buffer[32];
    if (t.Second != 0)
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", t.Hour, t.Minute);
    return buffer;
}

bool sameDate(const LocalDateTime& a, const LocalDateTime& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// A time, with its date when that differs from the date of `local`.
std::string momentText(const LocalDateTime& t, const LocalDateTime& local) {
    return sameDate(t, local) ? timeText(t) : timeText(t) + " on " + dateText(t);
}

// The universal time of a local time read with an offset, with its date when that differs from the local one.
std::string universalText(const LocalDateTime& local, int offsetSeconds) {
    // 00:30 on 5 May at +7200 seconds gives "22:30 universal time on 4 May".
    const LocalDateTime ut = DateTimeAfter1970(SecondsSince1970(local) - offsetSeconds);
    std::string text = timeText(ut) + " universal time";
    if (!sameDate(ut, local))
        text += " on " + dateText(ut);
    return text;
}

// A length of time as the messages write it: "1:00", "0:30", "0:19:32".
std::string durationText(int seconds) {
    // The sign is dropped here, so a caller that needs one must write it. 1172 seconds give
    // "0:19:32".
    seconds = std::abs(seconds);
    char buffer[32];
    if (seconds % 60 != 0)
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 3600, seconds / 60 % 60);
    return buffer;
}

// A length of time in words: "one hour", "28 seconds", "44 minutes 30 seconds", "a whole day".
std::string lengthWords(int seconds) {
    seconds = std::abs(seconds);
    // Tested before the split into units, or a jump of 86400 seconds would read as 24 hours.
    if (seconds % 86400 == 0)
        return seconds == 86400 ? "a whole day" : std::to_string(seconds / 86400) + " whole days";
    std::vector<std::string> parts;
    // Units with a count of 0 are left out, and "one" is written only at the start: 3660 seconds
    // give "one hour 1 minute".
    const auto add = [&parts](int count, const char* unit) {
        if (count > 0)
            parts.push_back(count == 1 && parts.empty() ? std::string("one ") + unit
                                                        : std::to_string(count) + " " + unit + (count == 1 ? "" : "s"));
    };
    add(seconds / 3600, "hour");
    add(seconds / 60 % 60, "minute");
    add(seconds % 60, "second");
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// "UTC+2:00 (summer time)", "UTC+1:00".
std::string offsetAndKind(const ClockPeriod& clock) {
    const std::string kind = clockKind(clock);
    return utcOffsetText(clock.UtcOffsetSeconds) + (kind.empty() ? "" : " (" + kind + ")");
}

// The zone's main city, as the zone is named: "Asia/Kathmandu" gives Kathmandu, "America/Port_of_Spain" Port of
// Spain.
std::string mainCity(std::string_view zone) {
    // For a name without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is
    // taken.
    std::string city(zone.substr(zone.rfind('/') + 1));
    for (char& c : city)
        if (c == '_')
            c = ' ';
    return city;
}

std::string longitudeText(double longitude) {
    // A place slightly west of Greenwich that rounds to 0 minutes is written with E, since the
    // rounding drops the sign at zero.
    const DegreesMinutes dm = toDegreesMinutes(longitude, 179);
    return std::to_string(dm.Degrees) + "\u00b0" + twoDigits(dm.Minutes) + "\u2032 " + (dm.Negative ? "W" : "E");
}

// Why no row of the zone list, with or without the tick, gives the clock: what kind of clock it was.
std::string whyNoRow(const ClockPeriod& clock, const ClockPlace& place, const BirthplaceClock& birthplace) {
    // Meant for a clock whose setting is not exact. The branches go from the particular to the
    // general, and the last one relies on the earlier ones having ruled out their cases.
    const int total = clock.UtcOffsetSeconds;
    const int standard = clock.IsDaylightTime ? clock.StandardOffsetSeconds : total;
    // 1800 seconds are half an hour: a standard offset of 20700 leaves 900 and counts as odd.
    const bool oddStandard = standard % 1800 != 0;
    if (!clock.IsDaylightTime) {
        if (clock.Abbreviation == LocalMeanTime) {
            std::string why = "the local mean time of " + std::string(place.Name) + " at its own longitude, "
                              + longitudeText(place.Longitude)
                              + " (4 minutes of time a degree), kept before a standard time was adopted";
            // The main city's mean time is mentioned only where it differs from the birthplace's,
            // as otherwise there is nothing to contrast.
            if (birthplace.ZoneMeanTimeSeconds != total)
                why += ", rather than that of " + mainCity(place.Zone) + ", the main city of its zone ("
                       + utcOffsetText(birthplace.ZoneMeanTimeSeconds) + ")";
            return why;
        }
        if (oddStandard)
            return "a standard time that is not a whole or half hour from Greenwich";
        return "a standard time that the zone list does not have";
    }
    // An advance other than 3600 seconds is enough to explain the misfit, because the tick adds
    // exactly one hour. Past the next two tests the advance is 3600, so the cause must lie in the
    // standard offset.
    const int ahead = total - standard;
    if (ahead == 7200)
        return "double summer time, two hours ahead of standard time (" + utcOffsetText(standard) + ")";
    if (ahead != 3600)
        return "summer time " + durationText(ahead) + " ahead of standard time (" + utcOffsetText(standard) + ")";
    if (oddStandard)
        return "summer time one hour ahead of a standard time of " + utcOffsetText(standard)
               + ", which is not a whole or half hour from Greenwich";
    return "summer time one hour ahead of a standard time (" + utcOffsetText(standard)
           + ") that the zone list does not have";
}

// What opens a saved birth where the user can change its clock.
constexpr const char* OpenSavedBirth =
    "To read it otherwise, open it in the birth-data window (File > Open Birth "
    "Data) and ";

std::string overrideAdvice(ClockAdvice advice) {
    // The command line leaves the switch for the return below it, which also gives the function a
    // result on its remaining path.
    switch (advice) {
    case ClockAdvice::Window: return "Choose the zone yourself to override.";
    case ClockAdvice::SavedBirth: return std::string(OpenSavedBirth) + "choose the zone yourself.";
    case ClockAdvice::CommandLine: break;
    }
    return "To read it otherwise, give --zone (and --dst) with the coordinates instead of --place.";
}

// What the user can do to read a skipped or repeated time with the clock after the change: in the window,
// the tick alone where it makes the difference, else choosing the zone.
std::string changeAdvice(const LocalClock& clock, ClockAdvice advice) {
    const ZoneSetting used = zoneSetting(clock.Before);
    const ZoneSetting other = zoneSetting(clock.After);
    // The tick alone reaches the other clock only if both clocks fit the list exactly, share a row
    // and differ in the tick. In other cases the user has to choose the zone.
    if (advice != ClockAdvice::CommandLine && used.IsExact && other.IsExact && used.Row == other.Row
        && used.IsDST != other.IsDST) {
        // The sentence starts with a small letter because it may follow "and " in the saved-birth
        // text; for the window its first letter is raised below.
        const std::string kind = clockKind(clock.After);
        const std::string tick = other.IsDST ? "tick Daylight Saving Time to read it as "
                                                   + (kind.empty() ? "summer time" : kind) + " instead."
                                             : "untick Daylight Saving Time to read it as standard time instead.";
        if (advice == ClockAdvice::SavedBirth)
            return OpenSavedBirth + tick;
        return char(tick[0] - 'a' + 'A') + tick.substr(1);
    }
    return overrideAdvice(advice);
}

// Expects a skipped or repeated time: the kinds other than Skipped are worded as shown twice. The
// text names the change, gives both readings, explains a clock that no row fits, and ends with the
// advice.
std::string clockChangeMessage(const ClockPlace& place, const LocalDateTime& local, const BirthplaceClock& birthplace,
                               ClockAdvice advice) {
    const LocalClock& clock = birthplace.Clock;
    // The one instant of the change is read with both offsets. A change at 01:00 UT from 3600 to
    // 7200 seconds takes the clock from 02:00 to 03:00, a jump of 3600.
    const LocalDateTime changeBefore = DateTimeAfter1970(clock.ChangeUtc + clock.Before.UtcOffsetSeconds);
    const LocalDateTime changeAfter = DateTimeAfter1970(clock.ChangeUtc + clock.After.UtcOffsetSeconds);
    const int jump = clock.After.UtcOffsetSeconds - clock.Before.UtcOffsetSeconds;
    const std::string beforeUt = universalText(local, clock.Before.UtcOffsetSeconds);
    const std::string afterUt = universalText(local, clock.After.UtcOffsetSeconds);
    const std::string name(place.Name);
    std::string text;
    if (clock.Shown == LocalClock::Kind::Skipped) {
        // Whole dates are missing only if the jump is a multiple of a day and also starts at
        // midnight; a day's jump from another hour would cut two dates.
        const bool wholeDays = jump % 86400 == 0 && changeBefore.Hour == 0 && changeBefore.Minute == 0
                               && changeBefore.Second == 0;
        if (wholeDays) {
            // The clocks jumped from one midnight to a later one: the days between never came.
            const LocalDateTime lastSkipped = DateTimeAfter1970(SecondsSince1970(changeAfter) - 86400);
            // A jump from midnight of the 30th to midnight of the 31st skips the 30th alone. With
            // a jump of two days, the last skipped date is the day before the clock resumed.
            const std::string days = jump == 86400
                                         ? dateText(changeBefore)
                                         : "the days from " + dateText(changeBefore) + " to " + dateText(lastSkipped);
            text = "The clocks of " + name + " skipped " + days + ": they went forward " + lengthWords(jump)
                   + ", from the start of " + dateText(changeBefore) + " to the start of " + dateText(changeAfter)
                   + ", so " + dateText(local) + " at " + timeText(local) + " was never shown there.";
        } else {
            // When the clock resumed less than a minute after the entered time, part of that
            // minute was shown. For an entered 00:44 and a clock resuming at 00:44:28, the text
            // says that the first 28 seconds of 00:44 were never shown.
            const std::int64_t shownAfter = SecondsSince1970(changeAfter) - SecondsSince1970(local);
            const std::string never = shownAfter < 60 ? "the first " + lengthWords(int(shownAfter)) + " of "
                                                            + timeText(local) + (shownAfter == 1 ? " was" : " were")
                                                      : timeText(local) + " was";
            text = "On " + dateText(local) + " the clocks of " + name + " went forward " + lengthWords(jump) + ", from "
                   + momentText(changeBefore, local) + " to " + momentText(changeAfter, local) + ", so " + never
                   + " never shown there.";
        }
        text += " Read with the clock before the change, " + offsetAndKind(clock.Before) + ", it is " + beforeUt
                + "; read with the clock after it, " + offsetAndKind(clock.After) + ", " + afterUt
                + ". The reading uses the clock before the change.";
    } else {
        // Before is named first because its showing of the time came first.
        text = "On " + dateText(local) + " the clocks of " + name + " went back " + lengthWords(jump) + ", from "
               + momentText(changeBefore, local) + " to " + momentText(changeAfter, local) + ", so " + timeText(local)
               + " was shown twice there: first with " + offsetAndKind(clock.Before) + ", at " + beforeUt
               + ", then with " + offsetAndKind(clock.After) + ", at " + afterUt + ". The reading uses the first.";
    }
    const ClockPeriod& used = clockUsed(clock);
    // The clock used for a skipped or repeated time may itself fit no row, so the explanation is
    // added here and placeClockMessage need not go on after this message.
    if (!zoneSetting(used).IsExact) {
        text += " That clock was " + whyNoRow(used, place, birthplace) + ": no row of the zone list gives it, with "
                "or without the Daylight Saving Time tick";
        // The nearest row is mentioned for the window alone, where the list is in view.
        text += advice == ClockAdvice::Window ? ", so the list shows the nearest row." : ".";
    }
    return text + " " + changeAdvice(clock, advice);
}
}  // namespace

ZoneSetting zoneSetting(const ClockPeriod& clock) {
    ZoneSetting setting;
    setting.IsDST = clock.IsDaylightTime;
    // In daylight time the row must match the standard offset, as the tick supplies the extra
    // hour. A clock at -14400 with a standard offset of -18000 looks for the row at -18000.
    const int standard = clock.IsDaylightTime ? clock.StandardOffsetSeconds : clock.UtcOffsetSeconds;
    int distance = 0;
    // A daylight abbreviation names the summer clock and would pull the choice towards a summer
    // row, so none is passed then and a row named for standard time is preferred.
    setting.Row = rowFor(standard, clock.IsDaylightTime ? std::string_view() : clock.Abbreviation, distance);
    // The tick stands for exactly one hour ahead of the row.
    const bool tickFits = !clock.IsDaylightTime || clock.UtcOffsetSeconds - standard == 3600;
    // Both the row and the tick have to fit: double summer time over a listed standard offset has
    // a distance of 0 and is still not exact.
    setting.IsExact = distance == 0 && tickFits;
    setting.UtcOffsetSeconds = clock.UtcOffsetSeconds;
    return setting;
}

// An inexact setting ignores the row and the tick and uses the full offset. That offset already
// contains the summer time, so the tick is returned as false to keep it from counting twice.
ReadingZone readingZone(const ZoneSetting& setting) {
    if (setting.IsExact)
        return {TimeZoneTable[std::size_t(setting.Row)].Offset, setting.IsDST};
    return {zoneCorrection(setting.UtcOffsetSeconds), false};
}

int meanTimeOffset(double longitude) {
    // The Earth turns 360 degrees in 86400 seconds, which makes 240 seconds a degree. Longitude
    // -74.006 gives -17761.44, rounded to -17761.
    return int(std::lround(longitude * 240.0));
}

std::optional<BirthplaceClock> birthplaceClock(const ClockHistory& history, std::string_view zone, double longitude,
                                               const LocalDateTime& local) {
    const std::int64_t localSeconds = SecondsSince1970(local);
    // The periods must be a copy that can be changed, as the loop below writes the birthplace's
    // mean time into them before the local time is looked up.
    std::optional<std::vector<ClockPeriod>> periods = history.periodsAround(zone, localSeconds);
    if (!periods || periods->empty())
        return std::nullopt;
    BirthplaceClock clock;
    for (ClockPeriod& period : *periods) {
        if (period.Abbreviation != LocalMeanTime || period.IsDaylightTime)
            continue;
        // The zone's own mean time has to be saved before the next line overwrites it; whyNoRow
        // compares the two. It keeps its default value when no mean time period is near.
        clock.ZoneMeanTimeSeconds = period.UtcOffsetSeconds;
        period.UtcOffsetSeconds = period.StandardOffsetSeconds = meanTimeOffset(longitude);
    }
    // Comes after the loop because the mean time decides which local times were skipped or shown
    // twice when it ended.
    clock.Clock = localClockInPeriods(*periods, localSeconds);
    return clock;
}

ZoneOffset zoneCorrection(int utcOffsetSeconds) {
    const int correction = -utcOffsetSeconds;
    // Division truncates towards zero, so the three parts share one sign and add up to the
    // correction. An offset of 561 seconds gives 0, -9 and -21.
    return {std::int16_t(correction / 3600), std::int16_t(correction / 60 % 60), std::int16_t(correction % 60)};
}

std::string utcOffsetText(int seconds) {
    // The sign is taken from the seconds, since durationText drops it: -1800 gives "UTC-0:30".
    return std::string("UTC") + (seconds < 0 ? "-" : "+") + durationText(seconds);
}

std::string clockKind(const ClockPeriod& clock) {
    // Ordinary standard time has no word of its own, and offsetAndKind then leaves out the
    // brackets.
    if (!clock.IsDaylightTime)
        return clock.Abbreviation == LocalMeanTime ? "local mean time" : "";
    const std::string_view abbreviation = clock.Abbreviation;
    // The United States' and Canada's year-round summer time of 1942-1945 was called war time ("EWT"), and
    // peace time ("EPT") from the end of the war to the end of September 1945.
    const bool endsWith = abbreviation.size() >= 3;
    // The abbreviation is tested before the size of the advance, so a war or peace time keeps its
    // name however far ahead it was.
    if (endsWith && abbreviation.substr(abbreviation.size() - 2) == "WT")
        return "war time";
    if (endsWith && abbreviation.substr(abbreviation.size() - 2) == "PT")
        return "peace time";
    if (clock.UtcOffsetSeconds - clock.StandardOffsetSeconds == 7200)
        return "double summer time";
    return "summer time";
}

// An empty result means there is nothing to tell: the time was shown once, and a row with its tick
// gives the clock exactly.
std::string placeClockMessage(const ClockPlace& place, const LocalDateTime& local, const BirthplaceClock& clock,
                              ClockAdvice advice) {
    // A skipped or repeated time comes first because its message also covers a clock that no row
    // fits; in the other order the change would go unmentioned.
    if (clock.Clock.Shown != LocalClock::Kind::Single)
        return clockChangeMessage(place, local, clock, advice);
    const ClockPeriod& used = clockUsed(clock.Clock);
    if (zoneSetting(used).IsExact)
        return {};
    std::string text = "On " + dateText(local) + " at " + timeText(local) + " the clocks of " + std::string(place.Name)
                       + " showed " + utcOffsetText(used.UtcOffsetSeconds) + ": " + whyNoRow(used, place, clock)
                       + ". No row of the zone list gives that offset, with or without the Daylight Saving Time "
                         "tick, so the reading uses it to the second";
    text += advice == ClockAdvice::Window ? " and the list shows the nearest row." : ".";
    return text + " " + overrideAdvice(advice);
}
