/*
 * Turns a birth and a target moment into progressed positions. Both the bodies and the angles
 * first pass through progressedJulianDay; a body is then read straight from the sky at that
 * moment, while an angle is rebuilt from the birth's Midheaven by way of a sidereal time. No state
 * is kept between calls.
 */
#include "timeline/Progressions.h"

#include "ephemeris/precise/ChartAngles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// The right ascension (degrees) of a point of the ecliptic at longitude `longitude` (degrees), for an obliquity
// (degrees): tan RA = tan longitude cos obliquity, in the longitude's quadrant.
double rightAscension(double longitude, double obliquity) {
    const double l = longitude * RadiansPerDegree;
    // atan2 gives -180..180, so the sidereal time built on it can be negative.
    return std::atan2(std::sin(l) * std::cos(obliquity * RadiansPerDegree), std::cos(l)) / RadiansPerDegree;
}

}  // namespace

double progressedJulianDay(double birthJulianDayUT, double targetJulianDayUT) {
    // Nothing is clamped: a target 3652.4219 days after the birth gives birth + 10 days, one
    // before it an earlier moment.
    return birthJulianDayUT + (targetJulianDayUT - birthJulianDayUT) / TropicalYearDays;
}

double targetJulianDay(double birthJulianDayUT, double progressedJulianDayUT) {
    return birthJulianDayUT + (progressedJulianDayUT - birthJulianDayUT) * TropicalYearDays;
}

ProgressedAngles progressedAngles(const TimelineBirth& birth, double targetJulianDayUT, AngleMethod method) {
    const double progressed = progressedJulianDay(birth.JulianDayUT, targetJulianDayUT);
    const double obliquity = trueObliquityAt(progressed);
    // PointLongitudes must already be filled, as birthPoints does.
    const double birthMidheaven = birth.PointLongitudes[std::size_t(ReadingBody::Midheaven)];
    double armc;
    if (method == AngleMethod::Naibod) {
        const double years = (targetJulianDayUT - birth.JulianDayUT) / TropicalYearDays;
        // Thirty years add about 29.57 degrees.
        armc = rightAscension(birthMidheaven, trueObliquityAt(birth.JulianDayUT)) + years * NaibodDegreesPerYear;
    } else {
        // The Sun only goes forwards: its arc is counted 0..360.
        double arc = std::fmod(skyLongitude(ReadingBody::Sun, progressed, NodeKind::True)
                                   - skyLongitude(ReadingBody::Sun, birth.JulianDayUT, NodeKind::True),
                               360.0);
        // fmod keeps the sign: a Sun going from 350 to 10 gives -340, made 20 here.
        if (arc < 0.0)
            arc += 360.0;
        // The sum may pass 360; only its sine and cosine are used.
        armc = rightAscension(birthMidheaven + arc, obliquity);
    }
    const ChartAngles angles = anglesAtSiderealTime(armc, obliquity, birth.LatitudeDegrees);
    return {angles.Ascendant, angles.Midheaven};
}

double progressedLongitude(const TimelineBirth& birth, ReadingBody point, double targetJulianDayUT, AngleMethod method,
                           NodeKind node) {
    // The angles must branch off here, since skyLongitude returns 0 for them.
    if (point == ReadingBody::Ascendant || point == ReadingBody::Midheaven) {
        const ProgressedAngles angles = progressedAngles(birth, targetJulianDayUT, method);
        return point == ReadingBody::Ascendant ? angles.Ascendant.Longitude : angles.Midheaven.Longitude;
    }
    return skyLongitude(point, progressedJulianDay(birth.JulianDayUT, targetJulianDayUT), node);
}
