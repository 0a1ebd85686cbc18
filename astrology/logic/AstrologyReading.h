#pragma once
// From validated birth data to the 21 symbol numbers of an astrology reading. Pure C++.
#include "astrology/logic/BirthData.h"
#include "astrology/logic/InputValidation.h"
#include "catalogue/SabianCatalogue.h"
#include "astrology/logic/TimeZoneTable.h"

#include <array>
#include <string>
#include <string_view>

// The bodies in the order of the result window's tabs.
enum class ReadingBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn };
inline constexpr std::array<std::string_view, 7> ReadingBodyNames = {"Sun",  "Moon",    "Mercury", "Venus",
                                                                     "Mars", "Jupiter", "Saturn"};

// The engine that computes the positions of a reading: the mean Kepler orbits (the default) or the precise
// engine's apparent positions of the true equinox of date. Both serve the birth years 1900 to 2050.
enum class PositionEngine { MeanOrbit, Precise };
// Each engine's name in JSON ("positions": "mean-orbit" or "precise").
inline constexpr std::array<std::string_view, 2> PositionEngineNames = {"mean-orbit", "precise"};
// How a body's position names its engine to the user ("Sun at 10°22′ Capricorn, precise positions").
inline constexpr std::array<std::string_view, 2> PositionEngineWords = {"positions from mean orbits",
                                                                        "precise positions"};

// The numbers of a body's three panels: "Karmic Condition", "Focus" and "Quest".
struct SymbolTriple {
    SymbolNumber Karmic, Focus, Quest;
};

// Karmic is the body degree itself (0 counts as 360), Focus and Quest the next two numbers (after 360 comes 1).
SymbolTriple Symbol_Numbers(int bodyDegree);

// One body of a reading: its longitude in degrees on the mean equinox of date, the whole degree of it, and its
// three symbol numbers.
struct BodyReading {
    ReadingBody Body;
    double Longitude;
    int Degree;
    SymbolTriple Symbols;
};

// A whole reading: the universal date and time of the birth (seconds only from a place's own clock, such as
// local mean time), the seven bodies in result-window order and the engine that placed them.
struct AstrologyReading {
    int UtYear, UtMonth, UtDay, UtHour, UtMinute;
    int UtSecond = 0;
    std::array<BodyReading, 7> Bodies;
    PositionEngine Engine;
};

// Captures validated values into BirthData (Name kept exactly as typed, zone magnitudes from the row). The texts
// of the degree and minute boxes must have passed Input_Validation.
BirthData Capture_Birth_Data(const EnteredValues& values, int hour, int minute, const ZoneOffset& zone,
                             bool isEast, bool isSouth, bool isDST);

// The reading of a birth: one universal instant (local time + zone correction, an hour less with daylight
// saving) for all seven bodies; Sun..Saturn in result-window order. The place does not enter. The mean-orbit
// engine unless `engine` says otherwise.
AstrologyReading Assemble_Reading(const BirthData& birth, const ZoneOffset& zone,
                                  PositionEngine engine = PositionEngine::MeanOrbit);

// A body's exact place for the user, in UTF-8: its sign, the whole degrees and minutes (rounded down, two digits)
// within the sign, and the engine's positions, for example "Sun at 10°22′ Capricorn, precise positions".
std::string Position_Text(const BodyReading& body, PositionEngine engine);
