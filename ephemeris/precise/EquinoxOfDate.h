#pragma once
// From the fixed ecliptic and equinox of J2000 to the true equinox of date: precession of the ecliptic and the
// equinox, nutation in longitude and obliquity, and the obliquity of date. Pure C++, double precision.
//
// Time argument: T, Julian centuries of dynamical time (TT) from J2000.0.
// Valid range: the formulas hold for centuries around J2000; the engine uses them for 1899-2051 (|T| <= 1.01).

#include <array>

// The angles of the ecliptic's precession (IAU 2006, P03: Capitaine, Wallace and Chapront 2003, A&A 412, 567;
// IERS Conventions 2010, section 5.6.4), in radians:
//   NodeLongitude (Pi_A): longitude, on the J2000 ecliptic from the J2000 equinox, of the ascending node of the
//     ecliptic of date on the J2000 ecliptic;
//   Inclination (pi_A): the angle between the two ecliptics;
//   GeneralPrecession (p_A): the general precession in longitude, so that a longitude on the ecliptic of date
//     counted from that node is Pi_A + p_A plus the arc from the node.
// Accuracy: well under 0.01" over the engine's range.
struct EclipticPrecession {
    double NodeLongitude;
    double Inclination;
    double GeneralPrecession;
};
EclipticPrecession eclipticPrecession(double T);

// The ecliptic longitude, on the mean ecliptic and equinox of date, of a direction given in rectangular
// coordinates (any unit) on the J2000 ecliptic and equinox; radians, not reduced (within about 2 turns).
double longitudeOfDate(const std::array<double, 3>& j2000, const EclipticPrecession& precession);

// Nutation in longitude (Delta psi), radians: the 20 largest terms (down to 0.0046") of the IAU 1980 theory of
// nutation (Seidelmann 1982; the table and fundamental arguments as in Meeus, Astronomical Algorithms, ch. 22).
// Adding it to a longitude of the mean equinox of date gives the longitude of the true equinox of date.
// Accuracy: about 0.05" against the full IAU 1980 series, and within about 0.1" of the IAU 2000A model.
double nutationInLongitude(double T);

// Nutation in longitude (Delta psi) and in obliquity (Delta epsilon), radians, from the same 20 terms of the
// IAU 1980 theory. Adding Delta epsilon to the mean obliquity of date gives the true obliquity of date.
// Accuracy: Delta epsilon within about 0.05" of the full IAU 1980 series, 0.1" of IAU 2000A.
struct Nutation {
    double Longitude;
    double Obliquity;
};
Nutation nutation(double T);

// The mean obliquity of the ecliptic of date, radians (IAU 2006: Hilton et al. 2006, IERS Conventions 2010,
// eq. 5.40). Accuracy: well under 0.01" over the engine's range.
double meanObliquity(double T);
