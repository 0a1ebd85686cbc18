#include "astrology/logic/PlaceZone.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};

// A row's offset east of Greenwich in seconds: its correction with the sign reversed.
int rowOffsetSeconds(const TimeZoneRow& row) {
    return -(row.Offset.Hours * 3600 + row.Offset.Minutes * 60);
}

// The abbreviation of a list text, its second comma-separated field: "Central European Time,CET,+1.0" gives CET.
std::string_view rowAbbreviation(std::string_view text) {
    const std::size_t first = text.find(',');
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
    for (const std::string_view word : {"Daylight", "Summer", "War"})
        if (text.find(word) != std::string_view::npos)
            return false;
    return true;
}

// The row for a standard offset: among the rows nearest to it (on a tie between two offsets, the one nearer
// Greenwich), the one carrying the clock's own abbreviation, else the first named for a standard time, else
// the first.
int rowFor(int standardSeconds, std::string_view abbreviation, int& distance) {
    distance = -1;
    int nearestOffset = 0;
    for (const TimeZoneRow& row : TimeZoneTable) {
        const int offset = rowOffsetSeconds(row);
        const int d = std::abs(offset - standardSeconds);
        if (distance < 0 || d < distance || (d == distance && std::abs(offset) < std::abs(nearestOffset))) {
            distance = d;
            nearestOffset = offset;
        }
    }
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
    return std::to_string(t.Day) + " " + MonthNames[std::size_t(t.Month - 1) % 12] + " " + std::to_string(t.Year);
}

std::string timeText(const LocalDateTime& t) {
    return twoDigits(t.Hour) + ":" + twoDigits(t.Minute);
}

bool sameDate(const LocalDateTime& a, const LocalDateTime& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// The universal time of a local time read with an offset, with its date when that differs from the local one.
std::string universalText(const LocalDateTime& local, int offsetSeconds) {
    const LocalDateTime ut = DateTimeAfter1970(SecondsSince1970(local) - offsetSeconds);
    std::string text = timeText(ut) + " universal time";
    if (!sameDate(ut, local))
        text += " on " + dateText(ut);
    return text;
}

// A length of time as the messages write it: "1:00", "0:30", "0:19:32".
std::string durationText(int seconds) {
    seconds = std::abs(seconds);
    char buffer[32];
    if (seconds % 60 != 0)
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 3600, seconds / 60 % 60);
    return buffer;
}

int roundedMinutes(int seconds) {
    return int(std::lround(seconds / 60.0));
}
}  // namespace

ZoneSetting Zone_Setting(const ClockPeriod& clock) {
    ZoneSetting setting;
    setting.IsDST = clock.IsDaylightTime;
    const int standard = clock.IsDaylightTime ? clock.StandardOffsetSeconds : clock.UtcOffsetSeconds;
    int distance = 0;
    setting.Row = rowFor(standard, clock.IsDaylightTime ? std::string_view() : clock.Abbreviation, distance);
    // The tick stands for exactly one hour ahead of the row.
    const bool tickFits = !clock.IsDaylightTime || clock.UtcOffsetSeconds - standard == 3600;
    setting.IsExact = distance == 0 && tickFits;
    setting.UtcOffsetMinutes = roundedMinutes(clock.UtcOffsetSeconds);
    return setting;
}

ReadingZone Reading_Zone(const ZoneSetting& setting) {
    if (setting.IsExact)
        return {TimeZoneTable[std::size_t(setting.Row)].Offset, setting.IsDST};
    return {Zone_Correction(setting.UtcOffsetMinutes), false};
}

ZoneOffset Zone_Correction(int utcOffsetMinutes) {
    const int correction = -utcOffsetMinutes;
    return {std::int16_t(correction / 60), std::int16_t(correction % 60)};
}

std::string Utc_Offset_Text(int seconds) {
    return std::string("UTC") + (seconds < 0 ? "-" : "+") + durationText(seconds);
}

std::string True_Offset_Message(std::string_view place, const LocalDateTime& local, const ClockPeriod& clock) {
    const int total = clock.UtcOffsetSeconds;
    const int standard = clock.IsDaylightTime ? clock.StandardOffsetSeconds : total;
    const bool oddStandard = standard % 1800 != 0;
    std::string why;
    if (!clock.IsDaylightTime) {
        if (clock.Abbreviation == "LMT")
            why = "the local mean time of the place, kept before it took a standard time";
        else if (oddStandard)
            why = "a standard time that is not a whole or half hour from Greenwich";
        else
            why = "a standard time that the zone list does not have";
    } else {
        const int ahead = total - standard;
        if (ahead == 7200)
            why = "double summer time, two hours ahead of standard time (" + Utc_Offset_Text(standard) + ")";
        else if (ahead != 3600)
            why = "summer time " + durationText(ahead) + " ahead of standard time (" + Utc_Offset_Text(standard) + ")";
        else if (oddStandard)
            why = "summer time one hour ahead of a standard time of " + Utc_Offset_Text(standard)
                  + ", which is not a whole or half hour from Greenwich";
        else
            why = "summer time one hour ahead of a standard time (" + Utc_Offset_Text(standard)
                  + ") that the zone list does not have";
    }
    return "On " + dateText(local) + " at " + timeText(local) + " the clocks of " + std::string(place) + " showed "
           + Utc_Offset_Text(total) + ": " + why
           + ". No row of the zone list, with or without the Daylight Saving Time tick, gives that offset, so the "
             "reading uses "
           + Utc_Offset_Text(roundedMinutes(total) * 60) + " and the list shows the nearest row.";
}

std::string Clock_Change_Message(std::string_view place, const LocalDateTime& local, const LocalClock& clock) {
    if (clock.Shown == LocalClock::Kind::Single)
        return {};
    const LocalDateTime changeBefore = DateTimeAfter1970(clock.ChangeUtc + clock.Before.UtcOffsetSeconds);
    const LocalDateTime changeAfter = DateTimeAfter1970(clock.ChangeUtc + clock.After.UtcOffsetSeconds);
    const std::string before = Utc_Offset_Text(clock.Before.UtcOffsetSeconds);
    const std::string after = Utc_Offset_Text(clock.After.UtcOffsetSeconds);
    const std::string beforeUt = universalText(local, clock.Before.UtcOffsetSeconds);
    const std::string afterUt = universalText(local, clock.After.UtcOffsetSeconds);
    const std::string opening = "On " + dateText(local) + " the clocks of " + std::string(place);
    if (clock.Shown == LocalClock::Kind::Skipped) {
        return opening + " went forward from " + timeText(changeBefore) + " to " + timeText(changeAfter) + ", so "
               + timeText(local) + " was never shown there. Read as " + before + ", the time before the change, it is "
               + beforeUt + "; read as " + after + ", the time after it, " + afterUt + ". The reading uses " + before
               + " (" + beforeUt + ").";
    }
    return opening + " went back from " + timeText(changeBefore) + " to " + timeText(changeAfter) + ", so "
           + timeText(local) + " was shown twice there: first at " + before + " (" + beforeUt + "), then at " + after
           + " (" + afterUt + "). The reading uses the first, " + before + " (" + beforeUt + ").";
}
