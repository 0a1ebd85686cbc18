#include "ephemeris/precise/ChartAngles.h"

#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/ApparentPlace.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/MomentFrame.h"
#include "ephemeris/precise/PreciseEphemeris.h"

#include <algorithm>
#include <cmath>

namespace {

// The latitudes served: a pole itself has no horizon to rise on.
constexpr double LargestLatitude = 89.99;

// Greenwich apparent sidereal time, radians (any turn): the Earth rotation angle (IAU 2000, of UT1), the
// polynomial part of Greenwich mean sidereal time (IAU 2006, of TT; Capitaine et al. 2005, IERS Conventions 2010
// eq. 5.32), and the equation of the equinoxes, the nutation in longitude times the cosine of the true obliquity
// (its complementary terms, under 0.003", left out).
double greenwichApparentSiderealTime(double julianDayUT, double T, double nutationInLongitude, double trueObliquity) {
    const double days = julianDayUT - 2451545.0;
    // The whole days' turns drop out exactly: rotation angle = 2 pi (frac(days) + 0.7790572732640
    // + 0.00273781191135448 days).
    const double dayFraction = days - std::floor(days);
    const double rotation = TwoPi * (dayFraction + 0.7790572732640 + 0.00273781191135448 * days);
    const double polynomial =
        (0.014506 + T * (4612.156534 + T * (1.3915817 + T * (-0.00000044 + T * (-0.000029956 - T * 0.0000000368)))))
        * ArcsecondToRadian;
    return rotation + polynomial + nutationInLongitude * std::cos(trueObliquity);
}

}  // namespace

namespace {

ChartAngles anglesOfSiderealTime(double sidereal, double obliquity, double latitudeDegrees) {
    // The place's latitude kept off the poles (and off NaN).
    const double latitude = std::clamp(std::isfinite(latitudeDegrees) ? latitudeDegrees : 0.0, -LargestLatitude,
                                       LargestLatitude)
                            * DegreesToRadians;
    const double sinT = std::sin(sidereal), cosT = std::cos(sidereal);
    const double sinE = std::sin(obliquity), cosE = std::cos(obliquity);

    // The Midheaven: the point of the ecliptic whose right ascension is the sidereal time.
    const double midheaven = std::atan2(sinT, cosT * cosE);
    // The Ascendant: the ecliptic's intersection with the horizon, on the eastern side. Where the ecliptic lies
    // in the horizon itself (at the polar circles, for one sidereal time a day) atan2 gives a finite angle too.
    double ascendant = std::atan2(cosT, -(sinT * cosE + std::tan(latitude) * sinE));
    // Beyond the polar circles the formula gives the setting point for part of the day: keep the Ascendant in
    // the eastern half, 0..180 degrees after the Midheaven.
    double ahead = std::remainder(ascendant - midheaven, TwoPi);  // -pi..pi
    if (ahead < 0.0)
        ascendant += Pi;

    ChartAngles angles;
    angles.Midheaven = bodyPosition(midheaven);
    angles.Ascendant = bodyPosition(ascendant);
    angles.ImumCoeli = bodyPosition(midheaven + Pi);
    angles.Descendant = bodyPosition(ascendant + Pi);
    return angles;
}

}  // namespace

ChartAngles chartAngles(double julianDayUT, double latitudeDegrees, double longitudeDegrees) {
    const double T = dynamicalCenturies(julianDayUT);
    const Nutation& n = momentFrame(T).NutationOfDate;
    const double obliquity = meanObliquity(T) + n.Obliquity;
    // Right ascension of the meridian.
    const double sidereal = greenwichApparentSiderealTime(julianDayUT, T, n.Longitude, obliquity)
                            + longitudeDegrees * DegreesToRadians;
    return anglesOfSiderealTime(sidereal, obliquity, latitudeDegrees);
}

ChartAngles anglesAtSiderealTime(double siderealDegrees, double obliquityDegrees, double latitudeDegrees) {
    return anglesOfSiderealTime(siderealDegrees * DegreesToRadians, obliquityDegrees * DegreesToRadians,
                                latitudeDegrees);
}

double trueObliquityAt(double julianDayUT) {
    const double T = dynamicalCenturies(julianDayUT);
    return (meanObliquity(T) + momentFrame(T).NutationOfDate.Obliquity) / DegreesToRadians;
}

ChartSky chartSky(double julianDayUT, double longitudeDegrees) {
    const double T = dynamicalCenturies(julianDayUT);
    const Nutation& n = momentFrame(T).NutationOfDate;
    const double obliquity = meanObliquity(T) + n.Obliquity;
    const double sidereal = greenwichApparentSiderealTime(julianDayUT, T, n.Longitude, obliquity)
                            + longitudeDegrees * DegreesToRadians;
    return {bodyPosition(sidereal).Longitude, obliquity / DegreesToRadians};
}
