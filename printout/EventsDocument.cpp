/*
 * Casts a timeline's events into the document shape the readings use, so that code written for
 * readings can output the list too. The record lends its events and clock by pointer; the finished
 * document holds its own texts.
 */
#include "printout/EventsDocument.h"

#include "catalogue/SabianCatalogue.h"
#include "timeline/CalendarFile.h"
#include "timeline/EventText.h"

#include <cstdio>

std::string eventTimeText(double julianDayUT, const BirthClock* clock) {
    // The clock is asked by universal time, so an hour repeated when clocks go back is not
    // ambiguous. For example, 18:20 UTC with an offset of -14400 seconds shows as 14:20.
    const std::int64_t utc = eventUtcSeconds(julianDayUT);
    const ClockPeriod period = clock ? clock->periodAt(utc) : ClockPeriod{};
    const CivilDateTime t = DateTimeAfter1970(utc + period.UtcOffsetSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d ", t.Year, t.Month, t.Day, t.Hour, t.Minute);
    return text + (clock ? clockLabel(period) : std::string("UTC"));
}

ReadingDocument eventsReadingDocument(const EventsRecord& record, const ReadingDate& date) {
    ReadingDocument document;
    document.Title = "Quillon Sabian Symbols";
    document.Kind = record.Kind;
    document.Facts = record.Facts;
    // A null list leaves out the "Events" fact altogether, while an empty list states 0.
    if (record.Events) {
        document.Facts.push_back({"Events", std::to_string(record.Events->size())});
        for (const TimelineEvent& event : *record.Events) {
            const SymbolNumber n = event.Symbols.Focus;
            const SabianEntry& entry = CatalogueEntry(n);
            DocumentSection section{
                eventTimeText(event.JulianDayUT, record.Clock) + " \u00b7 " + eventSummary(event),
                {{"Focus", n, DegreeLabel(n), std::string(entry.SymbolText), std::string(entry.Interpretation)}}};
            document.Sections.push_back(std::move(section));
        }
    }
    document.Footer = footerOf(date);
    return document;
}
