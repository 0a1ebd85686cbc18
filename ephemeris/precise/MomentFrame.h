#pragma once
// What every position of one moment shares: the precession and nutation of date and the Earth's heliocentric
// state. A chart asks for them once per body (the seven, the outer planets, the node, the angles), so the last
// moment's frame is kept, one per thread, and handed out again while the moment stays the same. Pure C++.
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/HeliocentricState.h"

// Time argument: T, Julian centuries of dynamical time (TT) from J2000.0.
struct MomentFrame {
    double T;
    EclipticPrecession Precession;
    Nutation NutationOfDate;
    HeliocentricState Earth;  // VSOP87B, J2000 ecliptic; AU and AU per Julian millennium
};

// The frame at T, the kept one when it is for the same T; the reference stays valid until the next call on the
// same thread.
const MomentFrame& momentFrame(double T);

// The kept frame when it is for T, or nothing; works nothing out. A position that needs only part of a frame (the
// Moon: precession and nutation, not the Earth) takes the kept one when there is one and its own parts otherwise.
const MomentFrame* keptMomentFrame(double T);

// The frame at T worked out afresh, and kept for the calls that follow. The seven bodies of a reading, computed
// first, take this one, so that the cost of a reading never hangs on which moment was asked for before it.
const MomentFrame& freshMomentFrame(double T);
