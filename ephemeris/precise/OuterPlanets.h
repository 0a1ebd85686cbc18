#pragma once
// The outer planets of a full chart: apparent geocentric ecliptic longitudes of the true equinox of date of
// Uranus, Neptune and Pluto, as the real sky shows them at a moment of universal time, reduced the same way as
// the seven bodies of PreciseEphemeris.h. Pure C++, double precision, pure functions of their arguments.
//
// Time scales: the moment is a Julian Day of universal time (UT1; julianDayOf in PreciseEphemeris.h turns a
//   universal date and time into one); the series run on dynamical time, TT = UT1 + Delta T (DeltaT.h), with
//   TDB taken as TT.
// Model: Uranus and Neptune from truncated VSOP87B series (heliocentric, ecliptic and equinox of J2000; the same
//   theory and generator as the seven), Pluto from the series of Meeus (Astronomical Algorithms, ch. 37: a fit to
//   DE200 for 1885-2099, heliocentric, ecliptic and equinox of J2000); then, as for the seven, light time and
//   annual aberration to first order from the body's and the Earth's velocities, precession to the ecliptic and
//   equinox of date (IAU 2006) and nutation in longitude (IAU 1980).
// Frame: geocentric, ecliptic of date, true equinox of date; apparent.
// Units: degrees, 0 <= Longitude < 360, with its whole degree Degree = floor(Longitude).
// Valid range: universal dates from 1899-12-31 to 2051-01-01 (Pluto's series holds 1885-2099).
// Accuracy, against a JPL-based ephemeris at 3,000 random moments of 1900-2050 (tests/ephemeris_chart): largest
//   error Uranus 3.4", Neptune 2.3", Pluto 1.4" (the truncation of the series adds up to 1.3" for Uranus and
//   0.4" for Neptune, generated/Vsop87Tables.cpp). The whole degree agrees in 100% (Uranus, Neptune) and 99.93%
//   (Pluto) of moments.
#include "ephemeris/BirthMoment.h"

enum class OuterBody { Uranus, Neptune, Pluto };
inline constexpr int OuterBodyCount = 3;

// Apparent geocentric ecliptic longitude of the true equinox of date at a Julian Day of universal time (UT1).
BodyPosition outerPlanetPosition(OuterBody body, double julianDayUT);
