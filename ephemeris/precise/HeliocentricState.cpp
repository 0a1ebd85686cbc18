/*
 * Sums trigonometric series for a body's longitude, latitude and radius, then turns them into a
 * rectangular position and velocity. Each series gives its value and its analytic derivative in
 * one pass, so the velocity is the rate of the same truncated model as the position, with no
 * finite differences.
 */
#include "ephemeris/precise/HeliocentricState.h"

#include "ephemeris/precise/SineCosine.h"

#include <cmath>

namespace {

// A coordinate and its rate: sum of tau^k S_k(tau) and its derivative, where S_k sums A cos(B + C tau).
struct ValueAndRate {
    double Value;
    double Rate;
};

ValueAndRate evaluate(const VsopCoordinateSeries& coordinate, double tau) {
    double value = 0.0;
    double rate = 0.0;
    double tauPower = 1.0;       // tau^k
    double tauPowerBelow = 0.0;  // k tau^(k-1)
    for (int k = 0; k < coordinate.PowerCount; ++k) {
        const VsopSeries& series = coordinate.Powers[std::size_t(k)];
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < series.Count; ++i) {
            const VsopTerm& term = series.Terms[i];
            const SineCosine sc = sineCosine(term.B + term.C * tau);
            sum += term.A * sc.Cos;
            sumRate -= term.A * term.C * sc.Sin;
        }
        value += tauPower * sum;
        // Product rule on tau^k S_k: for k = 2 and tau = 0.1 the weights are 0.01 on the sum's
        // rate and 0.2 on the sum itself.
        rate += tauPower * sumRate + tauPowerBelow * sum;
        // Must come before tauPower advances, as it needs tau^k; building it upwards from 0 avoids
        // a negative power when tau is 0.
        tauPowerBelow = (k + 1) * tauPower;
        tauPower *= tau;
    }
    return {value, rate};
}

}  // namespace

HeliocentricState heliocentricState(VsopBody body, double tau) {
    const VsopBodySeries& series = Vsop87Series[std::size_t(body)];
    const ValueAndRate L = evaluate(series.Coordinates[0], tau);
    const ValueAndRate B = evaluate(series.Coordinates[1], tau);
    const ValueAndRate R = evaluate(series.Coordinates[2], tau);
    const double cosL = std::cos(L.Value), sinL = std::sin(L.Value);
    const double cosB = std::cos(B.Value), sinB = std::sin(B.Value);
    HeliocentricState state;
    state.Position = {R.Value * cosB * cosL, R.Value * cosB * sinL, R.Value * sinB};
    // d/dtau of R (cos B cos L, cos B sin L, sin B).
    state.Velocity = {R.Rate * cosB * cosL - R.Value * (sinB * B.Rate * cosL + cosB * sinL * L.Rate),
                      R.Rate * cosB * sinL - R.Value * (sinB * B.Rate * sinL - cosB * cosL * L.Rate),
                      R.Rate * sinB + R.Value * cosB * B.Rate};
    return state;
}
