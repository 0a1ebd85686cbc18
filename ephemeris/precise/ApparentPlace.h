#pragma once
// The reduction the engine applies to every body seen from the Earth: light time and annual aberration, then
// precession and nutation to the true equinox of date; and a longitude in radians as a BodyPosition. Shared by
// the seven bodies (PreciseEphemeris.cpp) and the outer planets (OuterPlanets.cpp). Pure C++.
#include "ephemeris/BirthMoment.h"
#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/HeliocentricState.h"

#include <cmath>

// The speed of light in AU per Julian millennium (173.1446326846693 AU per day; IAU 2012 astronomical unit).
inline constexpr double LightAuPerMillennium = 173.1446326846693 * 365250.0;

// The apparent geocentric longitude, radians on the true equinox of date (not reduced), of a body whose
// heliocentric J2000 ecliptic state (AU, AU per Julian millennium) is `body`, seen from the Earth's `earth` at the
// same instant. The direction in which it is seen is its position when the light left it, as seen from where
// the Earth was then: light time and annual aberration together, to first order in the light time (each
// position taken at t - light time from its velocity). `nutation` is the nutation in longitude, radians.
inline double apparentLongitude(const HeliocentricState& body, const HeliocentricState& earth,
                                const EclipticPrecession& precession, double nutation) {
    std::array<double, 3> geometric;
    double distanceSquared = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        geometric[i] = body.Position[i] - earth.Position[i];
        distanceSquared += geometric[i] * geometric[i];
    }
    const double lightTime = std::sqrt(distanceSquared) / LightAuPerMillennium;
    std::array<double, 3> seen;
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = geometric[i] - lightTime * (body.Velocity[i] - earth.Velocity[i]);
    return longitudeOfDate(seen, precession) + nutation;
}

// A longitude in radians (any turn) as degrees in [0, 360) with its whole degree.
inline BodyPosition bodyPosition(double longitudeRadians) {
    double degrees = std::fmod(longitudeRadians * DegreesPerRadian, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    if (degrees >= 360.0)  // a hair below 0 that rounds to 360 on adding it
        degrees = 0.0;
    return {degrees, int(std::floor(degrees))};
}
