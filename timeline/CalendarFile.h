#pragma once
// The events of a timeline as an iCalendar file (RFC 5545), for any calendar program. Pure C++.
//
// Each event is one VEVENT with DTSTART in UTC, a SUMMARY naming the event and its symbol, a DESCRIPTION the
// caller supplies (the symbol's text and interpretation), and a UID made from the event itself, so that a
// calendar importing a newer file over an older one updates its events instead of adding them twice. DTSTAMP is
// given by the caller, so that the same events always give the same file. Lines end in CRLF and are folded at
// 75 octets, never inside a UTF-8 sequence; text values escape backslash, semicolon, comma and line breaks.
#include "ephemeris/BirthMoment.h"  // CivilDateTime
#include "timeline/Timeline.h"

#include <string>
#include <string_view>
#include <vector>

// The longest content line, in octets without its CRLF; longer ones are folded (RFC 5545, 3.1).
inline constexpr std::size_t CalendarLineOctets = 75;

// One VEVENT.
struct CalendarEntry {
    std::string Uid;
    double JulianDayUT = 0.0;  // DTSTART, written in UTC to the second
    std::string Summary;       // plain text, UTF-8
    std::string Description;   // plain text, UTF-8; line breaks kept
};

// A text value escaped (RFC 5545, 3.3.11): \ ; , as \\ \; \, and each line break (CRLF, LF or CR) as \n.
std::string calendarEscaped(std::string_view text);

// A content line folded: CRLF and a space before each further 74 octets after the first 75, never splitting a
// UTF-8 sequence; ends in CRLF.
std::string calendarFolded(std::string_view line);

// The UID of an event: its kind, point, natal point (transits), degree entered and moment to the minute, for
// example "20230420T0417-solar_eclipse-sun-29@quillon-sabian-timeline".
std::string eventUid(const TimelineEvent& event);

// The summary of an event, naming it and its symbol (the reading's Focus), for example
// "New Moon: 9° Aquarius, symbol 309", "Ingress: Mars enters 15° Leo, symbol 135, retrograde",
// "Transit: Saturn to natal Sun, 9° Aquarius, symbol 309", "Total Solar Eclipse: 29° Aries, symbol 29",
// "Progressed Moon: 5° Cancer, symbol 95".
std::string eventSummary(const TimelineEvent& event);

// The entry of an event with the caller's description.
CalendarEntry calendarEntry(const TimelineEvent& event, std::string description);

// The whole file: VCALENDAR with one VEVENT per entry in the order given, every DTSTAMP `stamp` (UTC).
std::string calendarFile(const std::vector<CalendarEntry>& entries, const CivilDateTime& stamp);
