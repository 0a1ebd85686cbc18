#pragma once
// The precise engine: apparent geocentric ecliptic longitudes of the true equinox of date of the Sun, the Moon,
// Mercury, Venus, Mars, Jupiter and Saturn, as the real sky shows them at a moment of universal time.
// Pure C++, double precision, pure functions of their arguments.
//
// Time scales: the moment is given in universal time (UT1, to the minute); the series run on dynamical time,
//   TT = UT1 + Delta T (DeltaT.h). TDB is taken as TT (they differ by under 2 ms).
// Model: the planets and the Earth from VSOP87B (HeliocentricState.h), the Moon from ELP/MPP02
//   (MoonInertialLongitude.h); light time and annual aberration to first order (each body's position taken at
//   t - light time and the Earth's likewise, from their velocities); precession to the ecliptic and equinox of
//   date (IAU 2006) and nutation in longitude (IAU 1980, EquinoxOfDate.h). Not modelled: the deflection of
//   light by the Sun (under 0.5" more than a degree from the Sun), the barycentric correction of the Earth's
//   velocity (0.01"), the observer's place on the Earth (the positions are geocentric, as a reading uses them).
// Units: longitudes in degrees at the boundary, radians inside.
// Valid range: universal dates from 1899-12-31 to 2051-01-01, the moments a reading of 1900-2050 can give.
// Accuracy, against a JPL-based ephemeris at 3,000 random moments of 1900-2050 (tests/ephemeris_precise): largest
//   error up to 2026 Sun 0.4", Moon 3.0", Mercury 0.7", Venus 1.5", Mars 2.5", Jupiter 1.9", Saturn 2.3"; after
//   that the Moon follows the forecast of Delta T (0.55" per second of it; 8.8" at most by 2051). The whole
//   degree agrees in 99.93% (Moon) to 100% of moments, all seven together in 99.9%.
// A full chart's other positions, reduced the same way: OuterPlanets.h (Uranus, Neptune, Pluto), LunarNode.h
// (the Moon's mean and true node) and ChartAngles.h (Ascendant, Midheaven, Descendant, Imum Coeli).
#include "ephemeris/BirthMoment.h"
#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"

// The birth years the engine serves; the same as the mean-orbit engine's.
inline constexpr int PreciseFirstYear = 1900;
inline constexpr int PreciseLastYear = 2050;

// The Julian Day of a universal date and time (Gregorian calendar): 2451545.0 at 2000-01-01 12:00.
double julianDayOf(const CivilDateTime& universal);

// The decimal year of a Julian Day: 2000.0 at 2000 January 1, 0h; years of 365.2425 days.
double decimalYearOf(double julianDay);

// Julian centuries of dynamical time from J2000.0 for a Julian Day of universal time: (JD + Delta T - 2451545)
// / 36525, with Delta T in days.
double dynamicalCenturies(double julianDayUT);

// The seven bodies of one moment: the six of the mean-orbit engine, indexed by PlanetBody, and the Moon. Each
// longitude in degrees, 0 <= Longitude < 360, with its whole degree.
struct PrecisePositions {
    PlanetPositions Planets;
    BodyPosition Moon;
};

// The apparent positions at a moment of universal time.
PrecisePositions precisePositionsAt(const CivilDateTime& universal);

// One of the seven at a Julian Day of universal time (UT1), fractions of a second kept: the reduction of
// precisePositionsAt, for a search that asks for one body at many moments. `body` indexes the six of the
// mean-orbit engine; preciseMoonPosition gives the Moon. The frame of the moment (MomentFrame.h) is shared
// with the next call for the same moment, so the Sun and the Moon of one moment cost one frame.
BodyPosition precisePlanetPosition(PlanetBody body, double julianDayUT);
BodyPosition preciseMoonPosition(double julianDayUT);

// The apparent positions at the universal time of a birth (birthUniversalDateTime: the local clock time,
// the zone correction and the daylight-saving hour), the instant the mean-orbit engine uses too.
PrecisePositions preciseCalculation(const BirthMoment& birth);
