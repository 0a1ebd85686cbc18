/*
 * Turns a universal moment into apparent longitudes: calendar date to Julian Day, then dynamical
 * centuries, then the moment's frame and each body's series. Planets are reduced against the
 * Earth's position and velocity, while the Moon's series is already geocentric and only gains
 * precession and nutation. A whole reading rebuilds the frame; the single-body calls reuse the
 * thread's kept one when T matches.
 */
#include "ephemeris/precise/PreciseEphemeris.h"

#include "common/CivilDays.h"
#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/ApparentPlace.h"
#include "ephemeris/precise/DeltaT.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/HeliocentricState.h"
#include "ephemeris/precise/MomentFrame.h"
#include "ephemeris/precise/MoonInertialLongitude.h"

#include <cmath>
#include <cstdint>

namespace {

// The Moon's mean light time, seconds (384400 km at 299792.458 km/s); its spread over the orbit moves the
// longitude by under 0.05".
constexpr double MoonLightTimeSeconds = 1.2822;

}  // namespace

double julianDayOf(const CivilDateTime& universal) {
    constexpr std::int64_t DaysTo2000 = DaysSince1970(2000, 1, 1);
    const double days = double(DaysSince1970(universal.Year, universal.Month, universal.Day) - DaysTo2000);
    // 2451544.5 is 0h of 2000-01-01, since Julian Days begin at noon; 2000-01-02 18:00 gives
    // 2451544.5 + 1 + 0.75 = 2451546.25.
    return 2451544.5 + days + (universal.Hour * 3600 + universal.Minute * 60 + universal.Second) / 86400.0;
}

double decimalYearOf(double julianDay) {
    // Years of uniform length drift slightly from the calendar: 2001-01-01 0h, 366 days on, gives
    // 2001.002. Here the result only feeds deltaT.
    return 2000.0 + (julianDay - 2451544.5) / 365.2425;
}

double dynamicalCenturies(double julianDayUT) {
    const double deltaTDays = deltaT(decimalYearOf(julianDayUT)) / SecondsPerDay;
    return ((julianDayUT - 2451545.0) + deltaTDays) / DaysPerJulianCentury;
}

PrecisePositions precisePositionsAt(const CivilDateTime& universal) {
    const double T = dynamicalCenturies(julianDayOf(universal));
    const double tau = T / 10.0;
    // The references below point into the thread's kept frame, so no other moment's frame may be
    // requested before their last use.
    const MomentFrame& frame = freshMomentFrame(T);
    const EclipticPrecession& precession = frame.Precession;
    const double nutation = frame.NutationOfDate.Longitude;
    const HeliocentricState& earth = frame.Earth;
    auto apparent = [&](const HeliocentricState& body) {
        return bodyPosition(apparentLongitude(body, earth, precession, nutation));
    };

    PrecisePositions result{};
    // Must follow PlanetBody's order; the entry at the Sun's index is never read, as the loop
    // takes the other branch there.
    constexpr VsopBody series[PlanetBodyCount] = {VsopBody::Mercury, VsopBody::Venus,   VsopBody::Earth,
                                                  VsopBody::Mars,    VsopBody::Jupiter, VsopBody::Saturn};
    for (int b = 0; b < PlanetBodyCount; ++b) {
        if (PlanetBody(b) == PlanetBody::Sun) {
            // The Sun stays at the heliocentric origin.
            result.Planets[std::size_t(b)] = apparent(HeliocentricState{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
        } else {
            result.Planets[std::size_t(b)] = apparent(heliocentricState(series[b], tau));
        }
    }
    // The Moon travels with the Earth, so the annual aberration and the Sun-ward part of its light time cancel:
    // what remains is its geocentric motion during the light time.
    const double moonT = T - MoonLightTimeSeconds / SecondsPerDay / DaysPerJulianCentury;
    // Only the series runs at the earlier moonT, which shifts the Moon by about 0.7"; precession
    // and nutation belong to the moment of observation, T.
    result.Moon = bodyPosition(moonInertialLongitude(moonT) + precession.GeneralPrecession + nutation);
    return result;
}

BodyPosition precisePlanetPosition(PlanetBody body, double julianDayUT) {
    const double T = dynamicalCenturies(julianDayUT);
    const MomentFrame& frame = momentFrame(T);
    constexpr VsopBody series[PlanetBodyCount] = {VsopBody::Mercury, VsopBody::Venus,   VsopBody::Earth,
                                                  VsopBody::Mars,    VsopBody::Jupiter, VsopBody::Saturn};
    const HeliocentricState state = body == PlanetBody::Sun ? HeliocentricState{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}
                                                            : heliocentricState(series[int(body)], T / 10.0);
    return bodyPosition(apparentLongitude(state, frame.Earth, frame.Precession, frame.NutationOfDate.Longitude));
}

// Without a kept frame this works out its two angles and stores nothing, so asking for the Sun
// first saves work, while asking for the Moon first does not.
BodyPosition preciseMoonPosition(double julianDayUT) {
    const double T = dynamicalCenturies(julianDayUT);
    const double moonT = T - MoonLightTimeSeconds / SecondsPerDay / DaysPerJulianCentury;
    // The Moon needs no Earth: a search that asks for the Moon alone skips the frame's VSOP87 series.
    if (const MomentFrame* frame = keptMomentFrame(T))
        return bodyPosition(moonInertialLongitude(moonT) + frame->Precession.GeneralPrecession
                            + frame->NutationOfDate.Longitude);
    return bodyPosition(moonInertialLongitude(moonT) + eclipticPrecession(T).GeneralPrecession
                        + nutationInLongitude(T));
}

PrecisePositions preciseCalculation(const BirthMoment& birth) {
    return precisePositionsAt(birthUniversalDateTime(birth));
}
