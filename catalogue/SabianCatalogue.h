#pragma once
// The fixed table of the 360 Sabian symbols: for every degree of the zodiac its sign, the image text of the
// symbol and a paragraph that interprets it. Built into the program from data/catalogue.tsv. Pure C++.
#include <cstdint>
#include <string>
#include <string_view>

// Names a catalogue slot; 1 to 360 for a valid symbol, 0 for the empty slot.
using SymbolNumber = std::int16_t;

inline constexpr int CatalogueSlots = 361;
inline constexpr SymbolNumber FirstSymbol = 1;
inline constexpr SymbolNumber LastSymbol = 360;

// One slot of the catalogue; the texts are UTF-8 (ASCII plus é).
struct SabianEntry {
    std::string_view SignName;
    std::string_view SymbolText;
    std::string_view Interpretation;
};

// The entry of slot n, 0 to 360; slot 0 is the empty entry. A number outside 0..360 is a caller's error
// (checked by assertion).
const SabianEntry& CatalogueEntry(SymbolNumber n);

// The degree of symbol n within its sign: n mod 30, with 0 replaced by 30.
int DegreeInSign(SymbolNumber n);

// The caption of symbol n in every result window, in UTF-8: "<degree>º <sign>", for example "15º Sagittarius".
std::string DegreeLabel(SymbolNumber n);
