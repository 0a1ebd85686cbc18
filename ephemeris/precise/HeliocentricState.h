#pragma once
// Heliocentric positions and velocities of the planets from Mercury to Neptune and of the Earth from the truncated
// VSOP87B series. Pure C++, double precision.
//
// Time argument: tau, Julian millennia of dynamical time (TDB, taken as TT) from J2000.0.
// Frame: heliocentric, the dynamical ecliptic and equinox of J2000 (VSOP87's frame), rectangular.
// Units: AU and AU per Julian millennium.
// Valid range: 1899-2051 (the truncation of the tables was chosen for |tau| <= 0.1).
// Accuracy: the truncation moves the geocentric longitude built from these positions by at most 0.3" (Sun) to
//   2.3" (Mars) over that range, Uranus 1.3", Neptune 0.4" (figures in generated/Vsop87Tables.cpp); VSOP87 itself
//   adds about 1" for the outer planets.
#include "ephemeris/precise/Vsop87Tables.h"

#include <array>

struct HeliocentricState {
    std::array<double, 3> Position;
    std::array<double, 3> Velocity;
};

HeliocentricState heliocentricState(VsopBody body, double tau);
