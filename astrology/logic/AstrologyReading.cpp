#include "astrology/logic/AstrologyReading.h"

#include "ephemeris/modSabianSymbolAstrologyWesternEphemeris.h"
#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"
#include "ephemeris/precise/PreciseEphemeris.h"

#include <cmath>
#include <cstdlib>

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

BirthData Capture_Birth_Data(const EnteredValues& values, int hour, int minute, const ZoneOffset& zone,
                             bool isEast, bool isSouth, bool isDST) {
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
    birth.LonDeg = std::int16_t(Whole_Number(values.LonDeg).value_or(0));
    birth.LonMin = std::int16_t(Whole_Number(values.LonMin).value_or(0));
    birth.LatDeg = std::int16_t(Whole_Number(values.LatDeg).value_or(0));
    birth.LatMin = std::int16_t(Whole_Number(values.LatMin).value_or(0));
    birth.IsEast = isEast;
    birth.IsSouth = isSouth;
    birth.IsDST = isDST;
    return birth;
}

AstrologyReading Assemble_Reading(const BirthData& birth, const ZoneOffset& zone, PositionEngine engine) {
    // One birth instant for every body: the signed zone correction and the daylight-saving hour. The place
    // (longitude, latitude and their hemispheres) does not enter.
    BirthMoment moment;
    moment.Local = {birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute};
    moment.ZoneHours = zone.Hours;
    moment.ZoneMinutes = zone.Minutes;
    moment.ZoneSeconds = zone.Seconds;
    moment.IsDST = birth.IsDST;

    const CivilDateTime ut = Birth_Universal_Date_Time(moment);
    PlanetPositions planets;
    BodyPosition moon;
    if (engine == PositionEngine::Precise) {
        const PrecisePositions precise = Precise_Calculation(moment);
        planets = precise.Planets;
        moon = precise.Moon;
    } else {
        planets = Planet_Calculation(moment);
        moon = Moon_Calculation(moment);
    }

    auto planet = [&planets](PlanetBody body) { return planets[std::size_t(body)]; };
    const std::array<BodyPosition, 7> inWindowOrder = {planet(PlanetBody::Sun),  moon,
                                                       planet(PlanetBody::Mercury), planet(PlanetBody::Venus),
                                                       planet(PlanetBody::Mars), planet(PlanetBody::Jupiter),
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
        reading.Bodies[b] = {ReadingBody(b), position.Longitude, position.Degree, Symbol_Numbers(position.Degree)};
    }
    return reading;
}

std::string Position_Text(const BodyReading& body, PositionEngine engine) {
    // Whole minutes of arc from 0 Aries; a longitude of exactly 360 is 0 Aries again.
    const long minutes = long(std::floor(body.Longitude * 60.0)) % (360 * 60);
    const int sign = int(minutes / (30 * 60));
    const long inSign = minutes % (30 * 60);
    const std::string_view signName = CatalogueEntry(SymbolNumber(sign * 30 + 1)).SignName;
    std::string text(ReadingBodyNames[std::size_t(body.Body)]);
    const long minute = inSign % 60;
    text += " at " + std::to_string(inSign / 60) + "\u00b0" + (minute < 10 ? "0" : "") + std::to_string(minute)
            + "\u2032 ";
    text += signName;
    text += ", ";
    text += PositionEngineWords[std::size_t(engine)];
    return text;
}
