// Writes the calendar file of a year of events for one birth, for check_calendar.py to parse: the .ics file,
// and beside it, one line per event, the UID, the summary and the description it was given (backslashes and
// line breaks written \\ and \n, fields parted by tabs), in the file's order.
//   calendar_sample FILE.ics EXPECTED.txt
#include "catalogue/SabianCatalogue.h"
#include "timeline/CalendarFile.h"
#include "timeline/Timeline.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string escapedField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: calendar_sample FILE.ics EXPECTED.txt\n");
        return 2;
    }
    // 2020 for a birth of 1990-01-01 12:00 UT at 51.5 N, 0 E: every kind, the faster bodies left out of the
    // ingresses and transits so that the file stays small (a year of the Moon alone is 4,800 ingresses).
    TimelineRequest request;
    request.FromJulianDayUT = julianDayOfUT({2020, 1, 1, 0, 0, 0});
    request.ToJulianDayUT = julianDayOfUT({2021, 1, 1, 0, 0, 0});
    request.Kinds.fill(true);
    request.Bodies = {ReadingBody::Sun,    ReadingBody::Mars,      ReadingBody::Jupiter,
                      ReadingBody::Saturn, ReadingBody::Pluto,     ReadingBody::NorthNode,
                      ReadingBody::Moon,   ReadingBody::Ascendant, ReadingBody::Midheaven};
    request.Birth = birthPoints(julianDayOfUT({1990, 1, 1, 12, 0, 0}), 51.5, 0.0, NodeKind::True);
    std::vector<TimelineEvent> events = timelineEvents(request);
    // The Moon for its progressions only.
    std::erase_if(events, [](const TimelineEvent& e) {
        return e.Body == ReadingBody::Moon && (e.Kind == EventKind::Ingress || e.Kind == EventKind::Transit);
    });

    std::vector<CalendarEntry> entries;
    std::ofstream expected(argv[2], std::ios::binary);
    for (const TimelineEvent& event : events) {
        const SabianEntry& symbol = CatalogueEntry(event.Symbols.Focus);
        const std::string description = DegreeLabel(event.Symbols.Focus) + ": " + std::string(symbol.SymbolText)
                                        + "\n\n" + std::string(symbol.Interpretation);
        entries.push_back(calendarEntry(event, description));
        expected << escapedField(entries.back().Uid) << '\t' << escapedField(entries.back().Summary) << '\t'
                 << escapedField(description) << '\n';
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << calendarFile(entries, CivilDateTime{2026, 12, 18, 9, 0, 0});
    return file && expected ? 0 : 1;
}
