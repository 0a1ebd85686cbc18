/*
 * Builds the printable document for symbol and astrology readings, and writes any such document
 * out as plain text. The builders fill in facts, positions and sections in the order they are to
 * appear, and the text writer keeps that order without sorting. Longitudes become sign positions
 * here, so the table and the section headings show the same wording. Optional parts are left empty
 * by the builders and skipped by the writer.
 */
#include "printout/ReadingDocument.h"

#include "astrology/logic/PlaceZone.h"
#include "common/MonthNames.h"
#include "common/Utf8.h"
#include "printout/ReadingWheel.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {
const char* const ProgramName = "Quillon Sabian Symbols";

// Copies a view into a string, so that the document owns its text.
std::string text(std::string_view utf8) {
    return std::string(utf8);
}

DocumentSymbol documentSymbol(SymbolNumber n, std::string caption) {
    const SabianEntry& entry = CatalogueEntry(n);
    return {std::move(caption), n, DegreeLabel(n), text(entry.SymbolText), text(entry.Interpretation)};
}

// Pads with a zero to at least two digits: 5 gives "05".
std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// "17 December 2026"
std::string longDate(int year, int month, int day) {
    // A month outside 1 to 12 prints as "?" instead of indexing past the table of names.
    const bool known = month >= 1 && month <= 12;
    return std::to_string(day) + " " + (known ? MonthNames[std::size_t(month - 1)] : "?") + " " + std::to_string(year);
}

// "51°30′ N, 0°07′ W" as entered (degrees and minutes with their hemispheres).
std::string coordinates(const BirthData& birth) {
    // The hemisphere comes from the flags, not from the sign of the number. Minutes are padded to
    // two digits, degrees are not.
    return std::to_string(birth.LatDeg) + "\u00b0" + twoDigits(birth.LatMin) + "\u2032 " + (birth.IsSouth ? "S" : "N")
           + ", " + std::to_string(birth.LonDeg) + "\u00b0" + twoDigits(birth.LonMin) + "\u2032 "
           + (birth.IsEast ? "E" : "W");
}

// Width is counted in characters, not bytes: "10°22′" is 6 characters but 9 bytes, and counting
// bytes would push the columns out of line. Text already wider is kept whole, and the comparison
// also stops the unsigned subtraction from wrapping round.
std::string padded(const std::string& utf8, std::size_t width) {
    const std::size_t length = utf8CharacterCount(utf8);
    return utf8 + std::string(length < width ? width - length : 0, ' ');
}
}  // namespace

std::string footerOf(const ReadingDate& date) {
    return "Reading of " + longDate(date.Year, date.Month, date.Day) + " \u00b7 " + ProgramName + " " + QUILLON_VERSION;
}

// For example, 280.375 degrees is 16822 whole minutes: sign 9 (from 0) with 622 minutes left,
// which is 10°22′ Capricorn. Rounding down before the split means that 29°59.9′ stays in its sign.
std::string signPosition(double longitude) {
    // Whole minutes of arc from 0 Aries; a longitude of exactly 360 is 0 Aries again.
    long minutes = long(std::floor(longitude * 60.0)) % (360 * 60);
    // The remainder of a negative number is negative in C++, so a turn is added: -0.5 degrees
    // gives -30, then 21570 minutes, which is 29°30′ Pisces.
    if (minutes < 0)
        minutes += 360 * 60;
    const int sign = int(minutes / (30 * 60));
    const long inSign = minutes % (30 * 60);
    // Each sign covers 30 symbols numbered from 1, so the first symbol of sign 9 is 271, and its
    // entry supplies the name.
    const std::string_view signName = CatalogueEntry(SymbolNumber(sign * 30 + 1)).SignName;
    return std::to_string(inSign / 60) + "\u00b0" + twoDigits(int(inSign % 60)) + "\u2032 " + std::string(signName);
}

ReadingDocument symbolReadingDocument(SymbolReadingKind kind, SymbolNumber n, PictureIndex picture,
                                      const std::string& question, const ReadingDate& date) {
    ReadingDocument document;
    document.Title = ProgramName;
    // The oracle's document leaves the question out even if one is passed.
    if (kind == SymbolReadingKind::Oracle) {
        document.Kind = "Oracle Reading";
    } else {
        document.Kind = "Numerology Reading";
        document.Facts.push_back({"Problem or name", question});
    }
    // A picture number out of range becomes 0, which the text writer takes as no picture.
    document.Picture = picture >= FirstPicture && picture <= PictureCount ? picture : PictureIndex(0);
    // The empty heading makes the text writer go straight to the symbol.
    document.Sections.push_back({std::string(), {documentSymbol(n, "Sabian Symbol")}});
    document.Footer = footerOf(date);
    return document;
}

namespace {
// A full chart's houses: the system as a fact (with why it is not the one asked for, where it is not), the
// cusps after the angles in the table, and each cusp's three symbols after the bodies'.
void addHouses(ReadingDocument& document, const ChartHouses& houses) {
    // The note, where there is one, follows the system's name as a second sentence in the same
    // fact.
    document.Facts.push_back(
        {"Houses", houses.Note.empty() ? houseSystemText(houses) : houseSystemText(houses) + ". " + houses.Note});
    static constexpr std::array<const char*, 3> Captions = {"Karmic Condition", "Focus", "Quest"};
    for (const CuspReading& cusp : houses.Cusps) {
        const std::string position = signPosition(cusp.Longitude);
        const std::string name = cuspName(cusp.House);
        document.Positions.push_back(
            {name, position, cusp.Symbols.Focus, text(CatalogueEntry(cusp.Symbols.Focus).SymbolText)});
        // The first letter of the cusp's name is replaced by a small "c" for use in mid-sentence.
        // This needs a name that is not empty and starts with "C".
        DocumentSection section{"Sabian Symbols for the " + std::string("c") + name.substr(1) + " \u00b7 " + position,
                                {}};
        // The order must match Captions, as the two arrays are paired by index.
        const std::array<SymbolNumber, 3> numbers = {cusp.Symbols.Karmic, cusp.Symbols.Focus, cusp.Symbols.Quest};
        for (std::size_t p = 0; p < numbers.size(); ++p)
            section.Symbols.push_back(documentSymbol(numbers[p], Captions[p]));
        document.Sections.push_back(std::move(section));
    }
}
}  // namespace

ReadingDocument astrologyReadingDocument(const AstrologyRecord& record, const ReadingDate& date) {
    const BirthData& birth = record.Birth;
    const AstrologyReading& reading = record.Reading;
    ReadingDocument document;
    document.Title = ProgramName;
    document.Kind = "Astrology Reading";
    document.Facts.push_back({"Name", birth.Name});
    document.Facts.push_back({"Born", longDate(birth.Year, birth.Month, birth.Day) + ", " + twoDigits(birth.Hour) + ":"
                                          + twoDigits(birth.Minute) + " local time"
                                          + (birth.IsDST ? ", daylight saving time" : "")});
    // With no place name the coordinates stand alone, without a leading comma.
    document.Facts.push_back(
        {"Place", (record.Place.empty() ? std::string() : record.Place + ", ") + coordinates(birth)});
    // The correction is added to the local time to give universal time, less an hour with daylight saving:
    // the clock's offset from universal time is the other way round.
    const int offsetSeconds = -(record.Zone.Hours * 3600 + record.Zone.Minutes * 60 + record.Zone.Seconds)
                              + (birth.IsDST ? 3600 : 0);
    // For example, a correction of 5 hours with daylight saving gives -18000 + 3600 = -14400
    // seconds, four hours behind universal time.
    document.Facts.push_back({"Time zone", record.ZoneName + " (" + utcOffsetText(offsetSeconds) + ")"});
    // Seconds where the clock had them (a place's local mean time).
    document.Facts.push_back({"Universal time", longDate(reading.UtYear, reading.UtMonth, reading.UtDay) + ", "
                                                    + twoDigits(reading.UtHour) + ":" + twoDigits(reading.UtMinute)
                                                    + (reading.UtSecond ? ":" + twoDigits(reading.UtSecond) : "")});
    const std::string precise = "precise (apparent places of the true equinox of date)";
    // A full chart's further bodies and angles come from the precise computations whichever engine placed the
    // seven.
    document.Facts.push_back({"Positions", reading.Engine == PositionEngine::Precise ? precise
                                           : reading.Chart
                                               ? "mean orbits for the Sun to Saturn; " + precise + " for the rest"
                                               : "mean orbits"});

    static constexpr std::array<const char*, 3> Captions = {"Karmic Condition", "Focus", "Quest"};
    for (const BodyReading* body : everyPoint(reading)) {
        std::string name(pointName(body->Body));
        // The node's label reads the full chart, so a reading may list the north node only when it
        // has one.
        if (body->Body == ReadingBody::NorthNode)
            name += reading.Chart->Node == NodeKind::Mean ? " (mean)" : " (true)";
        const std::string position = signPosition(body->Longitude);
        const SabianEntry& focus = CatalogueEntry(body->Symbols.Focus);
        document.Positions.push_back({name, position, body->Symbols.Focus, text(focus.SymbolText)});
        DocumentSection section{"Sabian Symbols for " + name + " \u00b7 " + position, {}};
        if (body->Span) {
            // The span text is written to run on in a sentence, so its first letter is made a
            // capital here; it must start with "t" and not be empty. The closing full stop is left
            // to the text writer.
            section.Note = spanText(*body->Span);
            section.Note[0] = 'T';
        }
        const std::array<SymbolNumber, 3> numbers = {body->Symbols.Karmic, body->Symbols.Focus, body->Symbols.Quest};
        for (std::size_t p = 0; p < numbers.size(); ++p)
            section.Symbols.push_back(documentSymbol(numbers[p], Captions[p]));
        document.Sections.push_back(std::move(section));
    }
    // Runs after the loop because it appends: cusps then follow the bodies in both the table and
    // the sections. The test also guards the access to the chart.
    if (hasHouses(reading))
        addHouses(document, reading.Chart->Houses);
    document.Wheel = readingWheel(reading);
    document.Footer = footerOf(date);
    return document;
}

// The wheel is a drawing and has no counterpart in the text.
std::string readingPlainText(const ReadingDocument& document) {
    std::string out = document.Title + " \u00b7 " + document.Kind + "\n\n";
    // The widest label, colon included, sets the column, and one more space separates it from the
    // values. If "Universal time" is the longest, that makes 14 + 1 + 1 = 16 characters before
    // each value.
    std::size_t labelWidth = 0;
    for (const DocumentFact& fact : document.Facts)
        labelWidth = std::max(labelWidth, utf8CharacterCount(fact.Label) + 1);
    for (const DocumentFact& fact : document.Facts)
        out += padded(fact.Label + ":", labelWidth + 1) + fact.Value + "\n";
    if (!document.Facts.empty())
        out += "\n";

    if (!document.Positions.empty()) {
        // The widths start from the column titles, so short entries cannot make a column narrower
        // than its title. Two spaces are added as the gap.
        std::size_t bodyWidth = utf8CharacterCount("Body"), positionWidth = utf8CharacterCount("Position");
        for (const PositionRow& row : document.Positions) {
            bodyWidth = std::max(bodyWidth, utf8CharacterCount(row.Body));
            positionWidth = std::max(positionWidth, utf8CharacterCount(row.Position));
        }
        out += padded("Body", bodyWidth + 2) + padded("Position", positionWidth + 2) + "Focus symbol\n";
        // The number is padded to 5 characters, so the symbol texts line up whether it has one
        // digit or three.
        for (const PositionRow& row : document.Positions)
            out += padded(row.Body, bodyWidth + 2) + padded(row.Position, positionWidth + 2)
                   + padded(std::to_string(row.Focus), 5) + row.FocusText + "\n";
        out += "\n";
    }

    if (document.Picture)
        out += "Picture " + std::to_string(document.Picture) + " of 8\n\n";
    for (const DocumentSection& section : document.Sections) {
        if (!section.Heading.empty())
            out += section.Heading + "\n\n";
        if (!section.Note.empty())
            out += section.Note + ".\n\n";
        for (const DocumentSymbol& symbol : section.Symbols) {
            out += symbol.Caption + ": " + symbol.Label + ", number " + std::to_string(symbol.Number) + "\n";
            out += symbol.Text + "\n";
            // A symbol without an interpretation gets no such line, but the blank line after it
            // stays and keeps it apart from the next symbol or the footer.
            if (!symbol.Interpretation.empty())
                out += "Interpretation: " + symbol.Interpretation + "\n";
            out += "\n";
        }
    }
    out += document.Footer + "\n";
    return out;
}
