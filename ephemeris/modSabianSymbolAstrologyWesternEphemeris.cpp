#include "ephemeris/modSabianSymbolAstrologyWesternEphemeris.h"

#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"

#include <cmath>

// Every expression below keeps the grouping and order in which it is documented (see the planet module).

const std::array<LunarTerm, LunarTermCount> LunarTermTable = {{
    // Group, D, M, M', F, coefficient (degrees), times E
    {1, 2, 0, -1, 0, +1.274027, false}, {1, 0, 0, 1, 0, +6.288774, false},  {1, 2, 0, 0, 0, +0.658314, false},
    {1, 0, 0, 2, 0, +0.213618, false},  {1, 0, 1, 0, 0, -0.185116, true},   {1, 0, 0, 0, 2, -0.114332, false},
    {2, 2, 0, -2, 0, +0.058793, false}, {2, 2, -1, -1, 0, +0.057066, true}, {2, 2, 0, 1, 0, +0.053322, false},
    {2, 2, -1, 0, 0, +0.045758, true},  {2, 0, 1, -1, 0, -0.040923, true},  {2, 1, 0, 0, 0, -0.034720, false},
    {2, 0, 1, 1, 0, -0.030383, true},   {3, 2, 0, 0, -2, +0.015327, false}, {3, 0, 0, 1, 2, -0.012528, false},
    {3, 0, 0, 1, -2, +0.010980, false}, {3, 4, 0, -1, 0, +0.010675, false}, {3, 0, 0, 3, 0, +0.010034, false},
    {4, 4, 0, -2, 0, +0.008548, false}, {4, 2, 1, -1, 0, -0.007888, true},  {4, 2, 1, 0, 0, -0.006766, true},
    {4, 1, 0, -1, 0, -0.005163, false}, {4, 1, 1, 0, 0, +0.004987, true},   {4, 2, -1, 1, 0, +0.004036, true},
    {4, 2, 0, 2, 0, +0.003994, false},
}};

double Birth_Universal_Time(const BirthMoment& birth) {
    const double H = birth.Local.Hour + birth.Local.Minute / 60.0;
    double S = birth.ZoneHours + birth.ZoneMinutes / 60.0 + birth.ZoneSeconds / 3600.0;
    if (birth.IsDST)
        S = S - 1;
    return H + S;
}

double Julian_Day_Number(int month, int day, int year) {
    const double m = 12.0 * (year + 4800) + month - 3;
    const double r = m - 12 * std::floor(m / 12);
    double n = std::floor((2 * r + 7 + 365 * m) / 12) + day + std::floor(m / 48) - 32083;
    if (n > 2299171)
        n = n + std::floor(m / 4800) - std::floor(m / 1200) + 38;
    return n;
}

double Julian_Centuries(double N, double U) {
    return ((N - 2451545) + U / 24 - 0.5) / DaysPerJulianCentury;
}

double Moon_Longitude(double T) {
    // Mean arguments, truncated after the linear term. L' stays in degrees; none is reduced.
    const double meanLongitude = 218.3164591 + 481267.88134236 * T;
    const double D = (297.8502042 + 445267.1115168 * T) * MeanOrbitDegreeToRadian;
    const double M = (357.5291092 + 35999.0502909 * T) * MeanOrbitDegreeToRadian;
    const double moonAnomaly = (134.9634114 + 477198.8676313 * T) * MeanOrbitDegreeToRadian;
    const double F = (93.2720993 + 483202.0175273 * T) * MeanOrbitDegreeToRadian;
    // Eccentricity factor of the Earth's orbit.
    const double E = (1 - 0.002516 * T) - (0.0000074 * T) * T;

    double groupSums[4] = {0, 0, 0, 0};
    for (const LunarTerm& term : LunarTermTable) {
        const double argument = term.D * D + term.M * M + term.MoonAnomaly * moonAnomaly + term.F * F;
        double value = term.Coefficient * std::sin(argument);
        if (term.TimesE)
            value = value * E;
        groupSums[term.Group - 1] += value;
    }
    const double sum = ((groupSums[0] + groupSums[1]) + groupSums[2]) + groupSums[3];

    // Bring lambda into 0..360 by whole turns, with strict comparisons: 0 and 360 stay as they are. L' was not
    // reduced, so adding or subtracting 360 one turn at a time would take over a thousand steps for births
    // near 1900. Each of those steps is exact (360 is a whole multiple of the last bit of every value on the
    // way), so taking the exact remainder at once gives the same bits.
    double lambda = meanLongitude + sum;
    if (lambda > 360) {
        lambda = std::fmod(lambda, 360.0);
        if (lambda == 0)
            lambda = 360;  // a whole number of turns above 360 stops at 360, not 0
    } else if (lambda < 0) {
        lambda = std::fmod(lambda, 360.0);
        lambda = lambda < 0 ? lambda + 360 : 0.0;  // a whole number of turns below 0 stops at 0 (not -0)
    }
    return lambda;
}

BodyPosition Moon_Calculation(const BirthMoment& birth) {
    const double U = Birth_Universal_Time(birth);
    // The local calendar date: an hour count outside 0..24 carries the moment into the neighbouring day.
    const double N = Julian_Day_Number(birth.Local.Month, birth.Local.Day, birth.Local.Year);
    const double T = Julian_Centuries(N, U);
    const double lambda = Moon_Longitude(T);
    return {lambda, int(std::floor(lambda))};
}
