#pragma once
// Geocentric ecliptic longitudes of the Sun, Mercury, Venus, Mars, Jupiter and Saturn from mean Keplerian
// elements with linear secular rates. Pure C++, double precision, pure functions of their arguments.
//
// Time scale: universal time is used directly as the time argument (no correction to dynamical time).
// Time argument: the day number d, days with fraction from 2000 January 1, 12:00 UT (d = 0 there).
// Frames: the elements, Orbital_Elements, Geocentric_Longitude and Direction_Angle work on the fixed mean
//   ecliptic and equinox of J2000. longitudeAtDate and Planet_Calculation add the general precession in
//   longitude, so the longitudes a reading uses are on the mean equinox of date.
// Units: angles in radians inside, longitudes in degrees at the boundary; distances in AU.
// Model: pure two-body motion with linearly drifting elements; no perturbations, nutation, aberration or
//   light time. Valid for universal dates from 1899-12-31 to 2051-01-01.
//
// The constants below are the decimal values written here, not the exact pi, 2 pi and pi/180: the whole-degree
// results depend on the last bit near a degree boundary, so this library is compiled without contraction of
// multiply-add and without fast-math, and every expression is kept in its written order.
#include "ephemeris/BirthMoment.h"
#include "ephemeris/EphemerisConstants.h"

#include <array>

// Newton's method on Kepler's equation stops when a step changes E by no more than this (radians).
inline constexpr double KeplerTolerance = 1e-12;

// The bodies in the engine's order, which is also the row of each in ElementTable. Sun's row holds the
// elements of the Earth-Moon barycentre: the Sun's geocentric position is the opposite of the Earth's.
enum class PlanetBody { Mercury = 0, Venus = 1, Sun = 2, Mars = 3, Jupiter = 4, Saturn = 5 };
inline constexpr int PlanetBodyCount = 6;

// Mean elements of one body on the J2000 ecliptic and equinox: base values at d = 0 and rates per Julian
// century. a in AU and AU/century; e dimensionless and per century; i (inclination), Node (longitude of the
// ascending node), Perihelion (longitude of perihelion) and L (mean longitude) in degrees and arcseconds per
// century.
struct ElementRow {
    double a0, a1;
    double e0, e1;
    double i0, i1;
    double Node0, Node1;
    double Perihelion0, Perihelion1;
    double L0, L1;
};

// The table of mean Keplerian elements for J2000 (1800-2050 version), rows indexed by PlanetBody.
extern const std::array<ElementRow, PlanetBodyCount> ElementTable;

// The elements of one body at one moment: a in AU, e, and the angles in radians. i, Node and Perihelion are
// not reduced to one turn; L is reduced to [0, MeanOrbitFullTurn).
struct ElementSet {
    double a;
    double e;
    double i;
    double Node;
    double Perihelion;
    double L;
};

// Elements of body at day number d (J2000 ecliptic and equinox). T = d / 36525; each angle is
// (x0 + (x1 * T) / 3600) * k in exactly this grouping.
ElementSet Orbital_Elements(PlanetBody body, double d);

// x (radians) reduced to [0, MeanOrbitFullTurn) through the quotient: q = x / C, r = (q - trunc(q)) * C, plus C when
// negative.
double Angle_Reduction(double x);

// The outcome of Newton's method on E - e sin E = M: the eccentric anomaly E, the true anomaly (radians,
// [0, MeanOrbitFullTurn)) and the number of Newton steps taken.
struct KeplerOutcome {
    double EccentricAnomaly;
    double TrueAnomaly;
    int Steps;
};

// Solves Kepler's equation for mean anomaly M (radians, as Angle_Reduction gives it) and eccentricity e < 1.
KeplerOutcome keplerIteration(double M, double e);

// The true anomaly of keplerIteration (radians, [0, MeanOrbitFullTurn)).
double Kepler_Solution(double M, double e);

// The angle of the vector (x, y) from the positive x axis in radians, in (-P, P], with P = MeanOrbitHalfTurn; 0 for the
// zero vector. The two-argument arc tangent written with the engine's P.
double Direction_Angle(double y, double x);

// A direction angle (radians, as Direction_Angle gives it) as a longitude in degrees: times (180 / P), then while
// above 360 subtract 360, then while below 0 add 360. 0 <= result <= 360; a direction a hair below 0 (less than
// about 5e-16 rad) gives exactly 360.0.
double directionDegreesOf(double direction);

// Geocentric ecliptic longitude of body at day number d, in degrees on the J2000 ecliptic and equinox,
// 0 <= result <= 360 (360 only when a direction a hair below 0 becomes 360.0 on adding a full turn).
double Geocentric_Longitude(PlanetBody body, double d);

// The Earth's (Earth-Moon barycentre's) heliocentric ecliptic rectangular coordinates X and Y in AU at day
// number d, J2000 ecliptic and equinox, from its mean elements and Kepler's equation.
struct EarthPosition {
    double X;
    double Y;
};
EarthPosition earthPosition(double d);

// Geocentric_Longitude with the Earth's position of the same day number given, so that the six bodies of
// one moment share one solution of the Earth's orbit; the result is bit for bit the same.
double Geocentric_Longitude(PlanetBody body, double d, const EarthPosition& earth);

// The general precession in longitude from J2000 to the equinox of date, in degrees, for day number d:
// (5028.796195 T + 1.1054348 T^2) / 3600 with T = d / 36525, evaluated in that order.
double precessionInLongitude(double d);

// Geocentric ecliptic longitude of body at day number d, in degrees on the mean ecliptic and equinox of date:
// Geocentric_Longitude plus precessionInLongitude, reduced (while above 360 subtract 360, then while below 0
// add 360). 0 <= result <= 360.
double longitudeAtDate(PlanetBody body, double d);

// The day number of a universal date and time (Gregorian calendar): days with fraction from 2000 January 1,
// 12:00 UT. The whole part is 367 y - floor(7 (y + floor((m + 9) / 12)) / 4) + floor(275 m / 9) + D, which counts
// every fourth year as a leap year; a day is added for dates before 1900-03-01, where that count would take 1900
// for a leap year. d = (W - 730531.5) + (h + n / 60) / 24, evaluated in this order. Valid from 1899-12-31 to
// 2051-01-01.
double Day_Number(int year, int month, int day, int hour, int minute);

// The six bodies of a birth, indexed by PlanetBody, each on the mean equinox of date.
using PlanetPositions = std::array<BodyPosition, PlanetBodyCount>;

// Positions of Mercury, Venus, the Sun, Mars, Jupiter and Saturn (in that order) for one birth: the day number
// of birthUniversalDateTime(birth), longitudeAtDate of each body, and its whole degree.
PlanetPositions Planet_Calculation(const BirthMoment& birth);
