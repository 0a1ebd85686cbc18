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
//   plus the nutation in longitude). The node is a geometric point, so neither light time nor aberration applies.
// Time scales: the moment is a Julian Day of universal time (UT1); the theory runs on TT = UT1 + Delta T.
// Units: degrees, 0 <= Longitude < 360, with its whole degree Degree = floor(Longitude).
// Valid range: universal dates from 1899-12-31 to 2051-01-01.
// Accuracy: see the figures below, measured against a JPL-based ephemeris (tests/ephemeris_precise).
#include "ephemeris/BirthMoment.h"

enum class NodeKind { True, Mean };

// The Moon's ascending (North) node, apparent, of the true equinox of date.
BodyPosition Lunar_Node_Position(NodeKind kind, double julianDayUT);
