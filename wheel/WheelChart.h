#pragma once
// A chart as the wheel draws it: plain data, filled by whoever shows a reading as a wheel (the chart window, the
// printable reading, sabian --output), with no knowledge of how it is drawn. Pure C++.
#include <array>
#include <optional>
#include <string>
#include <vector>

// One point of the chart: a body, or the Ascendant or the Midheaven.
struct WheelPoint {
    std::string Name;        // "Sun", "Ascendant": for tooltips and the wheel's accessible description
    std::string Glyph;       // UTF-8 text drawn at the point: "☉", "☊", "AC", "MC"
    double Longitude = 0.0;  // ecliptic longitude, degrees 0..360
    int SymbolNumber = 0;    // its Focus symbol, 1..360 (0: none shown)
};

struct WheelChart {
    std::vector<WheelPoint> Points;  // the bodies, in the reading's order
    // With a known time: the angles (the Ascendant is drawn at 9 o'clock; without it 0 Aries is) and, with them,
    // the twelve house cusps (Cusps[k - 1] of house k, degrees).
    std::optional<WheelPoint> Ascendant, Midheaven;
    std::optional<std::array<double, 12>> Cusps;
    // Short lines written small in the wheel's centre (the house system, a note on it).
    std::vector<std::string> CentreLines;
};
