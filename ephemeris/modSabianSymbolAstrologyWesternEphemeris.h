#pragma once
// The Moon's geocentric ecliptic longitude from the 25 largest periodic terms of the abridged ELP-2000/82
// longitude series, with the mean lunar arguments truncated after their linear terms. Pure C++, double
// precision, pure functions of their arguments.
//
// Time scale: universal time is used directly as the time argument (no correction to dynamical time).
// Time argument: T, Julian centuries of 36525 days from J2000.0 (Julian Day 2451545.0, 2000 January 1,
//   12:00 UT).
// Frame: geocentric, mean ecliptic and equinox of date; no nutation, no topocentric correction.
// Units: longitudes in degrees at the boundary; the arguments D, M, M', F in radians inside.
// Valid for universal dates from 1899-12-31 to 2051-01-01.
#include "ephemeris/BirthMoment.h"

#include <array>

// One periodic term: coefficient (degrees) x sin(D d + M m + M' mp + F f), times E when TimesE is set.
// Terms are summed per group, in row order; the groups are then added in the order 1, 2, 3, 4.
struct LunarTerm {
    int Group;
    int D;
    int M;
    int MoonAnomaly;  // multiplier of M'
    int F;
    double Coefficient;
    bool TimesE;
};

inline constexpr int LunarTermCount = 25;
extern const std::array<LunarTerm, LunarTermCount> LunarTermTable;

// The universal time of a birth in hours on its local calendar date: H + S, with H = hour + minute / 60 and
// S = ZoneHours + ZoneMinutes / 60 + ZoneSeconds / 3600, less one hour with daylight saving. Not reduced to 0..24: the
// result may be negative or 24 and more, and the overflow is carried into T by Julian_Centuries.
double Birth_Universal_Time(const BirthMoment& birth);

// The Julian Day Number of a Gregorian civil date (the Julian Day at 12:00 UT of that date), as an
// integer-valued double; 2451545 for 2000 January 1. A day past the end of its month counts on into the next.
double Julian_Day_Number(int month, int day, int year);

// Julian centuries from J2000.0: ((N - 2451545) + U / 24 - 0.5) / 36525, evaluated in that order. N is the
// Julian Day Number of the date, U the universal time in hours on that date.
double Julian_Centuries(double N, double U);

// The Moon's geocentric ecliptic longitude in degrees on the mean equinox of date, 0 <= result <= 360.
double Moon_Longitude(double T);

// The Moon's position for one birth: T from Birth_Universal_Time, the Julian Day Number of the local date and
// Julian_Centuries, then Moon_Longitude and its whole degree.
BodyPosition Moon_Calculation(const BirthMoment& birth);
