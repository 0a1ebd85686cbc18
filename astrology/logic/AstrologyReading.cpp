#include "astrology/logic/AstrologyReading.h"

#include "ephemeris/modSabianSymbolAstrologyWesternEphemeris.h"
#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"
#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/OuterPlanets.h"
#include "ephemeris/precise/PreciseEphemeris.h"

#include <cmath>
#include <cstdlib>
#include <functional>

// The birth-data window and the command line offer the years 1900 to 2050: the range of both engines.
static_assert(PreciseFirstYear == 1900 && PreciseLastYear == 2050, "the precise engine serves the years of the window");

SymbolTriple Symbol_Numbers(int bodyDegree) {
    int k = bodyDegree;
    if (k < 1)
        k = k + 360;
    int f = k + 1;
    if (f > 360)
        f = f - 360;
    int q = f + 1;
    if (q > 360)
        q = q - 360;
    return {SymbolNumber(k), SymbolNumber(f), SymbolNumber(q)};
}

BirthData captureBirthData(const EnteredValues& values, int hour, int minute, const ZoneOffset& zone, bool isEast,
                           bool isSouth, bool isDST) {
    BirthData birth;
    birth.Name = values.Name;
    birth.Month = std::int16_t(values.MonthIndex + 1);
    birth.Day = std::int16_t(values.Day);
    birth.Year = std::int16_t(values.Year);
    birth.Hour = std::int16_t(hour);
    birth.Minute = std::int16_t(minute);
    birth.ZoneHours = std::int16_t(std::abs(zone.Hours));
    birth.ZoneMinutes = std::int16_t(std::abs(zone.Minutes));
    birth.ZoneSeconds = std::int16_t(std::abs(zone.Seconds));
    birth.LonDeg = std::int16_t(wholeNumberIn(values.LonDeg).value_or(0));
    birth.LonMin = std::int16_t(wholeNumberIn(values.LonMin).value_or(0));
    birth.LatDeg = std::int16_t(wholeNumberIn(values.LatDeg).value_or(0));
    birth.LatMin = std::int16_t(wholeNumberIn(values.LatMin).value_or(0));
    birth.IsEast = isEast;
    birth.IsSouth = isSouth;
    birth.IsDST = isDST;
    return birth;
}

namespace {

// Bounds on how fast each point's longitude can change, in degrees a day, forwards or backwards, with a margin
// over the largest rate either engine gives from 1899 to 2051; the span search relies on them (a bound too low
// could step over a brief return into a degree). The Ascendant has none: near the polar circles it sweeps
// through much of the zodiac within minutes, and beyond them it jumps to the opposite point.
constexpr std::array<double, 15> MostDegreesPerDay = {
    1.1,             // Sun (at most 1.02)
    16.5,            // Moon (at most 15.4)
    2.5,             // Mercury (at most 2.2)
    1.4,             // Venus (at most 1.26)
    0.9,             // Mars (at most 0.80)
    0.3,             // Jupiter (at most 0.25)
    0.16,            // Saturn (at most 0.13)
    0.08,            // Uranus (at most 0.066)
    0.05,            // Neptune (at most 0.040)
    0.05,            // Pluto (at most 0.041)
    0.35,            // North Node (the mean node at most 0.053, the true node, swinging about it, 0.26)
    UnboundedSpeed,  // Ascendant
    420.0,           // Midheaven (at most the sidereal rate over the cosine of the obliquity, 394)
    UnboundedSpeed,  // Descendant
    420.0,           // Imum Coeli
};

constexpr double MinutesPerDay = 1440.0;

BodyReading bodyReading(ReadingBody body, const BodyPosition& position) {
    return {body, position.Longitude, position.Degree, Symbol_Numbers(position.Degree)};
}

// The birth as the spans count from it: its universal instant, the offset its clock kept and the clock the
// spans are shown on.
struct SpanBirth {
    std::int64_t UtcSeconds;
    int OffsetSeconds;
    const BirthClock& Clock;
};

// Whether a point can turn back across an edge of its degree and return within a year: the planets and the
// node. The Sun and the Moon never turn back, and the angles come round again only with the whole sky.
bool canReturn(ReadingBody body) {
    return int(body) >= int(ReadingBody::Mercury) && int(body) <= int(ReadingBody::NorthNode);
}

// The span of `body` with its longitude at minute m from the birth given by `longitudeAt`.
SymbolSpan spanOf(ReadingBody body, const std::function<double(std::int64_t)>& longitudeAt, const SpanBirth& birth) {
    const double bound = MostDegreesPerDay[std::size_t(body)] / MinutesPerDay;
    return spanOnClock(findMinuteSpan(longitudeAt, bound, SpanSearchMinutes, canReturn(body)), birth.UtcSeconds,
                       birth.OffsetSeconds, birth.Clock);
}

// The engines' index of one of the seven other than the Moon.
std::size_t planetIndex(ReadingBody body) {
    switch (body) {
    case ReadingBody::Mercury: return std::size_t(PlanetBody::Mercury);
    case ReadingBody::Venus: return std::size_t(PlanetBody::Venus);
    case ReadingBody::Mars: return std::size_t(PlanetBody::Mars);
    case ReadingBody::Jupiter: return std::size_t(PlanetBody::Jupiter);
    case ReadingBody::Saturn: return std::size_t(PlanetBody::Saturn);
    default: break;
    }
    return std::size_t(PlanetBody::Sun);
}

// The longitude of one of the seven at minute m from a universal instant, as `engine` places it.
double sevenLongitude(ReadingBody body, PositionEngine engine, std::int64_t universalSeconds, std::int64_t m) {
    const CivilDateTime universal = DateTimeAfter1970(universalSeconds + m * 60);
    if (engine == PositionEngine::Precise) {
        const PrecisePositions precise = precisePositionsAt(universal);
        return body == ReadingBody::Moon ? precise.Moon.Longitude : precise.Planets[planetIndex(body)].Longitude;
    }
    // The universal instant itself: no zone, no daylight saving; the seconds a place's own clock may add go in
    // as the zone's seconds, which the mean-orbit Moon reads (it takes the clock's hour and minute only).
    BirthMoment moment;
    moment.Local = universal;
    moment.Local.Second = 0;
    moment.ZoneSeconds = universal.Second;
    if (body == ReadingBody::Moon)
        return Moon_Calculation(moment).Longitude;
    return Planet_Calculation(moment)[planetIndex(body)].Longitude;
}

// The place's latitude and longitude from the birth data, in degrees, north and east positive.
double signedDegrees(int degrees, int minutes, bool negative) {
    const double value = degrees + minutes / 60.0;
    return negative ? -value : value;
}

constexpr std::array<std::string_view, 7> HouseSystemNames = {"Placidus", "Koch",       "Regiomontanus", "Campanus",
                                                              "Equal",    "Whole Sign", "Porphyry"};

// "78°13′ N" of a latitude in degrees.
std::string latitudeText(double latitude) {
    const long minutes = std::lround(std::fabs(latitude) * 60.0);
    const long minute = minutes % 60;
    return std::to_string(minutes / 60) + "\u00b0" + (minute < 10 ? "0" : "") + std::to_string(minute) + "\u2032 "
           + (latitude < 0 ? "S" : "N");
}

ChartHouses chartHouses(HouseSystem system, double julianDay, double latitude, double longitude) {
    const ChartSky sky = chartSky(julianDay, longitude);
    const HouseCusps cusps = houseCusps(system, sky.Armc, latitude, sky.TrueObliquity);
    ChartHouses houses;
    houses.Requested = cusps.Requested;
    houses.System = cusps.System;
    houses.FellBack = cusps.FellBack;
    for (int k = 1; k <= HouseCount; ++k) {
        CuspReading& cusp = houses.Cusps[std::size_t(k - 1)];
        cusp.House = k;
        cusp.Longitude = cusps.Cusps[std::size_t(k - 1)];
        cusp.Degree = int(std::floor(cusp.Longitude));
        cusp.Symbols = Symbol_Numbers(cusp.Degree);
    }
    if (houses.FellBack)
        houses.Note = std::string(houseSystemName(houses.Requested)) + " has no house cusps at " + latitudeText(latitude)
                      + ", beyond the polar circle, where part of the zodiac never rises or never sets. The cusps "
                        "are Porphyry's instead: each quarter of the chart between the angles divided into three.";
    return houses;
}

FullChart fullChart(const BirthData& birth, const CivilDateTime& universal, const ChartRequest& request) {
    const NodeKind node = request.Node;
    const double julianDay = julianDayOf(universal);
    const double latitude = signedDegrees(birth.LatDeg, birth.LatMin, birth.IsSouth);
    const double longitude = signedDegrees(birth.LonDeg, birth.LonMin, !birth.IsEast);
    FullChart chart;
    chart.Node = node;
    const OuterBody outer[] = {OuterBody::Uranus, OuterBody::Neptune, OuterBody::Pluto};
    for (int o = 0; o < OuterBodyCount; ++o)
        chart.Bodies[o] = bodyReading(ReadingBody(int(ReadingBody::Uranus) + o),
                                      outerPlanetPosition(outer[o], julianDay));
    chart.Bodies[3] = bodyReading(ReadingBody::NorthNode, lunarNodePosition(node, julianDay));
    const ChartAngles angles = chartAngles(julianDay, latitude, longitude);
    chart.Angles = {
        bodyReading(ReadingBody::Ascendant, angles.Ascendant), bodyReading(ReadingBody::Midheaven, angles.Midheaven),
        bodyReading(ReadingBody::Descendant, angles.Descendant), bodyReading(ReadingBody::ImumCoeli, angles.ImumCoeli)};
    chart.Houses = chartHouses(request.Houses, julianDay, latitude, longitude);
    return chart;
}

// Every span of a full reading, each searched with the computation that placed its body.
void addSpans(AstrologyReading& reading, const BirthData& birth, const SpanBirth& born,
              const CivilDateTime& universal) {
    const std::int64_t universalSeconds = SecondsSince1970(universal);
    const PositionEngine engine = reading.Engine;
    for (BodyReading& body : reading.Bodies) {
        const ReadingBody which = body.Body;
        body.Span = spanOf(
            which, [&](std::int64_t m) { return sevenLongitude(which, engine, universalSeconds, m); }, born);
    }
    FullChart& chart = *reading.Chart;
    const double julianDay = julianDayOf(universal);
    auto at = [julianDay](std::int64_t m) { return julianDay + double(m) / MinutesPerDay; };
    const OuterBody outer[] = {OuterBody::Uranus, OuterBody::Neptune, OuterBody::Pluto};
    for (int o = 0; o < OuterBodyCount; ++o) {
        const OuterBody which = outer[o];
        chart.Bodies[o].Span = spanOf(
            chart.Bodies[o].Body, [&](std::int64_t m) { return outerPlanetPosition(which, at(m)).Longitude; }, born);
    }
    const NodeKind node = chart.Node;
    chart.Bodies[3].Span = spanOf(
        ReadingBody::NorthNode, [&](std::int64_t m) { return lunarNodePosition(node, at(m)).Longitude; }, born);
    // The Descendant and the Imum Coeli lie a half turn from the Ascendant and the Midheaven, so they change
    // degree at the same minutes.
    const double latitude = signedDegrees(birth.LatDeg, birth.LatMin, birth.IsSouth);
    const double longitude = signedDegrees(birth.LonDeg, birth.LonMin, !birth.IsEast);
    chart.Angles[0].Span = spanOf(
        ReadingBody::Ascendant,
        [&](std::int64_t m) { return chartAngles(at(m), latitude, longitude).Ascendant.Longitude; }, born);
    chart.Angles[1].Span = spanOf(
        ReadingBody::Midheaven,
        [&](std::int64_t m) { return chartAngles(at(m), latitude, longitude).Midheaven.Longitude; }, born);
    chart.Angles[2].Span = chart.Angles[0].Span;
    chart.Angles[3].Span = chart.Angles[1].Span;
}

}  // namespace

double pointLongitude(ReadingBody body, PositionEngine engine, NodeKind node, std::int64_t utcSeconds) {
    if (int(body) < int(ReadingBodyNames.size()))
        return sevenLongitude(body, engine, utcSeconds, 0);
    const double julianDay = julianDayOf(DateTimeAfter1970(utcSeconds));
    switch (body) {
    case ReadingBody::Uranus: return outerPlanetPosition(OuterBody::Uranus, julianDay).Longitude;
    case ReadingBody::Neptune: return outerPlanetPosition(OuterBody::Neptune, julianDay).Longitude;
    case ReadingBody::Pluto: return outerPlanetPosition(OuterBody::Pluto, julianDay).Longitude;
    default: break;
    }
    return lunarNodePosition(node, julianDay).Longitude;
}

double mostDegreesPerDay(ReadingBody body) {
    return MostDegreesPerDay[std::size_t(body)];
}

AstrologyReading assembleReading(const BirthData& birth, const ZoneOffset& zone, PositionEngine engine,
                                 const ChartRequest& request) {
    // One birth instant for every body: the signed zone correction and the daylight-saving hour. The place
    // (longitude, latitude and their hemispheres) does not enter.
    BirthMoment moment;
    moment.Local = {birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute};
    moment.ZoneHours = zone.Hours;
    moment.ZoneMinutes = zone.Minutes;
    moment.ZoneSeconds = zone.Seconds;
    moment.IsDST = birth.IsDST;

    const CivilDateTime ut = birthUniversalDateTime(moment);
    PlanetPositions planets;
    BodyPosition moon;
    if (engine == PositionEngine::Precise) {
        const PrecisePositions precise = preciseCalculation(moment);
        planets = precise.Planets;
        moon = precise.Moon;
    } else {
        planets = Planet_Calculation(moment);
        moon = Moon_Calculation(moment);
    }

    auto planet = [&planets](PlanetBody body) { return planets[std::size_t(body)]; };
    const std::array<BodyPosition, 7> inWindowOrder = {planet(PlanetBody::Sun),     moon,
                                                       planet(PlanetBody::Mercury), planet(PlanetBody::Venus),
                                                       planet(PlanetBody::Mars),    planet(PlanetBody::Jupiter),
                                                       planet(PlanetBody::Saturn)};

    AstrologyReading reading{};
    reading.Engine = engine;
    reading.UtYear = ut.Year;
    reading.UtMonth = ut.Month;
    reading.UtDay = ut.Day;
    reading.UtHour = ut.Hour;
    reading.UtMinute = ut.Minute;
    reading.UtSecond = ut.Second;
    for (std::size_t b = 0; b < inWindowOrder.size(); ++b) {
        const BodyPosition& position = inWindowOrder[b];
        reading.Bodies[b] = bodyReading(ReadingBody(b), position);
    }
    if (request.FullChart) {
        reading.Chart = fullChart(birth, ut, request);
        // The offset the birth's clock kept: the correction reversed, an hour more with daylight saving.
        const int offset = -(zone.Hours * 3600 + zone.Minutes * 60 + zone.Seconds) + (birth.IsDST ? 3600 : 0);
        const BirthClock clock = request.Clock.value_or(BirthClock(offset));
        if (request.Spans)
            addSpans(reading, birth, {SecondsSince1970(ut), offset, clock}, ut);
    }
    return reading;
}

std::string placeText(const BodyReading& body) {
    // Whole minutes of arc from 0 Aries; a longitude of exactly 360 is 0 Aries again.
    const long minutes = long(std::floor(body.Longitude * 60.0)) % (360 * 60);
    const int sign = int(minutes / (30 * 60));
    const long inSign = minutes % (30 * 60);
    const std::string_view signName = CatalogueEntry(SymbolNumber(sign * 30 + 1)).SignName;
    std::string text(pointName(body.Body));
    const long minute = inSign % 60;
    text += " at " + std::to_string(inSign / 60) + "\u00b0" + (minute < 10 ? "0" : "") + std::to_string(minute)
            + "\u2032 ";
    text += signName;
    return text;
}

std::string positionTextOf(const BodyReading& body, PositionEngine engine) {
    return placeText(body) + ", " + std::string(PositionEngineWords[std::size_t(engine)]);
}

std::string chartNoteText(const BodyReading& body, PositionEngine engine, NodeKind node) {
    std::string text;
    if (int(body.Body) < int(ReadingBodyNames.size()))
        text = positionTextOf(body, engine);
    else if (body.Body == ReadingBody::NorthNode)
        text = placeText(body) + (node == NodeKind::Mean ? ", mean node" : ", true node");
    else
        text = placeText(body);
    if (body.Span)
        text += "; " + spanText(*body.Span);
    return text;
}

std::vector<const BodyReading*> everyPoint(const AstrologyReading& reading) {
    std::vector<const BodyReading*> points;
    for (const BodyReading& body : reading.Bodies)
        points.push_back(&body);
    if (reading.Chart) {
        for (const BodyReading& body : reading.Chart->Bodies)
            points.push_back(&body);
        if (reading.Chart->HasAngles)
            for (const BodyReading& angle : reading.Chart->Angles)
                points.push_back(&angle);
    }
    return points;
}

bool hasHouses(const AstrologyReading& reading) {
    return reading.Chart && reading.Chart->HasAngles && reading.Chart->Houses.Cusps.back().House == int(HouseCount);
}

std::string_view houseSystemName(HouseSystem system) {
    return HouseSystemNames[std::size_t(system)];
}

std::string houseSystemText(const ChartHouses& houses) {
    std::string text = std::string(houseSystemName(houses.System)) + " houses";
    if (houses.System != houses.Requested)
        text += " (" + std::string(houseSystemName(houses.Requested)) + " asked for)";
    return text;
}

std::string cuspName(int house) {
    return "Cusp of house " + std::to_string(house);
}

std::string cuspPlaceText(const CuspReading& cusp) {
    BodyReading asBody{ReadingBody::Ascendant, cusp.Longitude, cusp.Degree, cusp.Symbols};
    std::string text = placeText(asBody);
    // placeText begins with the point's name; the cusp's replaces it.
    return cuspName(cusp.House) + text.substr(pointName(ReadingBody::Ascendant).size());
}
