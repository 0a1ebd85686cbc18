#include "timeline/Lunations.h"

#include "ephemeris/precise/MomentFrame.h"
#include "ephemeris/precise/MoonInertialLongitude.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "timeline/DegreeCrossings.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double FullCircle = 360.0;
constexpr double SecondsInDay = 86400.0;
constexpr double DaysInJulianCentury = 36525.0;

// Meeus, Astronomical Algorithms (2nd ed.), eq. 49.1: the mean New Moon of lunation k (k = 0 at 2000 January 6;
// k + 0.5 the mean Full Moon), Julian Ephemeris Day; T = k / LunationsPerCentury.
constexpr double MeanLunationEpoch = 2451550.09766;
constexpr double MeanSynodicMonth = 29.530588861;
constexpr double LunationsPerCentury = 1236.85;
// How far a true phase lies from the mean one at most is about 14 hours (the Moon's and the Sun's equations of
// centre together); the bracket leaves a margin.
constexpr double LunationBracketDays = 1.0;
// The elongation's mean rate, degrees a day: a turn per mean synodic month.
constexpr double MeanElongationPerDay = 360.0 / MeanSynodicMonth;
// The Moon's mean light time, seconds, as the engine takes it for its longitude (PreciseEphemeris.cpp).
constexpr double MoonLightTimeSeconds = 1.2822;
// The step of the finite differences for the rate of the Moon's distance from the shadow's centre: 0.01 day.
constexpr double RateStepDays = 0.01;
// Newton steps towards the least distance: each one, from the syzygy (a few hours away at most), gains about
// three orders of magnitude.
constexpr int GreatestEclipseSteps = 4;

double meanPhaseJde(double k) {
    const double T = k / LunationsPerCentury;
    return MeanLunationEpoch + MeanSynodicMonth * k + T * T * (0.00015437 + T * (-0.000000150 + T * 0.00000000073));
}

double sunLongitude(double jd) {
    return precisePlanetPosition(PlanetBody::Sun, jd).Longitude;
}

double moonLongitude(double jd) {
    return preciseMoonPosition(jd).Longitude;
}

// The Moon's latitude from the inertial mean ecliptic of date (ELP/MPP02), radians, at the moment whose light we
// see (the tilt of the inertial ecliptic against the ecliptic of date is under 0.01").
double moonLatitude(double jd) {
    const double T = dynamicalCenturies(jd) - MoonLightTimeSeconds / SecondsInDay / DaysInJulianCentury;
    return moonInertialDirection(T).Latitude;
}

// One periodic term of the Moon's distance: multiples of D, M, M' and F, and the amplitude in metres.
struct DistanceTerm {
    signed char D, M, Mp, F;
    double Metres;
};

// The largest terms of the Moon's geocentric distance (Meeus, Astronomical Algorithms, 2nd ed., table 47.A, the
// terms of Sigma r down to 1 km): within 45 km of a JPL-based ephemeris over 1900-2100 (40 random moments), which
// moves the Moon's parallax by under 0.5" and the shadow's edge on the Moon by as much.
constexpr DistanceTerm MoonDistanceTerms[] = {
    {0, 0, 1, 0, -20905355}, {2, 0, -1, 0, -3699111}, {2, 0, 0, 0, -2955968}, {0, 0, 2, 0, -569925},
    {0, 1, 0, 0, 48888},     {0, 0, 0, 2, -3149},     {2, 0, -2, 0, 246158},  {2, -1, -1, 0, -152138},
    {2, 0, 1, 0, -170733},   {2, -1, 0, 0, -204586},  {0, 1, -1, 0, -129620}, {1, 0, 0, 0, 108743},
    {0, 1, 1, 0, 104755},    {2, 0, 0, -2, 10321},    {0, 0, 1, -2, 79661},   {4, 0, -1, 0, -34782},
    {0, 0, 3, 0, -23210},    {4, 0, -2, 0, -21636},   {2, 1, -1, 0, 24208},   {2, 1, 0, 0, 30824},
    {1, 0, -1, 0, -8379},    {1, 1, 0, 0, -16675},    {2, -1, 1, 0, -12831},  {2, 0, 2, 0, -10445},
    {4, 0, 0, 0, -11650},    {2, 0, -3, 0, 14403},    {0, 1, -2, 0, -7003},   {2, -1, -2, 0, 10056},
    {1, 0, 1, 0, 6322},      {2, -2, 0, 0, -9884},    {0, 1, 2, 0, 5751},     {2, -2, -1, 0, -4950},
    {2, 0, 1, -2, 4130},     {4, -1, -1, 0, -3958},   {3, 0, -1, 0, 3258},    {2, 1, 1, 0, 2616},
    {4, -1, -2, 0, -1897},   {0, 2, -1, 0, -2117},    {2, 2, -1, 0, 2354},    {4, 0, 1, 0, -1423},
    {0, 0, 4, 0, -1117},     {4, -1, 0, 0, -1571},    {1, 0, -2, 0, -1739},   {0, 0, 2, -2, -4421},
    {0, 2, 1, 0, 1165},      {2, 0, -1, -2, 8752},
};
// The Moon's mean distance in the series, km.
constexpr double MoonMeanDistanceKm = 385000.56;
// The Earth's equatorial radius, km (IAU 1976, as Meeus's parallaxes use it), and the Moon's radius in the
// Earth's (k, IAU 1982).
constexpr double EarthRadiusKm = 6378.14;
constexpr double MoonRadiusInEarthRadii = 0.272481;
// The Sun's semidiameter and equatorial horizontal parallax at 1 AU, arcseconds.
constexpr double SunSemidiameterAt1Au = 959.63;
constexpr double SunParallaxAt1Au = 8.794148;
constexpr double RadiansPerArcsecond = std::numbers::pi / 648000.0;
// The Earth's shadow as Danjon drew it: the Earth's radius enlarged by its atmosphere, so the shadow's radii are
// 1.01 pi -+ s + p with pi the Moon's parallax, s the Sun's semidiameter and p its parallax. (Danjon's own rule
// also takes the Earth's radius at latitude 45 degrees, 0.99834 of the equatorial; the published magnitudes of
// the total lunar eclipses of 2015-04-04, 1.0008, and 2022-11-08, 1.359, are those of the equatorial radius,
// so that is the one used.)
constexpr double ShadowAtmosphereFactor = 1.01;

// The Moon's geocentric distance, km, at T (Julian centuries of TT).
double moonDistanceKm(double T) {
    auto angle = [](double degrees) { return std::fmod(degrees, 360.0) * RadiansPerDegree; };
    const double D = angle(297.8501921 + T * (445267.1114034 + T * (-0.0018819 + T * (1.0 / 545868 - T / 113065000))));
    const double M = angle(357.5291092 + T * (35999.0502909 + T * (-0.0001536 + T / 24490000)));
    const double Mp = angle(134.9633964 + T * (477198.8675055 + T * (0.0087414 + T * (1.0 / 69699 - T / 14712000))));
    const double F = angle(93.2720950 + T * (483202.0175233 + T * (-0.0036539 + T * (-1.0 / 3526000 + T / 863310000))));
    const double E = 1.0 - T * (0.002516 + T * 0.0000074);
    double sum = 0.0;
    for (const DistanceTerm& term : MoonDistanceTerms) {
        const double eccentricity = term.M == 0 ? 1.0 : (term.M == 1 || term.M == -1 ? E : E * E);
        sum += term.Metres * eccentricity * std::cos(term.D * D + term.M * M + term.Mp * Mp + term.F * F);
    }
    return MoonMeanDistanceKm + sum / 1000.0;
}

// The umbral and penumbral magnitudes of a lunar eclipse at its greatest: the share of the Moon's diameter
// within each shadow, from the engine's Moon and Sun and the shadow's radii.
struct LunarMagnitudes {
    double Umbral;
    double Penumbral;
};

// Meeus ch. 54: gamma and u of the lunation k (whole for a New Moon, half for a Full Moon), or nothing when
// |sin F| > 0.36, too far from a node for any eclipse.
struct MeeusEclipse {
    double Gamma;
    double U;
};

// Meeus's limit of |sin F| beyond which no eclipse occurs is 0.36; a lunar eclipse decided by the engine's own
// shadow is looked for a little further (the penumbral eclipse of 2027-07-18 lies at 0.3601).
constexpr double MostEclipseSinF = 0.40;

std::optional<MeeusEclipse> meeusEclipse(double k) {
    const double T = k / LunationsPerCentury;
    auto angle = [](double degrees) { return degrees * RadiansPerDegree; };
    // The Moon's argument of latitude, the Sun's and the Moon's mean anomalies, the node (degrees, eq. 49.x).
    const double F = angle(160.7108 + 390.67050284 * k + T * T * (-0.0016118 + T * (-0.00000227 + T * 0.000000011)));
    if (std::fabs(std::sin(F)) > MostEclipseSinF)
        return std::nullopt;
    const double M = angle(2.5534 + 29.10535670 * k + T * T * (-0.0000014 - T * 0.00000011));
    const double Mp = angle(201.5643 + 385.81693528 * k + T * T * (0.0107582 + T * (0.00001238 - T * 0.000000058)));
    const double Omega = angle(124.7746 - 1.56375588 * k + T * T * (0.0020672 + T * 0.00000215));
    const double E = 1.0 - T * (0.002516 + T * 0.0000074);
    const double F1 = F - angle(0.02665) * std::sin(Omega);
    const double P = 0.2070 * E * std::sin(M) + 0.0024 * E * std::sin(2 * M) - 0.0392 * std::sin(Mp)
                     + 0.0116 * std::sin(2 * Mp) - 0.0073 * E * std::sin(Mp + M) + 0.0067 * E * std::sin(Mp - M)
                     + 0.0118 * std::sin(2 * F1);
    const double Q = 5.2207 - 0.0048 * E * std::cos(M) + 0.0020 * E * std::cos(2 * M) - 0.3299 * std::cos(Mp)
                     - 0.0060 * E * std::cos(Mp + M) + 0.0041 * E * std::cos(Mp - M);
    const double W = std::fabs(std::cos(F1));
    const double gamma = (P * std::cos(F1) + Q * std::sin(F1)) * (1.0 - 0.0048 * W);
    const double u = 0.0059 + 0.0046 * E * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2 * Mp)
                     - 0.0005 * std::cos(M + Mp);
    return MeeusEclipse{gamma, u};
}

// Meeus's thresholds (ch. 54), in Earth radii at the Moon's distance.
// Solar: no eclipse beyond 1.5433 + u; the axis meets the Earth within 0.9972 (the Earth's polar flattening
// taken into account); a central eclipse with u < 0 is total, with u > 0.0047 annular, in between hybrid while
// u < 0.00464 sqrt(1 - gamma^2).
EclipseType solarType(const MeeusEclipse& e) {
    const double g = std::fabs(e.Gamma);
    if (g > 1.5433 + e.U)
        return EclipseType::None;
    if (g < 0.9972) {
        if (e.U < 0.0)
            return EclipseType::Total;
        if (e.U > 0.0047)
            return EclipseType::Annular;
        return e.U < 0.00464 * std::sqrt(1.0 - e.Gamma * e.Gamma) ? EclipseType::Hybrid : EclipseType::Annular;
    }
    // Not central: partial, unless the edge of the umbra or antumbra still touches the Earth.
    if (g < 0.9972 + std::fabs(e.U))
        return e.U < 0.0 ? EclipseType::Total : EclipseType::Annular;
    return EclipseType::Partial;
}

// The moment of least angular distance between the Moon's centre and the Sun's (`full` false) or the point
// opposite the Sun (`full` true), from the syzygy on: with x the distance along the ecliptic and y across it,
// t <- t - (x x' + y y') / (x'^2 + y'^2), the rates by finite differences.
double leastDistance(double jd, bool full) {
    const double target = full ? 180.0 : 0.0;
    auto offsets = [&](double t, double& x, double& y) {
        y = moonLatitude(t);
        x = std::remainder(moonLongitude(t) - sunLongitude(t) - target, FullCircle) * RadiansPerDegree * std::cos(y);
    };
    for (int i = 0; i < GreatestEclipseSteps; ++i) {
        double x0, y0, x1, y1;
        offsets(jd, x0, y0);
        offsets(jd + RateStepDays, x1, y1);
        const double dx = (x1 - x0) / RateStepDays, dy = (y1 - y0) / RateStepDays;
        const double change = (x0 * dx + y0 * dy) / (dx * dx + dy * dy);
        jd -= change;
        if (std::fabs(change) < RootToleranceDays)
            break;
    }
    return jd;
}

LunarMagnitudes lunarMagnitudes(double jd) {
    const double T = dynamicalCenturies(jd);
    const double moonLat = moonLatitude(jd);
    const double x = std::remainder(moonLongitude(jd) - sunLongitude(jd) - 180.0, FullCircle) * RadiansPerDegree
                     * std::cos(moonLat);
    const double separation = std::hypot(x, moonLat);
    const std::array<double, 3>& earth = momentFrame(T).Earth.Position;
    const double sunDistanceAu = std::sqrt(earth[0] * earth[0] + earth[1] * earth[1] + earth[2] * earth[2]);
    const double moonParallax = std::asin(EarthRadiusKm / moonDistanceKm(T));
    const double moonSemidiameter = std::asin(MoonRadiusInEarthRadii * std::sin(moonParallax));
    const double sunSemidiameter = SunSemidiameterAt1Au / sunDistanceAu * RadiansPerArcsecond;
    const double sunParallax = SunParallaxAt1Au / sunDistanceAu * RadiansPerArcsecond;
    const double shadowEarth = ShadowAtmosphereFactor * moonParallax;
    const double umbra = shadowEarth - sunSemidiameter + sunParallax;
    const double penumbra = shadowEarth + sunSemidiameter + sunParallax;
    return {(umbra + moonSemidiameter - separation) / (2.0 * moonSemidiameter),
            (penumbra + moonSemidiameter - separation) / (2.0 * moonSemidiameter)};
}

}  // namespace

double moonElongation(double julianDayUT) {
    // The Sun first: both share the moment's frame.
    const double sun = sunLongitude(julianDayUT);
    return std::remainder(moonLongitude(julianDayUT) - sun, FullCircle);
}

std::vector<Lunation> Lunations(double from, double to, bool newMoons, bool fullMoons,
                                const std::function<bool(double)>& stop) {
    std::vector<Lunation> out;
    if (!(to > from) || !(newMoons || fullMoons))
        return out;
    // Half lunations from one before the range's start; the mean phase is near enough in UT for a bracket.
    double k = std::floor((from - MeanLunationEpoch) / MeanSynodicMonth) - 1.0;
    for (;; k += 0.5) {
        const bool full = k != std::floor(k);
        const double mean = meanPhaseJde(k);
        if (mean - LunationBracketDays >= to)
            break;
        if (full ? !fullMoons : !newMoons)
            continue;
        if (mean + LunationBracketDays < from)
            continue;
        const double target = full ? 180.0 : 0.0;
        auto offset = [&](double t) { return std::remainder(moonElongation(t) - target, FullCircle); };
        const double moment = increasingRoot(offset, mean - LunationBracketDays, mean + LunationBracketDays, mean,
                                             MeanElongationPerDay, RootToleranceDays);
        if (moment >= from && moment < to) {
            const double sun = sunLongitude(moment);
            out.push_back({moment, full, sun, moonLongitude(moment)});
        }
        if (stop && stop(mean))
            break;
    }
    return out;
}

std::optional<Eclipse> eclipseOf(const Lunation& lunation) {
    // The lunation's number: whole at a New Moon, a half more at a Full Moon.
    const double k = std::round((lunation.JulianDayUT - MeanLunationEpoch) / MeanSynodicMonth
                                - (lunation.Full ? 0.5 : 0.0))
                     + (lunation.Full ? 0.5 : 0.0);
    const std::optional<MeeusEclipse> meeus = meeusEclipse(k);
    if (!meeus)
        return std::nullopt;
    const double greatest = leastDistance(lunation.JulianDayUT, lunation.Full);
    if (!lunation.Full) {
        const EclipseType type = solarType(*meeus);
        if (type == EclipseType::None)
            return std::nullopt;
        return Eclipse{type, greatest, meeus->Gamma, 0.0};
    }
    const LunarMagnitudes magnitudes = lunarMagnitudes(greatest);
    EclipseType type = EclipseType::None;
    if (magnitudes.Umbral >= 1.0)
        type = EclipseType::Total;
    else if (magnitudes.Umbral > 0.0)
        type = EclipseType::Partial;
    else if (magnitudes.Penumbral > 0.0)
        type = EclipseType::Penumbral;
    if (type == EclipseType::None)
        return std::nullopt;
    return Eclipse{type, greatest, meeus->Gamma, magnitudes.Umbral};
}
