#pragma once
// The shape rules of the catalogue's content file, shared by the build step that compiles the file into the
// program and by the tests. Pure C++: no Qt.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_shape {

// One data row of the content file: "number<TAB>sign<TAB>symbol text<TAB>interpretation".
struct Row {
    int number = 0;
    std::string sign;
    std::string symbolText;
    std::string interpretation;
};

// A rule broken by the file; line is the 1-based line of the file (the header is line 1).
struct Problem {
    int line = 0;
    std::string message;
};

struct ParseResult {
    std::vector<Row> rows;          // rows in file order, as read
    std::vector<Problem> problems;  // empty when the file has the catalogue's shape
};

inline constexpr int SymbolCount = 360;
inline constexpr std::size_t SymbolTextMin = 8;
inline constexpr std::size_t SymbolTextMax = 148;
inline constexpr std::size_t InterpretationMax = 711;

// The twelve sign names in zodiac order; sign s (0-based) holds the numbers 30*s+1 to 30*s+30.
inline constexpr std::array<std::string_view, 12> SignNames = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                                               "Leo",         "Virgo",     "Libra",    "Scorpio",
                                                               "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The numbers whose interpretation is empty in the catalogue, and only these.
inline constexpr std::array<int, 14> EmptyInterpretations = {57,  73,  116, 133, 138, 174, 229,
                                                             235, 241, 250, 306, 335, 344, 358};

// Reads the whole file (header line first) and checks every shape rule: 360 rows numbered 1 to 360 in order,
// the sign of each number, field lengths, single-line ASCII text plus é, exactly the listed empty
// interpretations. Problems name the line they were found on.
ParseResult parseCatalogue(std::string_view fileText);

}  // namespace catalogue_shape
