#pragma once
// The truncated ELP/MPP02 longitude and latitude series that generated/ElpTables.cpp holds (written by
// generator/generate_tables.mjs). Pure C++.
#include <array>

// One term A sin(P0 + P1 t + P2 t^2 + P3 t^3 + P4 t^4): A in arcseconds, the phase polynomial in radians with t in
// Julian centuries of dynamical time from J2000.0.
struct MoonTerm {
    double Amplitude;
    std::array<double, 5> Phase;
};

// The terms that multiply one power of t.
struct MoonSeries {
    const MoonTerm* Terms;
    int Count;
};

// Powers of t present in the truncated series (t^0 and t^1).
inline constexpr int MoonPowerCount = 2;

// W1, the Moon's mean longitude from the departure point on the inertial mean ecliptic of date: polynomial
// coefficients of t^0..t^4, radians.
extern const std::array<double, 5> MoonMeanLongitude;
extern const std::array<MoonSeries, MoonPowerCount> MoonLongitudeSeries;

// The latitude U from the inertial mean ecliptic of date, arcseconds: the same form without a mean part
// (powers t^0 and t^1).
inline constexpr int MoonLatitudePowerCount = 2;
extern const std::array<MoonSeries, MoonLatitudePowerCount> MoonLatitudeSeries;
