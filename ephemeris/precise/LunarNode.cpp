#include "ephemeris/precise/LunarNode.h"

#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/ApparentPlace.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/MomentFrame.h"
#include "ephemeris/precise/MoonInertialLongitude.h"
#include "ephemeris/precise/PreciseEphemeris.h"

#include <cmath>

namespace {

// The longitude of the mean ascending node on the mean equinox of date, radians (Chapront, Chapront-Touze and
// Francou 1998, as in Meeus, Astronomical Algorithms, 2nd ed., eq. 47.7; T in Julian centuries of TT).
double meanNodeOfDate(double T) {
    return (125.0445479 + T * (-1934.1362891 + T * (0.0020754 + T * (1.0 / 467441.0 - T / 60616000.0))))
           * DegreesToRadians;
}

// The osculating node on the mean equinox of date, radians: the ascending node of the plane of the Moon's
// geocentric position and velocity. With the direction u = (cos b cos l, cos b sin l, sin b), the plane's pole
// is u x du/dt, and its node on the ecliptic lies along z x (u x du/dt), whose longitude is
// atan2(sin l b' - sin b cos b cos l l', cos l b' + sin b cos b sin l l'); the distance and its rate drop out.
// The series' frame turns by the precession (5029" a century) against the Moon's 8400 radians: its effect on the
// node is under 0.1".
double osculatingNodeOfDate(double T, const EclipticPrecession& precession) {
    const MoonDirection moon = moonInertialDirection(T);
    const double sinL = std::sin(moon.Longitude), cosL = std::cos(moon.Longitude);
    const double tilt = std::sin(moon.Latitude) * std::cos(moon.Latitude) * moon.LongitudeRate;
    const double node = std::atan2(sinL * moon.LatitudeRate - cosL * tilt, cosL * moon.LatitudeRate + sinL * tilt);
    return node + precession.GeneralPrecession;
}

}  // namespace

BodyPosition lunarNodePosition(NodeKind kind, double julianDayUT) {
    const double T = dynamicalCenturies(julianDayUT);
    const MomentFrame& frame = momentFrame(T);
    const double node = kind == NodeKind::Mean ? meanNodeOfDate(T) : osculatingNodeOfDate(T, frame.Precession);
    return bodyPosition(node + frame.NutationOfDate.Longitude);
}
