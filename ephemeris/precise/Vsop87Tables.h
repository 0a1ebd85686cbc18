#pragma once
// The truncated VSOP87B series that generated/Vsop87Tables.cpp holds (written by generator/generate_tables.mjs).
// Pure C++.
#include <array>

// One term A cos(B + C tau): A in radians (L, B) or AU (R), B in radians, C in radians per Julian millennium.
struct VsopTerm {
    double A, B, C;
};

// The terms that multiply one power of tau.
struct VsopSeries {
    const VsopTerm* Terms;
    int Count;
};

// One coordinate (L, B or R): sum over k < PowerCount of tau^k times the series of power k.
struct VsopCoordinateSeries {
    int PowerCount;
    std::array<VsopSeries, 6> Powers;
};

// L, B and R of one body.
struct VsopBodySeries {
    std::array<VsopCoordinateSeries, 3> Coordinates;
};

// The heliocentric bodies of the series, in the order of Vsop87Series.
enum class VsopBody { Mercury = 0, Venus = 1, Earth = 2, Mars = 3, Jupiter = 4, Saturn = 5, Uranus = 6, Neptune = 7 };
inline constexpr int VsopBodyCount = 8;

extern const std::array<VsopBodySeries, VsopBodyCount> Vsop87Series;
