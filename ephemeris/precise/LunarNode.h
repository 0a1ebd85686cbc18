#pragma once
// The Moon's ascending (North) node: where the Moon's path crosses the ecliptic going north, as a longitude of
// the true equinox of date. Pure C++, double precision, pure functions of their arguments.
//
// Two nodes:
//   Mean: the node of the Moon's mean orbit, a polynomial in time that moves smoothly backwards (about 19.3
//     degrees a year);
//   True: the osculating node, the node of the orbit the Moon follows at that instant (the plane of its
//     geocentric position and velocity), which swings up to about 1.7 degrees either side of the mean node.
// Both are "apparent" in the sense astrology programs use: of the true equinox of date (the mean equinox of date
//   plus the nutation in longitude). A node is a direction in space, not a body that sends light, so neither
//   light time nor aberration applies.
// Time scales: the moment is a Julian Day of universal time (UT1); the theory runs on TT = UT1 + Delta T.
// Units: degrees, 0 <= Longitude < 360, with its whole degree Degree = floor(Longitude).
// Valid range: universal dates from 1899-12-31 to 2051-01-01.
// Model: the mean node from the polynomial of Chapront, Chapront-Touze and Francou (1998; Meeus, Astronomical
//   Algorithms, 2nd ed., eq. 47.7); the true node from the Moon's direction and its rate in the truncated
//   ELP/MPP02 longitude and latitude series (MoonInertialLongitude.h); both plus the precession to the mean
//   equinox of date and the nutation in longitude (IAU 1980, EquinoxOfDate.h).
// Accuracy, against a JPL-based ephemeris at 3,000 random moments of 1900-2050 (tests/ephemeris_chart): largest
//   error mean node 0.13", true node 4.6"; the whole degree agrees in 100% of moments for both.
#include "ephemeris/BirthMoment.h"

enum class NodeKind { True, Mean };

// The Moon's ascending (North) node, apparent, of the true equinox of date.
BodyPosition lunarNodePosition(NodeKind kind, double julianDayUT);
