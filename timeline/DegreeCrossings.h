#pragma once
// Finding the moments at which a moving longitude crosses whole-degree boundaries, and the root and extremum
// searches under it. Pure C++, double precision.
//
// Time argument: any uniform count of days (the engine passes Julian Days of universal time).
// Units: days and degrees.
// Method: the longitude is sampled every `step` days and unwrapped (each step must move it less than half a
//   turn). Where the steps before and after a sample go opposite ways a station lies within those two steps; it
//   is located by a golden-section search, and the samples and stations split the range into pieces on which the
//   longitude is monotonic. Within a piece each whole degree between its two ends is crossed exactly once, and
//   its moment is found by Brent's method (a secant or inverse quadratic step, safeguarded by bisection) to
//   RootToleranceDays. The step must be shorter than half the shortest time between two stations of the point
//   (otherwise a brief reversal inside one step is missed); each caller names its step with its reason.
#include "timeline/Timeline.h"

#include <functional>
#include <vector>

// The tolerance of every moment found: 1e-6 day, 0.0864 s.
inline constexpr double RootToleranceDays = 1e-6;

// One crossing of a whole-degree boundary: the moment, the boundary (0..359: the point is at Boundary degrees at
// that moment), and the way it goes. Moving forwards the point enters degree Boundary, backwards Boundary - 1.
struct DegreeCrossing {
    double JulianDay;
    int Boundary;
    Direction Motion;
};

// The degree a crossing enters, 0..359.
inline int enteredDegree(const DegreeCrossing& crossing) {
    return crossing.Motion == Direction::Direct ? crossing.Boundary : (crossing.Boundary + 359) % 360;
}

// A longitude (degrees, any turn) as a function of time (days).
using LongitudeOfTime = std::function<double(double)>;

// Every crossing of a whole-degree boundary by `longitude` at moments from `from` (included) to `to` (excluded),
// in time order. `step`: days between samples (see above). `stop`, when given, is asked after each step with the
// moment the search has reached, and ends it early when it returns true.
std::vector<DegreeCrossing> degreeCrossings(const LongitudeOfTime& longitude, double from, double to, double step,
                                            const std::function<bool(double)>& stop = {});

// Brent's method: a root of f in [a, b], where fa = f(a) and fb = f(b) have opposite signs (or one is zero), to
// `tolerance` in the argument. A safeguarded step: never leaves the bracket, and bisects when the interpolation
// does not shrink it fast enough.
double brentRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb, double tolerance);

// A root of an increasing f known to lie in (low, high), from a first guess and an estimate of f's slope there:
// Newton's method with the slope updated by the secant of the last two points, safeguarded by bisection of the
// bracket (kept from the signs of f) whenever a step would leave it. Ends when a step is shorter than
// `tolerance`. The bracket's ends are not evaluated.
double increasingRoot(const std::function<double(double)>& f, double low, double high, double guess, double slope,
                      double tolerance);

// The argument of the largest value of f in [a, b] by golden-section search, to `tolerance`; f is taken to rise
// and then fall once there.
double goldenMaximum(const std::function<double(double)>& f, double a, double b, double tolerance);
