#include "timeline/Lunations.h"

#include "ephemeris/precise/MoonInertialLongitude.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "timeline/DegreeCrossings.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesToRadians = Pi / 180.0;
constexpr double FullCircle = 360.0;
constexpr double SecondsPerDay = 86400.0;
constexpr double DaysPerJulianCentury = 36525.0;

// Meeus, Astronomical Algorithms (2nd ed.), eq. 49.1: the mean New Moon of lunation k (k = 0 at 2000 January 6;
// k + 0.5 the mean Full Moon), Julian Ephemeris Day; T = k / LunationsPerCentury.
constexpr double MeanLunationEpoch = 2451550.09766;
constexpr double MeanSynodicMonth = 29.530588861;
constexpr double LunationsPerCentury = 1236.85;
// How far a true phase lies from the mean one at most is about 14 hours (the Moon's and the Sun's equations of
// centre together); the bracket leaves a margin.
constexpr double LunationBracketDays = 1.0;
// The Moon's mean light time, seconds, as the engine takes it for its longitude (PreciseEphemeris.cpp).
constexpr double MoonLightTimeSeconds = 1.2822;
// The step of the finite differences for the rate of the Moon's distance from the shadow's centre: 0.01 day.
constexpr double RateStepDays = 0.01;
// Newton steps towards the least distance: each one, from the syzygy (a few hours away at most), gains about
// three orders of magnitude.
constexpr int GreatestEclipseSteps = 4;

double meanPhaseJde(double k) {
    const double T = k / LunationsPerCentury;
    return MeanLunationEpoch + MeanSynodicMonth * k
           + T * T * (0.00015437 + T * (-0.000000150 + T * 0.00000000073));
}

double sunLongitude(double jd) {
    return Precise_Planet_Position(PlanetBody::Sun, jd).Longitude;
}

double moonLongitude(double jd) {
    return Precise_Moon_Position(jd).Longitude;
}

// The Moon's latitude from the inertial mean ecliptic of date (ELP/MPP02), radians, at the moment whose light we
// see (the tilt of the inertial ecliptic against the ecliptic of date is under 0.01").
double moonLatitude(double jd) {
    const double T = Dynamical_Centuries(jd) - MoonLightTimeSeconds / SecondsPerDay / DaysPerJulianCentury;
    return moonInertialDirection(T).Latitude;
}

// Meeus ch. 54: gamma and u of the lunation k (whole for a New Moon, half for a Full Moon), or nothing when
// |sin F| > 0.36, too far from a node for any eclipse.
struct MeeusEclipse {
    double Gamma;
    double U;
};

std::optional<MeeusEclipse> meeusEclipse(double k) {
    const double T = k / LunationsPerCentury;
    auto angle = [](double degrees) { return degrees * DegreesToRadians; };
    // The Moon's argument of latitude, the Sun's and the Moon's mean anomalies, the node (degrees, eq. 49.x).
    const double F = angle(160.7108 + 390.67050284 * k + T * T * (-0.0016118 + T * (-0.00000227 + T * 0.000000011)));
    if (std::fabs(std::sin(F)) > 0.36)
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

// Lunar: the umbral magnitude (1.0128 - u - |gamma|) / 0.5450 and the penumbral (1.5573 + u - |gamma|) / 0.5450.
EclipseType lunarType(const MeeusEclipse& e, double& umbralMagnitude) {
    const double g = std::fabs(e.Gamma);
    umbralMagnitude = (1.0128 - e.U - g) / 0.5450;
    if (umbralMagnitude >= 1.0)
        return EclipseType::Total;
    if (umbralMagnitude > 0.0)
        return EclipseType::Partial;
    return (1.5573 + e.U - g) / 0.5450 > 0.0 ? EclipseType::Penumbral : EclipseType::None;
}

// The moment of least angular distance between the Moon's centre and the Sun's (`full` false) or the point
// opposite the Sun (`full` true), from the syzygy on: with x the distance along the ecliptic and y across it,
// t <- t - (x x' + y y') / (x'^2 + y'^2), the rates by finite differences.
double leastDistance(double jd, bool full) {
    const double target = full ? 180.0 : 0.0;
    auto offsets = [&](double t, double& x, double& y) {
        y = moonLatitude(t);
        x = std::remainder(moonLongitude(t) - sunLongitude(t) - target, FullCircle) * DegreesToRadians
            * std::cos(y);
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

}  // namespace

double Moon_Elongation(double julianDayUT) {
    // The Sun first: both share the moment's frame.
    const double sun = sunLongitude(julianDayUT);
    return std::remainder(moonLongitude(julianDayUT) - sun, FullCircle);
}

std::vector<Lunation> Lunations(double from, double to, bool newMoons, bool fullMoons,
                                const std::function<bool()>& stop) {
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
        auto offset = [&](double t) { return std::remainder(Moon_Elongation(t) - target, FullCircle); };
        const double a = mean - LunationBracketDays, b = mean + LunationBracketDays;
        const double moment = Brent_Root(offset, a, b, offset(a), offset(b), RootToleranceDays);
        if (moment >= from && moment < to) {
            const double sun = sunLongitude(moment);
            out.push_back({moment, full, sun, moonLongitude(moment)});
        }
        if (stop && stop())
            break;
    }
    return out;
}

std::optional<Eclipse> Eclipse_Of(const Lunation& lunation) {
    // The lunation's number: whole at a New Moon, a half more at a Full Moon.
    const double k = std::round((lunation.JulianDayUT - MeanLunationEpoch) / MeanSynodicMonth
                                - (lunation.Full ? 0.5 : 0.0))
                     + (lunation.Full ? 0.5 : 0.0);
    const std::optional<MeeusEclipse> meeus = meeusEclipse(k);
    if (!meeus)
        return std::nullopt;
    double magnitude = 0.0;
    const EclipseType type = lunation.Full ? lunarType(*meeus, magnitude) : solarType(*meeus);
    if (type == EclipseType::None)
        return std::nullopt;
    return Eclipse{type, leastDistance(lunation.JulianDayUT, lunation.Full), meeus->Gamma, magnitude};
}
