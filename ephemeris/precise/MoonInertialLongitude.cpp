/*
 * Sums the Moon's series at a time t: sine terms whose phases are quartic polynomials in t,
 * grouped by the power of t that multiplies them. One path yields the longitude alone, the other
 * carries each sum's derivative along with it. Both turn the periodic sum from arcseconds to
 * radians before adding it to the mean longitude.
 */
#include "ephemeris/precise/MoonInertialLongitude.h"

#include "ephemeris/EphemerisConstants.h"
#include "ephemeris/precise/ElpTables.h"
#include "ephemeris/precise/SineCosine.h"

#include <cmath>

double moonInertialLongitude(double t) {
    const std::array<double, 5>& w = MoonMeanLongitude;
    const double meanLongitude = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4])));
    double periodic = 0.0;  // arcseconds
    double tPower = 1.0;
    for (const MoonSeries& series : MoonLongitudeSeries) {
        double sum = 0.0;
        for (int i = 0; i < series.Count; ++i) {
            const MoonTerm& term = series.Terms[i];
            const std::array<double, 5>& p = term.Phase;
            sum += term.Amplitude * sineCosine(p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4])))).Sin;
        }
        periodic += tPower * sum;
        tPower *= t;
    }
    return meanLongitude + periodic * ArcsecondToRadian;
}

namespace {

struct SeriesValue {
    double Value;  // arcseconds
    double Rate;   // arcseconds per Julian century
};

// Sum over powers k of t^k sum A sin(phase(t)), and its derivative.
template <std::size_t N>
SeriesValue seriesWithRate(const std::array<MoonSeries, N>& powers, double t) {
    double value = 0.0;
    double rate = 0.0;
    double tPower = 1.0;       // t^k
    double tPowerBelow = 0.0;  // k t^(k-1)
    for (std::size_t k = 0; k < N; ++k) {
        const MoonSeries& series = powers[k];
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < series.Count; ++i) {
            const MoonTerm& term = series.Terms[i];
            const std::array<double, 5>& p = term.Phase;
            const SineCosine sc = sineCosine(p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4]))));
            sum += term.Amplitude * sc.Sin;
            // Chain rule: the cosine times the phase polynomial's own derivative, which is in
            // radians per century, so the amplitude's arcseconds become arcseconds per century.
            sumRate += term.Amplitude * sc.Cos * (p[1] + t * (2.0 * p[2] + t * (3.0 * p[3] + t * 4.0 * p[4])));
        }
        value += tPower * sum;
        // Product rule on t^k S(t): t^k S' + k t^(k-1) S. At k = 0 the second part is zero.
        rate += tPower * sumRate + tPowerBelow * sum;
        // Must come before tPower advances: leaving k = 1, tPower is still t, so this becomes 2t,
        // the derivative of the t^2 that k = 2 uses.
        tPowerBelow = double(k + 1) * tPower;
        tPower *= t;
    }
    return {value, rate};
}

}  // namespace

MoonDirection moonInertialDirection(double t) {
    const std::array<double, 5>& w = MoonMeanLongitude;
    const SeriesValue longitude = seriesWithRate(MoonLongitudeSeries, t);
    const SeriesValue latitude = seriesWithRate(MoonLatitudeSeries, t);
    MoonDirection direction;
    // The same polynomial and series as moonInertialLongitude, so a change to one belongs in both;
    // the latitude below has no mean polynomial to add.
    direction.Longitude = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4]))) + longitude.Value * ArcsecondToRadian;
    direction.LongitudeRate = w[1] + t * (2.0 * w[2] + t * (3.0 * w[3] + t * 4.0 * w[4]))
                              + longitude.Rate * ArcsecondToRadian;
    direction.Latitude = latitude.Value * ArcsecondToRadian;
    direction.LatitudeRate = latitude.Rate * ArcsecondToRadian;
    return direction;
}
