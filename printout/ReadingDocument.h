#pragma once
// The printable reading: what a page, a text file and the clipboard hold of a reading, in order, built from the
// reading's own values (never read back from a window), so that the window's copy, its saved files, its print
// and `sabian --output` agree. Pure C++; the texts are UTF-8. ReadingPages.h lays it out on pages.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/BirthData.h"
#include "astrology/logic/TimeZoneTable.h"
#include "catalogue/SabianCatalogue.h"
#include "common/PictureIndex.h"
#include "wheel/WheelChart.h"

#include <optional>

#include <string>
#include <vector>

// One symbol as a result window shows it: the panel's caption (empty where the window has none), the degree
// label, the number, the symbol's text and its interpretation.
struct DocumentSymbol {
    std::string Caption;
    SymbolNumber Number = 0;
    std::string Label;
    std::string Text;
    std::string Interpretation;
};

// A line of facts: "Name", "Ada".
struct DocumentFact {
    std::string Label;
    std::string Value;
};

// A row of the astrology reading's table of positions: the body, its place in sign, degree and minute, and its
// Focus symbol's number and text.
struct PositionRow {
    std::string Body;
    std::string Position;
    SymbolNumber Focus = 0;
    std::string FocusText;
};

// A body of the astrology reading with its three symbols, or the one symbol of the oracle and the numerology
// reading (no heading).
struct DocumentSection {
    std::string Heading;
    std::vector<DocumentSymbol> Symbols;
    // Under the heading: in a full chart, the birth times over which the body's symbols hold ("This symbol
    // holds for births from 09:52 to 09:56 local time"); empty otherwise.
    std::string Note = {};
};

struct ReadingDocument {
    std::string Title;  // "Quillon Sabian Symbols"
    std::string Kind;   // "Astrology Reading", "Oracle Reading", "Numerology Reading"
    std::vector<DocumentFact> Facts;
    std::vector<PositionRow> Positions;  // the astrology reading's table; empty for the others
    PictureIndex Picture = 0;            // the picture the result window shows, 1 to 8, or 0 for none
    std::vector<DocumentSection> Sections;
    std::optional<WheelChart> Wheel;  // the astrology reading's chart, drawn on the first page; none for the others
    std::string Footer;               // the date of the reading and the program's version
};

// The date a reading was made, for the footer.
struct ReadingDate {
    int Year = 2000, Month = 1, Day = 1;
};

// The footer of a document made on `date`: the date and the program's version.
std::string footerOf(const ReadingDate& date);

// What an astrology reading was made from, as the user gave or picked it, and the reading itself.
struct AstrologyRecord {
    BirthData Birth;       // name, local date and time, coordinates as entered or picked, the daylight tick
    std::string Place;     // "City, State, Country" as entered or picked from the atlas; may be empty
    std::string ZoneName;  // the zone as chosen: the list text of its row, or the picked place's zone
    ZoneOffset Zone;       // the correction used (added to the local time, before the daylight hour)
    AstrologyReading Reading;
};

// The oracle's or the numerology reading's document: symbol n with picture k (0 for none) and the question
// or name typed (empty for the oracle, which asks for none).
enum class SymbolReadingKind { Oracle, Numerology };
ReadingDocument symbolReadingDocument(SymbolReadingKind kind, SymbolNumber n, PictureIndex picture,
                                      const std::string& question, const ReadingDate& date);

// The astrology reading's document: the birth data, the table of every body the reading holds, then body by
// body the three symbols, after the span of birth times over which they hold where the reading has it.
ReadingDocument astrologyReadingDocument(const AstrologyRecord& record, const ReadingDate& date);

// A longitude in degrees as its place in a sign: "10°22′ Capricorn" (whole degrees and minutes, rounded down).
std::string signPosition(double longitude);

// The document as plain text (UTF-8, lines ended by \n): each paragraph on one line, the table in aligned
// columns. What Copy Reading puts on the clipboard and a .txt file holds.
std::string readingPlainText(const ReadingDocument& document);
