#pragma once
// The angles of a chart: the Ascendant (the point of the ecliptic rising on the eastern horizon), the Midheaven
// (the point of the ecliptic culminating on the meridian, south of the zenith in the northern hemisphere), and
// the Descendant and the Imum Coeli opposite them. Pure C++, double precision, pure functions of their arguments.
//
// Time scales: the moment is a Julian Day of universal time (UT1); the Earth's rotation angle and Greenwich mean
//   sidereal time (IAU 2006) take UT1, precession and nutation take TT = UT1 + Delta T (DeltaT.h).
// Model: local apparent sidereal time = Greenwich mean sidereal time + the equation of the equinoxes (nutation
//   in longitude times the cosine of the true obliquity) + the east longitude; the true obliquity of date =
//   the mean obliquity (IAU 2006) + the nutation in obliquity (IAU 1980). The place is given by its geographic
//   (geodetic) latitude, as houses are conventionally computed; no refraction, no polar motion.
// Frame: ecliptic of date, true equinox of date.
// Units: degrees, 0 <= Longitude < 360, with its whole degree Degree = floor(Longitude).
// Valid range: universal dates from 1899-12-31 to 2051-01-01; latitudes -89.99..89.99, longitudes -180..180.
//
// Near and beyond the polar circles: the Ascendant is the intersection of the ecliptic with the horizon that
//   lies in the eastern half of the chart, 0..180 degrees of longitude ahead of the Midheaven. Within about
//   23.4 degrees of a pole (beyond the polar circles) part of the ecliptic never rises, and the formula gives
//   the setting point for some sidereal times; there, as most chart programs do, the opposite point is taken,
//   so that the Ascendant always stays in the eastern hemisphere relative to the Midheaven (and the Descendant
//   in the western). The Midheaven is always the point of the ecliptic on the meridian whose right ascension is
//   the local sidereal time, at every latitude (never swapped). No latitude, however close to a pole, gives NaN.
//   The JPL-based reference program of tests/ephemeris_chart follows the same convention: at 300 random moments
//   and places between 60 and 89.99 degrees, both hemispheres, its Ascendant is ours within 1".
// Accuracy, against a JPL-based ephemeris at 3,000 random moments of 1900-2050 and places within 60 degrees of
//   the equator (tests/ephemeris_chart): largest error Ascendant 0.05", Midheaven 0.03" up to 2049 (for an exact
//   universal time: the angles turn about 15" a second of time, so a birth minute's own uncertainty is far
//   larger); 2.7" in 2050, from 1 January of which the reference's own sidereal time steps away from the IAU 2006
//   formula by about 0.1 s. The whole degree agrees in 100% of moments. Above 60 degrees the Ascendant moves
//   ever faster with the sidereal time and the same errors in time give larger errors in longitude (at most 5.8"
//   at 300 random places from 60 to 89.99 degrees).
#include "ephemeris/BirthMoment.h"

struct ChartAngles {
    BodyPosition Ascendant, Midheaven, Descendant, ImumCoeli;
};

// latitudeDegrees north positive (-89.99..89.99), longitudeDegrees east positive (-180..180).
ChartAngles chartAngles(double julianDayUT, double latitudeDegrees, double longitudeDegrees);

// What the angles and the houses (HouseCusps.h) of a moment and place are computed from, in degrees: the right
// ascension of the meridian (ARMC, the local apparent sidereal time as an angle, 0 <= Armc < 360) and the true
// obliquity of the ecliptic of date. Same model, time scales and range as chartAngles.
struct ChartSky {
    double Armc = 0.0;
    double TrueObliquity = 0.0;
};
ChartSky chartSky(double julianDayUT, double longitudeDegrees);

// The angles for a local apparent sidereal time (the right ascension of the meridian, ARMC, degrees, any turn),
// the true obliquity of the ecliptic (degrees) and a latitude (as above): the geometry of chartAngles without
// the clock, for angles carried forward from a birth's (progressions).
ChartAngles anglesAtSiderealTime(double siderealDegrees, double obliquityDegrees, double latitudeDegrees);

// The true obliquity of the ecliptic at a Julian Day of universal time, degrees: the mean obliquity (IAU 2006)
// plus the nutation in obliquity (IAU 1980), as chartAngles uses it.
double trueObliquityAt(double julianDayUT);
