#pragma once
// The printable list of a timeline's events (New and Full Moons, eclipses, ingresses, transits, progressions):
// what the timeline window copies, saves and prints and `sabian events --output` writes. Pure C++, UTF-8.
#include "astrology/logic/BirthClock.h"
#include "printout/ReadingDocument.h"
#include "timeline/Timeline.h"

#include <string>
#include <vector>

// What the list was made for: "Sky Calendar" or "Timeline", the facts above it (name, period, clock), the
// events in time order and the clock their times are shown on (universal time without one).
struct EventsRecord {
    std::string Kind;
    std::vector<DocumentFact> Facts;
    const std::vector<TimelineEvent>* Events = nullptr;
    const BirthClock* Clock = nullptr;
};

// An event's moment as the list shows it: "2024-04-08 14:20 EDT" on the clock, "2024-04-08 18:20 UTC" without.
std::string eventTimeText(double julianDayUT, const BirthClock* clock);

// The document: the facts, then one section per event (its time and summary as the heading, its symbol, the
// reading's Focus, below).
ReadingDocument eventsReadingDocument(const EventsRecord& record, const ReadingDate& date);
