#pragma once
// Secondary progressions, a day for a year: the chart of the moment as many days after the birth as the target
// is tropical years after it. Pure C++, double precision.
//
// Time scales: Julian Days of universal time (UT1) in and out.
// Frame: geocentric, ecliptic of date, true equinox of date (the progressed moment's), apparent places.
// Units: degrees and days.
// Valid range: progressed moments within the engine's range (Timeline.h); targets up to 2150 give progressed
//   moments within a year of a birth of 1900-2050.
// Method: progressed moment = birth + (target - birth) / TropicalYearDays. The bodies are the engine's at that
//   moment. The angles:
//   Naibod: the right ascension of the Midheaven (ARMC) of the birth plus NaibodDegreesPerYear for each tropical
//     year from the birth to the target; the Midheaven and the Ascendant from it at the birth's latitude with the
//     true obliquity of the progressed moment.
//   Solar arc: the birth's Midheaven plus the progressed Sun's arc in longitude (its longitude at the progressed
//     moment less its longitude at the birth); the Ascendant from that Midheaven's ARMC at the birth's latitude,
//     both with the true obliquity of the progressed moment.
//   The birth's ARMC is that of its Midheaven (TimelineBirth::PointLongitudes) with the birth's true obliquity.
// Accuracy: the engine's at the progressed moment; a second of the progressed moment is a year's 1/365 of a
//   second of target time, so the progressed bodies and angles carry the engine's errors unchanged.
#include "timeline/Timeline.h"

// The tropical year, days: one day of progressed time per this many days of target time.
inline constexpr double TropicalYearDays = 365.24219;
// Naibod's rate: the Sun's mean motion in right ascension per day, degrees, applied once per year of life.
inline constexpr double NaibodDegreesPerYear = 0.98564733;

// The progressed moment of a target moment for a birth at `birthJulianDayUT`, and the inverse.
double progressedJulianDay(double birthJulianDayUT, double targetJulianDayUT);
double targetJulianDay(double birthJulianDayUT, double progressedJulianDayUT);

// The progressed Midheaven and Ascendant at a target moment.
struct ProgressedAngles {
    BodyPosition Ascendant;
    BodyPosition Midheaven;
};
ProgressedAngles progressedAngles(const TimelineBirth& birth, double targetJulianDayUT, AngleMethod method);

// A progressed point (Sun to Pluto, the North Node of `node`'s kind, the Ascendant or the Midheaven) at a
// target moment; longitude in degrees, 0..360.
double progressedLongitude(const TimelineBirth& birth, ReadingBody point, double targetJulianDayUT, AngleMethod method,
                           NodeKind node);
