#include "ephemeris/precise/EquinoxOfDate.h"

#include "ephemeris/EphemerisConstants.h"

#include <cmath>

namespace {

// Polynomial c0 + c1 T + ... by Horner's rule.
template <std::size_t N>
double polynomial(const double (&c)[N], double T) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = sum * T + c[i];
    return sum;
}

// One term of the nutation series: multipliers of the arguments D, M, M', F, Omega, the coefficient of
// sin(argument) in longitude and of cos(argument) in obliquity, in units of 0.0001", constant and per century.
struct NutationTerm {
    int D, M, MoonAnomaly, F, Node;
    double Sine, SinePerCentury;
    double Cosine, CosinePerCentury;
};

// IAU 1980 nutation, the terms of 0.0046" and more in longitude (Seidelmann 1982; Meeus table 22.A).
constexpr NutationTerm NutationTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
};

}  // namespace

EclipticPrecession eclipticPrecession(double T) {
    // Arcseconds; Capitaine et al. 2003, P03 solution.
    constexpr double node[] = {629546.7936, -867.95758, 0.157992, -0.0005371, -0.00004797, 0.000000072};
    constexpr double inclination[] = {0.0, 46.998973, -0.0334926, -0.00012559, 0.000000113, -0.0000000022};
    constexpr double general[] = {0.0, 5028.796195, 1.1054348, 0.00007964, -0.000023857, -0.0000000383};
    return {polynomial(node, T) * ArcsecondToRadian, polynomial(inclination, T) * ArcsecondToRadian,
            polynomial(general, T) * ArcsecondToRadian};
}

double longitudeOfDate(const std::array<double, 3>& j2000, const EclipticPrecession& precession) {
    // Turn the x axis to the node (about the J2000 pole), then tilt by the inclination about that axis: the
    // result's x-y plane is the ecliptic of date, its x axis still at the node.
    const double cosNode = std::cos(precession.NodeLongitude);
    const double sinNode = std::sin(precession.NodeLongitude);
    const double x = cosNode * j2000[0] + sinNode * j2000[1];
    const double yAtNode = -sinNode * j2000[0] + cosNode * j2000[1];
    const double y = std::cos(precession.Inclination) * yAtNode + std::sin(precession.Inclination) * j2000[2];
    return precession.NodeLongitude + precession.GeneralPrecession + std::atan2(y, x);
}

Nutation nutation(double T) {
    // Fundamental arguments in degrees (Meeus ch. 22): the Moon's mean elongation D, the Sun's mean anomaly M,
    // the Moon's mean anomaly M', its argument of latitude F and the longitude of its ascending node Omega.
    const double D = 297.85036 + T * (445267.111480 + T * (-0.0019142 + T / 189474.0));
    const double M = 357.52772 + T * (35999.050340 + T * (-0.0001603 - T / 300000.0));
    const double Mp = 134.96298 + T * (477198.867398 + T * (0.0086972 + T / 56250.0));
    const double F = 93.27191 + T * (483202.017538 + T * (-0.0036825 + T / 327270.0));
    const double Node = 125.04452 + T * (-1934.136261 + T * (0.0020708 + T / 450000.0));
    double longitude = 0.0;  // units of 0.0001"
    double obliquity = 0.0;
    for (const NutationTerm& term : NutationTerms) {
        const double argument = (term.D * D + term.M * M + term.MoonAnomaly * Mp + term.F * F + term.Node * Node)
                                * DegreesToRadians;
        longitude += (term.Sine + term.SinePerCentury * T) * std::sin(argument);
        obliquity += (term.Cosine + term.CosinePerCentury * T) * std::cos(argument);
    }
    return {longitude * 0.0001 * ArcsecondToRadian, obliquity * 0.0001 * ArcsecondToRadian};
}

double nutationInLongitude(double T) {
    return nutation(T).Longitude;
}

double meanObliquity(double T) {
    // Arcseconds; IAU 2006 (Hilton et al. 2006; IERS Conventions 2010, eq. 5.40).
    constexpr double obliquity[] = {84381.406, -46.836769, -0.0001831, 0.00200340, -0.000000576, -0.0000000434};
    return polynomial(obliquity, T) * ArcsecondToRadian;
}
