#pragma once
// Text and JSON renderings of the readings for the command-line companion. Pure C++: the catalogue supplies
// the texts (UTF-8), the astrology logic the reading.
#include "astrology/logic/AstrologyReading.h"
#include "catalogue/SabianCatalogue.h"

#include <string>
#include <string_view>

// A JSON string literal for UTF-8 text: quotes, backslashes and the C0 and C1 control characters and DEL
// escaped; a byte that is not UTF-8 becomes U+FFFD, so the literal is always valid UTF-8 JSON.
std::string jsonString(std::string_view text);

// A double printed with 17 significant digits, independent of the locale (shortest form when it is exact).
std::string jsonNumber(double value);

// text broken into lines of at most `width` characters (UTF-8 aware) at spaces, each line starting with
// `indent`; words longer than the width stand on a line of their own. Line breaks in the text are kept.
std::string wrapText(std::string_view text, std::size_t width, std::string_view indent);

// One symbol as a JSON object: {"number", "label", "text", "interpretation"}, plus `extra` members (already
// formatted, starting with a comma) before the closing brace.
std::string symbolJson(SymbolNumber n, std::string_view extra = {});

// A body's three panels as a JSON array, as the reading gives them: each symbol's object with its "panel" first.
std::string symbolsJson(const SymbolTriple& symbols);

// One symbol as readable text: label and number on one line, then the symbol text and the interpretation,
// wrapped and indented.
std::string symbolText(SymbolNumber n, std::string_view indent);

// The astrology reading as one JSON object (universal time, the engine's positions and the seven bodies in
// result-window order).
std::string readingJson(const AstrologyReading& reading);

// The astrology reading as readable text: the engine's positions, then per body its longitude and the three
// panels.
std::string readingText(const AstrologyReading& reading);
