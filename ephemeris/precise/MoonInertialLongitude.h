#pragma once
// The Moon's geocentric longitude from the truncated ELP/MPP02 series (Chapront and Francou 2003, the version
// fitted to DE405). Pure C++, double precision.
//
// Time argument: t, Julian centuries of dynamical time (TDB, taken as TT) from J2000.0.
// Frame: geometric, geocentric; the longitude V is counted on the inertial mean ecliptic of date from the
//   departure point of J2000, so that adding the general precession in longitude p_A gives the longitude on the
//   mean ecliptic and equinox of date (to well under 0.01" over the engine's range).
// Units: radians, not reduced.
// Valid range: 1899-2051; accuracy: the truncation errs by at most 3.1" (0.7" rms) against the full series over
//   that range (generated/ElpTables.cpp); the full series agrees with DE405 to a fraction of an arcsecond there.
double moonInertialLongitude(double t);

// The Moon's geocentric direction and its rate from the truncated longitude and latitude series, for its
// osculating node: longitude V as above, latitude U from the inertial mean ecliptic of date (radians), and their
// rates in radians per Julian century (from the series' derivatives, term by term).
// Valid range: 1899-2051; accuracy: the osculating node built from these errs by at most 3.4" (1.0" rms) against
//   the full series over that range (generated/ElpTables.cpp).
struct MoonDirection {
    double Longitude;
    double Latitude;
    double LongitudeRate;
    double LatitudeRate;
};
MoonDirection moonInertialDirection(double t);
