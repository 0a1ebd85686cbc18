#pragma once
// New and Full Moons and the eclipses among them. Pure C++, double precision.
//
// Time scales: Julian Days of universal time (UT1) in and out; the series run on TT (ephemeris/precise/).
// Frame: geocentric, ecliptic of date, true equinox of date, apparent places.
// Valid range: the engine's, TimelineFirstJulianDay .. TimelineLastJulianDay (Timeline.h).
#include "timeline/Timeline.h"

#include <optional>
#include <vector>

// A New Moon (the Moon's apparent longitude minus the Sun's is 0) or a Full Moon (180).
struct Lunation {
    double JulianDayUT;
    bool Full;
    double SunLongitude;   // degrees at that moment
    double MoonLongitude;  // degrees
};

// The Moon's elongation, its apparent longitude minus the Sun's, degrees in (-180, 180].
double moonElongation(double julianDayUT);

// Every New Moon (when `newMoons`) and Full Moon (when `fullMoons`) at moments from `from` to `to` (excluded), in
// time order. Method: the mean phases of Meeus (Astronomical Algorithms, 2nd ed., eq. 49.1) give each moment to
// within about 14 hours; the elongation always grows (the Moon moves at least 11.8 degrees a day, the Sun at most
// 1.02), so it crosses each target once within a day either side, where a safeguarded Newton's method
// (increasingRoot, DegreeCrossings.h), from the mean phase with the mean rate, finds it to RootToleranceDays in
// four or five evaluations. Accuracy: that of the engine's Moon (3" is about 6 s of its motion against
// the Sun).
// `stop`, when given, is asked after each phase with the moment reached; returning true ends the search.
std::vector<Lunation> Lunations(double from, double to, bool newMoons, bool fullMoons,
                                const std::function<bool(double)>& stop = {});

// An eclipse: its type and its moment of greatest eclipse (universal time).
struct Eclipse {
    EclipseType Type;
    double GreatestJulianDayUT;
    double Gamma;      // the least distance of the shadow's axis from the Earth's centre (solar), or of the
                       // Moon's centre from the shadow's axis (lunar), in Earth radii; signed as Meeus's
    double Magnitude;  // solar: not given (0); lunar: the umbral magnitude (negative for a penumbral eclipse)
};

// Whether a New or Full Moon is an eclipse, its type and greatest eclipse. Method: the eclipse's existence and
// type from gamma and u (the shadow cone's radius at the Earth's distance) of Meeus's chapter 54, from the mean
// lunation's elements; the moment of greatest eclipse from the engine itself: the least angular distance between
// the Moon's centre and the Sun's (solar) or the Earth's shadow's centre, the point opposite the Sun (lunar),
// with the Moon's latitude from the ELP/MPP02 series, by Newton's method on the distance's rate.
// Lunar eclipses are decided by the engine's own shadow instead: the umbral and penumbral magnitudes at greatest
// eclipse from the Moon's and the Sun's parallaxes and semidiameters (the Moon's distance from Meeus's table
// 47.A) and Danjon's shadow, enlarged by 1/100 for the atmosphere.
// Accuracy, against a JPL-based ephemeris's list of every eclipse of 1900-2100 (swetest; tests/timeline): all 908
//   found and none extra; the type right in all but one (the hybrid solar eclipse of 1927-01-03, taken for
//   annular: Meeus's thresholds are approximate for eclipses a hair from a class boundary); the greatest eclipse
//   within 15 s up to 2050 and within 55 s after it (the two programs' forecasts of Delta T part there).
std::optional<Eclipse> eclipseOf(const Lunation& lunation);
