#include "ephemeris/precise/HouseCusps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;
constexpr double DegreesToRadians = Pi / 180.0;
// The latitudes served, as for the chart's angles: a pole itself has no east to rise in.
constexpr double LargestLatitude = 89.99;
// Placidus' equation is solved to this (radians of right ascension, 2e-7"), within this many steps: the
// safeguarded Newton step takes 3 to 6 at most latitudes and never more than the bisection's 45.
constexpr double SolverTolerance = 1e-12;
constexpr int SolverSteps = 100;

constexpr std::array<std::string_view, 7> SystemKeys = {"placidus", "koch",       "regiomontanus", "campanus",
                                                        "equal",    "whole-sign", "porphyry"};

// A longitude in radians (any turn) as degrees 0 <= d < 360.
double degrees(double radians) {
    double d = std::fmod(radians / DegreesToRadians, 360.0);
    if (d < 0.0)
        d += 360.0;
    return d >= 360.0 ? 0.0 : d;  // a hair below 0 that rounds to 360 on adding it
}

// How far a lies ahead of b along the zodiac, radians -pi..pi.
double ahead(double a, double b) {
    return std::remainder(a - b, TwoPi);
}

// The point of the ecliptic on a great circle that meets the celestial equator at right ascension r and is
// tilted to it as a horizon at latitude p is (tanPole = tan p): the rising point of that "horizon" when it lies
// within its polar circle. The Ascendant is the case r = ARMC + 90 degrees, tanPole = tan(latitude).
double eclipticPoint(double r, double tanPole, double sinE, double cosE) {
    return std::atan2(std::sin(r), std::cos(r) * cosE - tanPole * sinE);
}

// Of the two opposite points where a house circle through the north and south points of the horizon meets the
// ecliptic, the one 0..180 degrees after the Midheaven (the side of the Ascendant and of houses 11 to 3).
double afterMidheaven(double cusp, double midheaven) {
    return ahead(cusp, midheaven) < 0.0 ? cusp + Pi : cusp;
}

struct Frame {
    double armc, latitude, sinE, cosE, tanE, tanLatitude;
    double midheaven, ascendant;  // radians
};

// Cusps 11, 12, 2, 3 in that order, radians.
using Intermediate = std::array<double, 4>;

Intermediate porphyry(const Frame& f) {
    const double quadrant = ahead(f.ascendant, f.midheaven) < 0.0 ? ahead(f.ascendant, f.midheaven) + TwoPi
                                                                  : ahead(f.ascendant, f.midheaven);  // MC to AC
    const double lower = Pi - quadrant;                                                               // AC to IC
    return {f.midheaven + quadrant / 3.0, f.midheaven + 2.0 * quadrant / 3.0, f.ascendant + lower / 3.0,
            f.ascendant + 2.0 * lower / 3.0};
}

// The right ascension x of a Placidus cusp: x = ARMC + offset + fraction * DSA(x), where DSA(x) is the diurnal
// semi-arc of the ecliptic point of right ascension x (cos DSA = -tan(latitude) tan(declination), and on the
// ecliptic tan(declination) = tan(obliquity) sin x). With k = tan(latitude) tan(obliquity), |k| < 1 inside the
// polar circles, F(x) = x - ARMC - offset - fraction * acos(-k sin x) is <= 0 at x = ARMC + offset and >= 0 at
// x = ARMC + offset + fraction * pi, as the semi-arc lies within 0..pi: the root is bracketed, and a Newton
// step that would leave the bracket is replaced by bisection.
double placidusRightAscension(double armc, double offset, double fraction, double k) {
    double low = armc + offset, high = low + fraction * Pi;
    auto value = [&](double x) { return x - armc - offset - fraction * std::acos(-k * std::sin(x)); };
    auto slope = [&](double x) {
        const double s = k * std::sin(x);
        return 1.0 - fraction * k * std::cos(x) / std::sqrt(1.0 - s * s);  // 1 - s * s >= 1 - k * k > 0
    };
    double x = low + fraction * Pi / 2.0;  // the equator's cusp
    for (int step = 0; step < SolverSteps; ++step) {
        const double fx = value(x);
        if (fx == 0.0)
            return x;
        (fx < 0.0 ? low : high) = x;
        const double d = slope(x);
        double next = x - fx / d;
        if (!(d > 0.0) || !(next > low && next < high))
            next = 0.5 * (low + high);
        if (std::abs(next - x) < SolverTolerance || high - low < SolverTolerance)
            return next;
        x = next;
    }
    return x;
}

Intermediate placidus(const Frame& f) {
    const double k = f.tanLatitude * f.tanE;
    // Offsets and fractions of houses 11, 12, 2, 3: on the nocturnal semi-arc NSA = pi - DSA, cusp 2 has
    // x = ARMC + pi - 2/3 NSA = ARMC + pi/3 + 2/3 DSA, and cusp 3 x = ARMC + 2 pi/3 + 1/3 DSA.
    constexpr std::array<double, 4> offsets = {0.0, 0.0, Pi / 3.0, 2.0 * Pi / 3.0};
    constexpr std::array<double, 4> fractions = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0};
    Intermediate cusps;
    for (std::size_t i = 0; i < 4; ++i) {
        const double x = placidusRightAscension(f.armc, offsets[i], fractions[i], k);
        cusps[i] = std::atan2(std::sin(x), std::cos(x) * f.cosE);
    }
    return cusps;
}

Intermediate koch(const Frame& f) {
    // The Midheaven degree's diurnal semi-arc; it rose that long before the moment, and the IC degree rises as
    // long after it.
    const double sinDeclination = f.sinE * std::sin(f.midheaven);
    const double tanDeclination = sinDeclination / std::sqrt(1.0 - sinDeclination * sinDeclination);
    const double semiArc = std::acos(std::clamp(-f.tanLatitude * tanDeclination, -1.0, 1.0));
    const double third = semiArc / 3.0;
    auto ascendantAt = [&](double armc) { return eclipticPoint(armc + Pi / 2.0, f.tanLatitude, f.sinE, f.cosE); };
    return {ascendantAt(f.armc - 2.0 * third), ascendantAt(f.armc - third), ascendantAt(f.armc + third),
            ascendantAt(f.armc + 2.0 * third)};
}

Intermediate regiomontanus(const Frame& f) {
    // The circle of a house h degrees of the equator from the meridian: meets the equator at ARMC + h, its pole
    // p has tan p = tan(latitude) sin h.
    Intermediate cusps;
    constexpr std::array<double, 4> arcs = {Pi / 6.0, Pi / 3.0, 2.0 * Pi / 3.0, 5.0 * Pi / 6.0};
    for (std::size_t i = 0; i < 4; ++i)
        cusps[i] = afterMidheaven(eclipticPoint(f.armc + arcs[i], f.tanLatitude * std::sin(arcs[i]), f.sinE, f.cosE),
                                  f.midheaven);
    return cusps;
}

Intermediate campanus(const Frame& f) {
    // The circle through the point of the prime vertical h degrees from the zenith (towards the east): meets the
    // equator at ARMC + a with tan a = cos(latitude) tan h (a in h's quadrant), its pole p has
    // sin p = sin(latitude) sin h.
    Intermediate cusps;
    constexpr std::array<double, 4> arcs = {Pi / 6.0, Pi / 3.0, 2.0 * Pi / 3.0, 5.0 * Pi / 6.0};
    const double cosLatitude = std::cos(f.latitude), sinLatitude = std::sin(f.latitude);
    for (std::size_t i = 0; i < 4; ++i) {
        const double a = std::atan2(cosLatitude * std::sin(arcs[i]), std::cos(arcs[i]));
        const double sinPole = sinLatitude * std::sin(arcs[i]);
        const double tanPole = sinPole / std::sqrt(1.0 - sinPole * sinPole);
        cusps[i] = afterMidheaven(eclipticPoint(f.armc + a, tanPole, f.sinE, f.cosE), f.midheaven);
    }
    return cusps;
}

}  // namespace

HouseCusps houseCusps(HouseSystem system, double armc, double latitude, double trueObliquity) {
    Frame f{};
    f.armc = armc * DegreesToRadians;
    const double servedLatitude = std::clamp(std::isfinite(latitude) ? latitude : 0.0, -LargestLatitude,
                                             LargestLatitude);
    f.latitude = servedLatitude * DegreesToRadians;
    const double obliquity = trueObliquity * DegreesToRadians;
    f.sinE = std::sin(obliquity);
    f.cosE = std::cos(obliquity);
    f.tanE = std::tan(obliquity);
    f.tanLatitude = std::tan(f.latitude);

    // The angles, as ChartAngles.h computes them.
    const double sinT = std::sin(f.armc), cosT = std::cos(f.armc);
    f.midheaven = std::atan2(sinT, cosT * f.cosE);
    f.ascendant = std::atan2(cosT, -(sinT * f.cosE + f.tanLatitude * f.sinE));
    if (ahead(f.ascendant, f.midheaven) < 0.0)
        f.ascendant += Pi;

    HouseCusps result;
    result.Requested = system;
    // Placidus' and Koch's semi-arcs exist for every point of the ecliptic only inside the polar circles; on a
    // circle itself one point of the ecliptic only touches the horizon, and its cusps degenerate: Porphyry's too.
    const bool semiArcs = std::abs(servedLatitude) < 90.0 - trueObliquity && std::abs(f.tanLatitude * f.tanE) < 1.0;
    if ((system == HouseSystem::Placidus || system == HouseSystem::Koch) && !semiArcs) {
        system = HouseSystem::Porphyry;
        result.FellBack = true;
    }
    result.System = system;

    std::array<double, HouseCount>& c = result.Cusps;
    if (system == HouseSystem::Equal || system == HouseSystem::WholeSign) {
        const double ascendant = degrees(f.ascendant);
        const double first = system == HouseSystem::Equal ? ascendant : 30.0 * std::floor(ascendant / 30.0);
        for (int k = 0; k < HouseCount; ++k)
            c[std::size_t(k)] = std::fmod(first + 30.0 * k, 360.0);
        return result;
    }

    Intermediate between;
    switch (system) {
    case HouseSystem::Placidus: between = placidus(f); break;
    case HouseSystem::Koch: between = koch(f); break;
    case HouseSystem::Regiomontanus: between = regiomontanus(f); break;
    case HouseSystem::Campanus: between = campanus(f); break;
    default: between = porphyry(f); break;
    }
    // Houses 10, 11, 12, 1, 2, 3 and their opposites 4 to 9.
    const std::array<double, 6> half = {f.midheaven, between[0], between[1], f.ascendant, between[2], between[3]};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t house = (9 + i) % 12;  // index of house 10, 11, 12, 1, 2, 3
        c[house] = degrees(half[i]);
        c[(house + 6) % 12] = degrees(half[i] + Pi);
    }
    return result;
}

std::string_view houseSystemKey(HouseSystem system) {
    return SystemKeys[std::size_t(system)];
}

std::optional<HouseSystem> houseSystemFromKey(std::string_view key) {
    for (std::size_t i = 0; i < SystemKeys.size(); ++i)
        if (SystemKeys[i] == key)
            return HouseSystem(i);
    return std::nullopt;
}
