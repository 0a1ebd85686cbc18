#pragma once
// What an event says beside its moment and summary (CalendarFile.h): the text of its symbol for a calendar's
// description, and its moment on a clock (a birthplace's, or universal time). Pure C++, UTF-8.
#include "astrology/logic/BirthClock.h"
#include "timeline/Timeline.h"

#include <string>

// The event's symbol (the reading's Focus, as its summary names it): its label and number, its text and its
// interpretation, as paragraphs separated by a blank line.
std::string eventDescription(const TimelineEvent& event);

// A universal moment as `clock` showed it, to the second, with its offset: "2024-04-08T14:20:46-04:00".
std::string eventLocalTime(const BirthClock& clock, double julianDayUT);

// The same moment's clock period (offset, abbreviation) on `clock`.
ClockPeriod eventClockPeriod(const BirthClock& clock, double julianDayUT);

// A Julian Day of universal time as seconds since 1970-01-01 00:00 UT, rounded to the nearest second.
std::int64_t eventUtcSeconds(double julianDayUT);
