#pragma once
// The astrology reading as the wheel draws it: the chart window, the printable reading's first page and
// `sabian --output FILE.svg|FILE.png` all take it from here, so that they show the same chart. Pure C++.
#include "astrology/logic/AstrologyReading.h"
#include "wheel/WheelChart.h"

#include <string_view>

// Each point's glyph on the wheel: ☉ ☽ ☿ ♀ ♂ ♃ ♄ ♅ ♆ ♇ ☊, "AC", "MC" (UTF-8); the Descendant and the Imum
// Coeli, which the wheel shows as the ends of the axes, "DC" and "IC".
std::string_view pointGlyph(ReadingBody body);

// The reading's points with their Focus symbols, in the reading's order; with a full chart also the Ascendant,
// the Midheaven, the twelve cusps and the house system in the centre (with a short word where it fell back).
WheelChart readingWheel(const AstrologyReading& reading);
