#include "ephemeris/precise/OuterPlanets.h"

#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/ApparentPlace.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/HeliocentricState.h"
#include "ephemeris/precise/MomentFrame.h"
#include "ephemeris/precise/PlutoTables.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "ephemeris/precise/SineCosine.h"

#include <cmath>

namespace {

// Pluto's heliocentric position and velocity on the J2000 ecliptic and equinox (Meeus ch. 37), from its
// longitude l, latitude b and radius vector r: l = 238.958116 + 144.96 T + sum, b = -3.908239 + sum,
// r = 40.7241346 + sum, each sum over the terms' sine and cosine of J, S and P, the mean longitudes of Jupiter,
// Saturn and Pluto (degrees, T in Julian centuries of dynamical time). Velocity in AU per Julian millennium,
// from the series' derivatives term by term.
HeliocentricState plutoState(double T) {
    constexpr double JupiterRate = 3034.9057, SaturnRate = 1222.1138, PlutoRate = 144.96;  // degrees per century
    const double J = 34.35 + JupiterRate * T;
    const double S = 50.08 + SaturnRate * T;
    const double P = 238.96 + PlutoRate * T;
    double l = 0.0, b = 0.0, r = 0.0;              // degrees, degrees, AU
    double lRate = 0.0, bRate = 0.0, rRate = 0.0;  // the same per century
    for (const PlutoTerm& term : PlutoTerms) {
        const double argument = term.J * J + term.S * S + term.P * P;
        const double argumentRate = (term.J * JupiterRate + term.S * SaturnRate + term.P * PlutoRate)
                                    * DegreesToRadians;
        const SineCosine sc = sineCosine(argument * DegreesToRadians);
        l += term.LongitudeSine * sc.Sin + term.LongitudeCosine * sc.Cos;
        b += term.LatitudeSine * sc.Sin + term.LatitudeCosine * sc.Cos;
        r += term.RadiusSine * sc.Sin + term.RadiusCosine * sc.Cos;
        lRate += (term.LongitudeSine * sc.Cos - term.LongitudeCosine * sc.Sin) * argumentRate;
        bRate += (term.LatitudeSine * sc.Cos - term.LatitudeCosine * sc.Sin) * argumentRate;
        rRate += (term.RadiusSine * sc.Cos - term.RadiusCosine * sc.Sin) * argumentRate;
    }
    const double L = (l + 238.958116 + PlutoRate * T) * DegreesToRadians;
    const double B = (b - 3.908239) * DegreesToRadians;
    const double R = r + 40.7241346;
    // Per Julian millennium.
    const double LRate = (lRate + PlutoRate) * DegreesToRadians * 10.0;
    const double BRate = bRate * DegreesToRadians * 10.0;
    const double RRate = rRate * 10.0;
    const double cosL = std::cos(L), sinL = std::sin(L);
    const double cosB = std::cos(B), sinB = std::sin(B);
    HeliocentricState state;
    state.Position = {R * cosB * cosL, R * cosB * sinL, R * sinB};
    state.Velocity = {RRate * cosB * cosL - R * (sinB * BRate * cosL + cosB * sinL * LRate),
                      RRate * cosB * sinL - R * (sinB * BRate * sinL - cosB * cosL * LRate),
                      RRate * sinB + R * cosB * BRate};
    return state;
}

}  // namespace

BodyPosition outerPlanetPosition(OuterBody body, double julianDayUT) {
    const double T = dynamicalCenturies(julianDayUT);
    const double tau = T / 10.0;
    const MomentFrame& frame = momentFrame(T);
    HeliocentricState planet;
    switch (body) {
    case OuterBody::Uranus: planet = heliocentricState(VsopBody::Uranus, tau); break;
    case OuterBody::Neptune: planet = heliocentricState(VsopBody::Neptune, tau); break;
    case OuterBody::Pluto: planet = plutoState(T); break;
    }
    return bodyPosition(apparentLongitude(planet, frame.Earth, frame.Precession, frame.NutationOfDate.Longitude));
}
