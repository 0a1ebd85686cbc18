#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"

#include "common/CivilDays.h"

#include <cmath>
#include <cstdint>

// Every expression below keeps the grouping and order in which it is documented: the whole-degree results
// sit next to a boundary for some births, so a reordered sum can move a body into the next degree.

const std::array<ElementRow, PlanetBodyCount> ElementTable = {{
    // a0, a1, e0, e1, i0, i1, Node0, Node1, Perihelion0, Perihelion1, L0, L1
    {0.38709893, 0.00000066, 0.20563069, 0.00002527, 7.00487, -23.51, 48.33167, -446.3, 77.45645, 573.57, 252.25084,
     538101628.29},  // Mercury
    {0.72333199, 0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86, 76.68069, -996.89, 131.53298, -108.8, 181.97973,
     210664136.06},  // Venus
    {1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25, 102.94719, 1198.28,
     100.46435, 129597740.63},  // Earth-Moon barycentre, for the Sun
    {1.52366231, -0.00007221, 0.09341233, 0.00011902, 1.85061, -25.47, 49.57854, -1020.19, 336.04084, 1560.78,
     355.45332, 68905103.78},  // Mars
    {5.20336301, 0.00060737, 0.04839266, -0.0001288, 1.3053, -4.15, 100.55615, 1217.17, 14.75385, 839.93, 34.40438,
     10925078.35},  // Jupiter
    {9.53707032, -0.0030153, 0.0541506, -0.00036762, 2.48446, 6.11, 113.71504, -1591.05, 92.43194, -1948.89, 49.94432,
     4401052.95},  // Saturn
}};

namespace {

// An angle in degrees with a rate in arcseconds per century, at T centuries, in radians (not reduced).
double secularAngle(double base, double ratePerCentury, double T) {
    return (base + (ratePerCentury * T) / ArcsecondsPerDegree) * MeanOrbitDegreeToRadian;
}

// A body's heliocentric ecliptic X and Y in AU (J2000) from its elements and its true anomaly (radians).
struct EclipticXY {
    double X;
    double Y;
};
inline EclipticXY heliocentricXY(const ElementSet& planet, double trueAnomaly) {
    const double radius = planet.a * (1 - planet.e * planet.e) / (1 + planet.e * std::cos(trueAnomaly));
    const double u = (trueAnomaly + planet.Perihelion) - planet.Node;
    return {radius * (std::cos(planet.Node) * std::cos(u) - std::sin(u) * std::sin(planet.Node) * std::cos(planet.i)),
            radius * (std::sin(planet.Node) * std::cos(u) + std::sin(u) * std::cos(planet.Node) * std::cos(planet.i))};
}

// While above 360 subtract 360, then while below 0 add 360.
double reduceLongitude(double lambda) {
    while (lambda > 360)
        lambda -= 360;
    while (lambda < 0)
        lambda += 360;
    return lambda;
}

}  // namespace

CivilDateTime birthUniversalDateTime(const BirthMoment& birth) {
    std::int64_t correction = (std::int64_t(birth.ZoneHours) * 60 + birth.ZoneMinutes) * 60 + birth.ZoneSeconds;
    if (birth.IsDST)
        correction -= 3600;  // the clock ran one hour ahead of the zone's standard time
    return DateTimeAfter1970(SecondsSince1970(birth.Local) + correction);
}

ElementSet Orbital_Elements(PlanetBody body, double d) {
    const ElementRow& row = ElementTable[std::size_t(body)];
    const double T = d / DaysPerJulianCentury;
    ElementSet set;
    set.a = row.a0 + row.a1 * T;
    set.e = row.e0 + row.e1 * T;
    set.i = secularAngle(row.i0, row.i1, T);
    set.Node = secularAngle(row.Node0, row.Node1, T);
    set.Perihelion = secularAngle(row.Perihelion0, row.Perihelion1, T);
    set.L = Angle_Reduction(secularAngle(row.L0, row.L1, T));
    return set;
}

double Angle_Reduction(double x) {
    const double q = x / MeanOrbitFullTurn;
    const double f = q - std::trunc(q);
    double r = f * MeanOrbitFullTurn;
    if (r < 0)
        r = r + MeanOrbitFullTurn;
    return r;
}

KeplerOutcome keplerIteration(double M, double e) {
    double E = M + (e * std::sin(M)) * (1 + e * std::cos(M));
    int steps = 0;
    for (;;) {
        const double previous = E;
        E = previous - ((previous - e * std::sin(previous)) - M) / (1 - e * std::cos(previous));
        ++steps;
        if (std::fabs(E - previous) <= KeplerTolerance)
            break;
    }
    double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E * 0.5));
    if (nu < 0)
        nu = nu + MeanOrbitFullTurn;
    return {E, nu, steps};
}

double Kepler_Solution(double M, double e) {
    return keplerIteration(M, e).TrueAnomaly;
}

double Direction_Angle(double y, double x) {
    if (x > 0)
        return std::atan(y / x);
    if (x == 0) {
        if (y > 0)
            return MeanOrbitHalfTurn / 2;
        if (y < 0)
            return -MeanOrbitHalfTurn / 2;
        return 0;
    }
    if (y >= 0)
        return MeanOrbitHalfTurn - std::atan(-y / x);
    return -(MeanOrbitHalfTurn - std::atan(y / x));
}

EarthPosition earthPosition(double d) {
    const ElementSet earth = Orbital_Elements(PlanetBody::Sun, d);
    // The Earth in its orbital plane; its inclination and node do not enter.
    const double earthMeanAnomaly = Angle_Reduction(earth.L - earth.Perihelion);
    const double earthTrueAnomaly = Kepler_Solution(earthMeanAnomaly, earth.e);
    const double earthRadius = earth.a * (1 - earth.e * earth.e) / (1 + earth.e * std::cos(earthTrueAnomaly));
    return {earthRadius * std::cos(earthTrueAnomaly + earth.Perihelion),
            earthRadius * std::sin(earthTrueAnomaly + earth.Perihelion)};
}

double Geocentric_Longitude(PlanetBody body, double d, const EarthPosition& earth) {
    // The body; the Sun sits at the heliocentric origin, and its own elements are not needed.
    double X = 0;
    double Y = 0;
    if (body != PlanetBody::Sun) {
        const ElementSet planet = Orbital_Elements(body, d);
        const double meanAnomaly = Angle_Reduction(planet.L - planet.Perihelion);
        const EclipticXY at = heliocentricXY(planet, Kepler_Solution(meanAnomaly, planet.e));
        X = at.X;
        Y = at.Y;
    }

    const double x = X - earth.X;
    const double y = Y - earth.Y;
    return directionDegreesOf(Direction_Angle(y, x));
}

double Geocentric_Longitude(PlanetBody body, double d) {
    return Geocentric_Longitude(body, d, earthPosition(d));
}

double directionDegreesOf(double direction) {
    return reduceLongitude(direction * (180 / MeanOrbitHalfTurn));
}

double precessionInLongitude(double d) {
    const double T = d / DaysPerJulianCentury;
    return (5028.796195 * T + 1.1054348 * T * T) / 3600.0;
}

double longitudeAtDate(PlanetBody body, double d) {
    return reduceLongitude(Geocentric_Longitude(body, d) + precessionInLongitude(d));
}

double Day_Number(int year, int month, int day, int hour, int minute) {
    const std::int64_t y = year;
    const std::int64_t m = month;
    std::int64_t W = 367 * y - FloorDivide(7 * (y + FloorDivide(m + 9, 12)), 4) + FloorDivide(275 * m, 9) + day;
    // The whole-day count takes every fourth year for a leap year; before 1900-03-01 it would count a
    // 29 February 1900 that never was, and land one day early.
    if (year < 1900 || (year == 1900 && month < 3))
        W += 1;
    return (double(W) - 730531.5) + (hour + minute / 60.0) / 24;
}

PlanetPositions Planet_Calculation(const BirthMoment& birth) {
    const CivilDateTime ut = birthUniversalDateTime(birth);
    // The seconds of a place's own clock (local mean time) are added to the day number of the minute; with none
    // the sum is the day number's own bits.
    const double d = Day_Number(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute) + ut.Second / 86400.0;
    // The Earth and the precession are the same for every body of one moment: computed once.
    const double precession = precessionInLongitude(d);

    // The six orbits (the Sun's row is the Earth's) and their Kepler equations, solved side by side: each
    // equation takes exactly the steps and the arithmetic of keplerIteration, but the independent steps of
    // different bodies overlap in the processor instead of waiting on one another. The longitudes are the
    // same bits as longitudeAtDate gives, body by body.
    std::array<ElementSet, PlanetBodyCount> elements{};
    std::array<double, PlanetBodyCount> meanAnomaly{}, eccentricAnomaly{};
    for (int b = 0; b < PlanetBodyCount; ++b) {
        elements[b] = Orbital_Elements(PlanetBody(b), d);
        meanAnomaly[b] = Angle_Reduction(elements[b].L - elements[b].Perihelion);
    }
    for (int b = 0; b < PlanetBodyCount; ++b) {
        const double M = meanAnomaly[b];
        const double e = elements[b].e;
        eccentricAnomaly[b] = M + (e * std::sin(M)) * (1 + e * std::cos(M));
    }
    std::array<bool, PlanetBodyCount> solved{};
    for (int open = PlanetBodyCount; open > 0;) {
        for (int b = 0; b < PlanetBodyCount; ++b) {
            if (solved[b])
                continue;
            const double M = meanAnomaly[b];
            const double e = elements[b].e;
            const double previous = eccentricAnomaly[b];
            const double E = previous - ((previous - e * std::sin(previous)) - M) / (1 - e * std::cos(previous));
            eccentricAnomaly[b] = E;
            if (std::fabs(E - previous) <= KeplerTolerance) {
                solved[b] = true;
                --open;
            }
        }
    }
    std::array<double, PlanetBodyCount> trueAnomaly{};
    for (int b = 0; b < PlanetBodyCount; ++b) {
        const double e = elements[b].e;
        double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(eccentricAnomaly[b] * 0.5));
        if (nu < 0)
            nu = nu + MeanOrbitFullTurn;
        trueAnomaly[b] = nu;
    }

    // As earthPosition and Geocentric_Longitude go on from the true anomalies.
    const std::size_t sun = std::size_t(PlanetBody::Sun);
    const ElementSet& earth = elements[sun];
    const double earthRadius = earth.a * (1 - earth.e * earth.e) / (1 + earth.e * std::cos(trueAnomaly[sun]));
    const EarthPosition earthAt{earthRadius * std::cos(trueAnomaly[sun] + earth.Perihelion),
                                earthRadius * std::sin(trueAnomaly[sun] + earth.Perihelion)};
    PlanetPositions positions{};
    for (int b = 0; b < PlanetBodyCount; ++b) {
        double X = 0;
        double Y = 0;
        if (PlanetBody(b) != PlanetBody::Sun) {
            const EclipticXY at = heliocentricXY(elements[b], trueAnomaly[b]);
            X = at.X;
            Y = at.Y;
        }
        const double x = X - earthAt.X;
        const double y = Y - earthAt.Y;
        const double lambda = reduceLongitude(directionDegreesOf(Direction_Angle(y, x)) + precession);
        positions[std::size_t(b)] = {lambda, int(std::floor(lambda))};
    }
    return positions;
}
