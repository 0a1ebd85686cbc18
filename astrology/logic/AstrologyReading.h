#pragma once
// From validated birth data to the 21 symbol numbers of an astrology reading, and on request the full chart:
// four more bodies and the four angles, with the span of birth times over which each symbol holds. Pure C++.
#include "astrology/logic/BirthClock.h"
#include "astrology/logic/BirthData.h"
#include "astrology/logic/InputValidation.h"
#include "astrology/logic/SymbolSpan.h"
#include "astrology/logic/TimeZoneTable.h"
#include "catalogue/SabianCatalogue.h"
#include "ephemeris/precise/HouseCusps.h"
#include "ephemeris/precise/LunarNode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The points of a reading in the order of the result window's tabs: the seven bodies of every reading, then
// those of a full chart.
enum class ReadingBody {
    Sun,
    Moon,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto,
    NorthNode,
    Ascendant,
    Midheaven,
    Descendant,
    ImumCoeli
};
// The names of the seven bodies of every reading.
inline constexpr std::array<std::string_view, 7> ReadingBodyNames = {"Sun",  "Moon",    "Mercury", "Venus",
                                                                     "Mars", "Jupiter", "Saturn"};
// The names of every point, the seven first.
inline constexpr std::array<std::string_view, 15> ReadingPointNames = {
    "Sun",     "Moon",  "Mercury",    "Venus",     "Mars",      "Jupiter",    "Saturn",    "Uranus",
    "Neptune", "Pluto", "North Node", "Ascendant", "Midheaven", "Descendant", "Imum Coeli"};
inline constexpr std::string_view pointName(ReadingBody body) {
    return ReadingPointNames[std::size_t(body)];
}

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

// One body or angle of a reading: its longitude in degrees, the whole degree of it, and its three symbol
// numbers; in a full chart also the local clock times between which a birth gets the same whole degree.
struct BodyReading {
    ReadingBody Body;
    double Longitude;
    int Degree;
    SymbolTriple Symbols;
    std::optional<SymbolSpan> Span = std::nullopt;
};

// One house cusp of a full chart: its house 1..12, its longitude in degrees, the whole degree of it and its three
// symbol numbers, found from the whole degree as a body's or an angle's are.
struct CuspReading {
    int House = 1;
    double Longitude = 0.0;
    int Degree = 0;
    SymbolTriple Symbols{};
};

// The twelve cusps of a full chart in the system asked for, or in Porphyry's where that system has none (beyond
// the polar circles, Placidus and Koch): System is then Porphyry and FellBack is set.
struct ChartHouses {
    HouseSystem Requested = DefaultHouseSystem;
    HouseSystem System = DefaultHouseSystem;
    bool FellBack = false;
    std::array<CuspReading, HouseCount> Cusps{};  // Cusps[k - 1]: house k
    // Why System differs from Requested, for the user (UTF-8, one or two sentences); empty when it does not.
    std::string Note;
};

// What a full chart adds to the seven: Uranus, Neptune, Pluto and the Moon's North Node, the four angles of
// the birthplace's horizon and meridian, and the twelve house cusps; all from the precise computations,
// whichever engine placed the seven.
struct FullChart {
    NodeKind Node = NodeKind::True;
    std::array<BodyReading, 4> Bodies;  // Uranus, Neptune, Pluto, North Node
    std::array<BodyReading, 4> Angles;  // Ascendant, Midheaven, Descendant, Imum Coeli
    // False for a birth of unknown time, whose angles are not known: Angles then hold nothing to show.
    bool HasAngles = true;
    ChartHouses Houses;  // empty where HasAngles is false
};

// A whole reading: the universal date and time of the birth (seconds only from a place's own clock, such as
// local mean time), the seven bodies in result-window order and the engine that placed them; with a full
// chart, the chart (and every body's span, the seven's too).
struct AstrologyReading {
    int UtYear, UtMonth, UtDay, UtHour, UtMinute;
    int UtSecond = 0;
    std::array<BodyReading, 7> Bodies;
    PositionEngine Engine;
    std::optional<FullChart> Chart = std::nullopt;
};

// Every point the reading holds, in the result window's order: the seven, then a full chart's four bodies and
// its four angles (the Descendant and the Imum Coeli too, the Ascendant's and the Midheaven's opposites) where
// it has them.
std::vector<const BodyReading*> everyPoint(const AstrologyReading& reading);

// Whether the reading has house cusps to show: a full chart whose angles are known and whose houses were worked
// out (a progressed chart carries angles but no houses).
bool hasHouses(const AstrologyReading& reading);

// The most degrees a day a point's longitude can change, forwards or backwards, with a margin over the largest
// rate its computation gives from 1899 to 2051 (either engine for the seven); UnboundedSpeed for the Ascendant
// and the Descendant. The span search relies on it: a bound too low could stride over a brief return.
double mostDegreesPerDay(ReadingBody body);

// What a reading is asked to hold beyond the seven bodies.
struct ChartRequest {
    bool FullChart = false;
    NodeKind Node = NodeKind::True;           // the North Node of a full chart: true (osculating) or mean
    HouseSystem Houses = DefaultHouseSystem;  // the house system of a full chart
    // The clock a full chart's spans are shown on: the birthplace's, where the reading follows a place; without
    // it, the birth's own offset throughout.
    std::optional<BirthClock> Clock = std::nullopt;
    // Whether a full chart searches its spans (a birth of unknown time has none: its day's list says more).
    bool Spans = true;
};

// The longitude in degrees of a body (not an angle) at a universal instant (seconds since 1970), as a reading
// places it: the seven with `engine`, the further bodies of a full chart (the North Node of kind `node`) with the
// precise computations.
double pointLongitude(ReadingBody body, PositionEngine engine, NodeKind node, std::int64_t utcSeconds);

// Captures validated values into BirthData (Name kept exactly as typed, zone magnitudes from the row). The texts
// of the degree and minute boxes must have passed Input_Validation.
BirthData captureBirthData(const EnteredValues& values, int hour, int minute, const ZoneOffset& zone, bool isEast,
                           bool isSouth, bool isDST);

// The reading of a birth: one universal instant (local time + zone correction, an hour less with daylight
// saving) for all seven bodies; Sun..Saturn in result-window order. The place does not enter the seven. The
// mean-orbit engine unless `engine` says otherwise. With a full chart requested, the chart too: the angles
// for the place's latitude and longitude (BirthData's degrees, minutes and hemispheres), and for each of the
// eleven bodies and four angles its span, each edge on the request's clock (else on the birth's own offset:
// its zone correction and daylight-saving hour), each body's span searched with the engine that placed it, a
// planet's and the node's with their returns into the degree within the year.
AstrologyReading assembleReading(const BirthData& birth, const ZoneOffset& zone,
                                 PositionEngine engine = PositionEngine::MeanOrbit, const ChartRequest& request = {});

// A body's exact place for the user, in UTF-8: its sign, the whole degrees and minutes (rounded down, two digits)
// within the sign, and the engine's positions, for example "Sun at 10°22′ Capricorn, precise positions".
std::string positionTextOf(const BodyReading& body, PositionEngine engine);

// A body's or angle's exact place without the engine: "Ascendant at 14°07′ Leo".
std::string placeText(const BodyReading& body);

// What a full chart's panel says of its body or angle: the exact place (with the engine's positions for the
// seven, the node's kind for the North Node) and, when known, the span: "Ascendant at 14°07′ Leo; this symbol
// holds for births from 09:52 to 09:56 local time".
std::string chartNoteText(const BodyReading& body, PositionEngine engine, NodeKind node);

// A house system's name for the user: "Placidus", "Koch", "Regiomontanus", "Campanus", "Equal", "Whole Sign",
// "Porphyry".
std::string_view houseSystemName(HouseSystem system);

// The chart's houses in a few words: "Placidus houses", "Porphyry houses (Placidus asked for)".
std::string houseSystemText(const ChartHouses& houses);

// A cusp's name and place for the user: "Cusp of house 1" and "Cusp of house 1 at 14°07′ Leo".
std::string cuspName(int house);
std::string cuspPlaceText(const CuspReading& cusp);
