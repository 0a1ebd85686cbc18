#include "printout/ReadingDocument.h"

#include "astrology/logic/PlaceZone.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {
const char* const ProgramName = "Quillon Sabian Symbols";
constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};

std::string text(std::string_view utf8) {
    return std::string(utf8);
}

DocumentSymbol documentSymbol(SymbolNumber n, std::string caption) {
    const SabianEntry& entry = CatalogueEntry(n);
    return {std::move(caption), n, DegreeLabel(n), text(entry.SymbolText), text(entry.Interpretation)};
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// "17 December 2026"
std::string longDate(int year, int month, int day) {
    const bool known = month >= 1 && month <= 12;
    return std::to_string(day) + " " + (known ? MonthNames[std::size_t(month - 1)] : "?") + " " + std::to_string(year);
}

std::string footerOf(const ReadingDate& date) {
    return "Reading of " + longDate(date.year, date.month, date.day) + " \u00b7 " + ProgramName + " "
           + QUILLON_VERSION;
}

// "51°30′ N, 0°07′ W" as entered (degrees and minutes with their hemispheres).
std::string coordinates(const BirthData& birth) {
    return std::to_string(birth.LatDeg) + "\u00b0" + twoDigits(birth.LatMin) + "\u2032 " + (birth.IsSouth ? "S" : "N")
           + ", " + std::to_string(birth.LonDeg) + "\u00b0" + twoDigits(birth.LonMin) + "\u2032 "
           + (birth.IsEast ? "E" : "W");
}

// Characters of UTF-8 text (continuation bytes do not count), for the columns of the plain-text table.
std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string padded(const std::string& utf8, std::size_t width) {
    const std::size_t length = characters(utf8);
    return utf8 + std::string(length < width ? width - length : 0, ' ');
}
}  // namespace

std::string signPosition(double longitude) {
    // Whole minutes of arc from 0 Aries; a longitude of exactly 360 is 0 Aries again.
    long minutes = long(std::floor(longitude * 60.0)) % (360 * 60);
    if (minutes < 0)
        minutes += 360 * 60;
    const int sign = int(minutes / (30 * 60));
    const long inSign = minutes % (30 * 60);
    const std::string_view signName = CatalogueEntry(SymbolNumber(sign * 30 + 1)).SignName;
    return std::to_string(inSign / 60) + "\u00b0" + twoDigits(int(inSign % 60)) + "\u2032 " + std::string(signName);
}

ReadingDocument symbolReadingDocument(SymbolReadingKind kind, SymbolNumber n, PictureIndex picture,
                                      const std::string& question, const ReadingDate& date) {
    ReadingDocument document;
    document.title = ProgramName;
    if (kind == SymbolReadingKind::Oracle) {
        document.kind = "Oracle Reading";
    } else {
        document.kind = "Numerology Reading";
        document.facts.push_back({"Problem or name", question});
    }
    document.picture = picture >= FirstPicture && picture <= PictureCount ? picture : PictureIndex(0);
    document.sections.push_back({std::string(), {documentSymbol(n, "Sabian Symbol")}});
    document.footer = footerOf(date);
    return document;
}

ReadingDocument astrologyReadingDocument(const AstrologyRecord& record, const ReadingDate& date) {
    const BirthData& birth = record.birth;
    const AstrologyReading& reading = record.reading;
    ReadingDocument document;
    document.title = ProgramName;
    document.kind = "Astrology Reading";
    document.facts.push_back({"Name", birth.Name});
    document.facts.push_back({"Born", longDate(birth.Year, birth.Month, birth.Day) + ", " + twoDigits(birth.Hour) + ":"
                                          + twoDigits(birth.Minute) + " local time"
                                          + (birth.IsDST ? ", daylight saving time" : "")});
    document.facts.push_back({"Place", (record.place.empty() ? std::string() : record.place + ", ") + coordinates(birth)});
    // The correction is added to the local time to give universal time, less an hour with daylight saving:
    // the clock's offset from universal time is the other way round.
    const int offsetMinutes = -(record.zone.Hours * 60 + record.zone.Minutes) + (birth.IsDST ? 60 : 0);
    document.facts.push_back({"Time zone", record.zoneName + " (" + Utc_Offset_Text(offsetMinutes * 60) + ")"});
    document.facts.push_back({"Universal time", longDate(reading.UtYear, reading.UtMonth, reading.UtDay) + ", "
                                                    + twoDigits(reading.UtHour) + ":" + twoDigits(reading.UtMinute)});
    document.facts.push_back({"Positions", reading.Engine == PositionEngine::Precise
                                               ? "precise (apparent places of the true equinox of date)"
                                               : "mean orbits"});

    static constexpr std::array<const char*, 3> Captions = {"Karmic Condition", "Focus", "Quest"};
    for (const BodyReading& body : reading.Bodies) {
        const std::string name(ReadingBodyNames[std::size_t(body.Body)]);
        const std::string position = signPosition(body.Longitude);
        const SabianEntry& focus = CatalogueEntry(body.Symbols.Focus);
        document.positions.push_back({name, position, body.Symbols.Focus, text(focus.SymbolText)});
        DocumentSection section{"Sabian Symbols for " + name + " \u00b7 " + position, {}};
        const std::array<SymbolNumber, 3> numbers = {body.Symbols.Karmic, body.Symbols.Focus, body.Symbols.Quest};
        for (std::size_t p = 0; p < numbers.size(); ++p)
            section.symbols.push_back(documentSymbol(numbers[p], Captions[p]));
        document.sections.push_back(std::move(section));
    }
    document.footer = footerOf(date);
    return document;
}

std::string readingPlainText(const ReadingDocument& document) {
    std::string out = document.title + " \u00b7 " + document.kind + "\n\n";
    std::size_t labelWidth = 0;
    for (const DocumentFact& fact : document.facts)
        labelWidth = std::max(labelWidth, characters(fact.label) + 1);
    for (const DocumentFact& fact : document.facts)
        out += padded(fact.label + ":", labelWidth + 1) + fact.value + "\n";
    if (!document.facts.empty())
        out += "\n";

    if (!document.positions.empty()) {
        std::size_t bodyWidth = characters("Body"), positionWidth = characters("Position");
        for (const PositionRow& row : document.positions) {
            bodyWidth = std::max(bodyWidth, characters(row.body));
            positionWidth = std::max(positionWidth, characters(row.position));
        }
        out += padded("Body", bodyWidth + 2) + padded("Position", positionWidth + 2) + "Focus symbol\n";
        for (const PositionRow& row : document.positions)
            out += padded(row.body, bodyWidth + 2) + padded(row.position, positionWidth + 2)
                   + padded(std::to_string(row.focus), 5) + row.focusText + "\n";
        out += "\n";
    }

    if (document.picture)
        out += "Picture " + std::to_string(document.picture) + " of 8\n\n";
    for (const DocumentSection& section : document.sections) {
        if (!section.heading.empty())
            out += section.heading + "\n\n";
        for (const DocumentSymbol& symbol : section.symbols) {
            out += symbol.caption + ": " + symbol.label + ", number " + std::to_string(symbol.number) + "\n";
            out += symbol.text + "\n";
            if (!symbol.interpretation.empty())
                out += "Interpretation: " + symbol.interpretation + "\n";
            out += "\n";
        }
    }
    out += document.footer + "\n";
    return out;
}
