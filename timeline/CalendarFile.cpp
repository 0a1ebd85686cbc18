/*
 * Turns timeline events into iCalendar text in two stages. An event first becomes an entry holding
 * a UID, a summary and the caller's description as plain text; the file writer then escapes those
 * texts, joins each to its property name and folds the finished line. Nothing here reads a clock
 * or keeps state, so equal entries and an equal stamp give equal output.
 */
#include "timeline/CalendarFile.h"

#include "catalogue/SabianCatalogue.h"
#include "common/Utf8.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr std::string_view Crlf = "\r\n";
constexpr std::string_view UidDomain = "@quillon-sabian-timeline";
constexpr std::string_view ProductId = "-//Quillon//Sabian Symbols Timeline//EN";

// The UTC form of a date-time, 16 characters such as 20230420T041640Z. The Z is fixed text, so `t`
// must already be in universal time.
std::string stampText(const CivilDateTime& t) {
    char text[20];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return text;
}

// Makes a point's name a single piece of the UID, whose pieces are joined by hyphens: "True Node"
// would give "true_node". The cast matters because tolower is undefined for negative char values.
std::string lowerWord(std::string_view name) {
    std::string word;
    for (char c : name)
        word += c == ' ' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// "9° Aquarius, symbol 309" for the reading's Focus of a degree.
std::string symbolWords(const TimelineEvent& event) {
    const SymbolNumber focus = event.Symbols.Focus;
    return std::to_string(DegreeInSign(focus)) + "\u00b0 " + std::string(CatalogueEntry(focus).SignName) + ", symbol "
           + std::to_string(focus);
}

}  // namespace

std::string calendarEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\r':
            // CRLF is one line break: its LF is skipped here, or the text would gain a second \n.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

std::string calendarFolded(std::string_view line) {
    std::string out;
    std::size_t limit = CalendarLineOctets;  // the first line's octets; later ones give one to the leading space
    while (line.size() > limit) {
        // line[cut] is the first octet of the next piece. While it is a UTF-8 continuation the cut
        // moves back, so the whole character goes to the next line. A line of 200 ASCII octets
        // becomes pieces of 75, 74 and 51.
        std::size_t cut = limit;
        while (cut > 0 && isUtf8Continuation(line[cut]))
            --cut;
        out.append(line.substr(0, cut));
        out.append(Crlf);
        out += ' ';
        line.remove_prefix(cut);
        limit = CalendarLineOctets - 1;
    }
    out.append(line);
    out.append(Crlf);
    return out;
}

// Adding half a minute before dropping the seconds rounds to the nearest minute: 04:16:40 becomes
// 04:17:10 and is written 0417. DTSTART keeps the unrounded moment, so the two can differ by a
// minute.
std::string eventUid(const TimelineEvent& event) {
    // To the minute, so that a file made after a small change to the engine still names the same events.
    const CivilDateTime t = universalDateTimeOf(event.JulianDayUT + 30.0 / 86400.0);
    char moment[16];
    std::snprintf(moment, sizeof moment, "%04d%02d%02dT%02d%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute);
    std::string uid = std::string(moment) + "-" + std::string(EventKindNames[std::size_t(event.Kind)]);
    if (event.Body)
        uid += "-" + lowerWord(pointName(*event.Body));
    if (event.NatalPoint)
        uid += "-natal_" + lowerWord(pointName(*event.NatalPoint));
    uid += "-" + std::to_string(event.Degree);
    return uid + std::string(UidDomain);
}

std::string eventSummary(const TimelineEvent& event) {
    const std::string body = event.Body ? std::string(pointName(*event.Body)) : std::string();
    // Used only by the ingress, transit and progression texts; lunations and eclipses leave the
    // motion out.
    const std::string retrograde = event.Motion == Direction::Retrograde ? ", retrograde" : "";
    switch (event.Kind) {
    case EventKind::NewMoon:
    case EventKind::FullMoon: return std::string(EventKindTitles[std::size_t(event.Kind)]) + ": " + symbolWords(event);
    case EventKind::SolarEclipse:
    case EventKind::LunarEclipse: {
        std::string type(EclipseTypeNames[std::size_t(event.Eclipse)]);
        // An empty type name has no first letter to capitalise.
        if (!type.empty())
            type[0] = char(std::toupper(static_cast<unsigned char>(type[0])));
        return type + " " + std::string(EventKindTitles[std::size_t(event.Kind)]) + ": " + symbolWords(event);
    }
    case EventKind::Ingress: return "Ingress: " + body + " enters " + symbolWords(event) + retrograde;
    case EventKind::Transit:
        return "Transit: " + body + " to natal "
               + (event.NatalPoint ? std::string(pointName(*event.NatalPoint)) : std::string()) + ", "
               + symbolWords(event) + retrograde;
    case EventKind::Progression: return "Progressed " + body + ": " + symbolWords(event) + retrograde;
    }
    // Reached only if Kind holds a value outside the cases above.
    return {};
}

CalendarEntry calendarEntry(const TimelineEvent& event, std::string description) {
    return {eventUid(event), event.JulianDayUT, eventSummary(event), std::move(description)};
}

std::string calendarFile(const std::vector<CalendarEntry>& entries, const CivilDateTime& stamp) {
    std::string out;
    auto line = [&](std::string_view name, std::string_view value) {
        // Folding comes last, over name, colon and escaped value together, because the limit
        // counts them all: "DESCRIPTION:" takes 12 octets and leaves 63 for its value on the first
        // line.
        out += calendarFolded(std::string(name) + ":" + std::string(value));
    };
    line("BEGIN", "VCALENDAR");
    line("VERSION", "2.0");
    line("PRODID", ProductId);
    line("CALSCALE", "GREGORIAN");
    const std::string stampValue = stampText(stamp);
    for (const CalendarEntry& entry : entries) {
        line("BEGIN", "VEVENT");
        // Escaping happens here and not in calendarEntry, so entries must hold plain text; text
        // escaped beforehand would have its backslashes doubled.
        line("UID", calendarEscaped(entry.Uid));
        line("DTSTAMP", stampValue);
        line("DTSTART", stampText(universalDateTimeOf(entry.JulianDayUT)));
        line("SUMMARY", calendarEscaped(entry.Summary));
        line("DESCRIPTION", calendarEscaped(entry.Description));
        // A moment in the sky does not make the day busy.
        line("TRANSP", "TRANSPARENT");
        line("END", "VEVENT");
    }
    line("END", "VCALENDAR");
    return out;
}
