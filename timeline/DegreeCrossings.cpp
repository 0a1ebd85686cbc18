#include "timeline/DegreeCrossings.h"

#include <cmath>
#include <utility>

namespace {

constexpr double FullCircle = 360.0;
// The largest number of interpolation steps Brent's method takes; with a bracket of days and a tolerance of
// 1e-6 day bisection alone would need about 30.
constexpr int MostRootIterations = 100;
// A station is placed to 1e-5 day (under a second): near it the point barely moves, so a boundary that close to
// where it turns would be a touch, not a crossing.
constexpr double StationToleranceDays = 1e-5;
// The golden section's ratio, (sqrt 5 - 1) / 2.
constexpr double GoldenRatio = 0.6180339887498949;

struct Node {
    double Time;
    double Value;  // unwrapped longitude
};

// The crossings between two nodes of a monotonic piece: every whole degree strictly passed, each found by
// Brent's method on the longitude unwrapped next to the piece's start.
void crossingsBetween(const LongitudeOfTime& longitude, const Node& a, const Node& b, double from, double to,
                      std::vector<DegreeCrossing>& out) {
    if (a.Value == b.Value)
        return;
    const bool forwards = b.Value > a.Value;
    // Forwards the boundaries k with a < k <= b, backwards those with b < k <= a (leaving degree k for k - 1).
    const double low = forwards ? a.Value : b.Value;
    const double high = forwards ? b.Value : a.Value;
    const double first = forwards ? std::floor(low) + 1.0 : std::floor(high);
    const double last = forwards ? std::floor(high) : std::floor(low) + 1.0;
    const int count = int(forwards ? last - first : first - last) + 1;
    double start = a.Time;
    double startValue = a.Value;
    for (int i = 0; i < count; ++i) {
        const double boundary = forwards ? first + i : first - i;
        auto offset = [&](double t) {
            // Unwrapped next to the start of the piece: the piece moves less than half a turn.
            return a.Value + std::remainder(longitude(t) - a.Value, FullCircle) - boundary;
        };
        const double moment = brentRoot(offset, start, b.Time, startValue - boundary, b.Value - boundary,
                                        RootToleranceDays);
        if (moment >= from && moment < to) {
            int whole = int(std::fmod(boundary, FullCircle));
            if (whole < 0)
                whole += 360;
            out.push_back({moment, whole, forwards ? Direction::Direct : Direction::Retrograde});
        }
        start = moment;
        startValue = boundary;
    }
}

}  // namespace

double brentRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb, double tolerance) {
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    double c = a, fc = fa;
    double d = b - a, e = d;
    for (int i = 0; i < MostRootIterations; ++i) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 0.5 * tolerance;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            // Interpolation: the secant through two points, or the inverse quadratic through three.
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double r = fb / fc;
                const double t = fa / fc;
                p = s * (2.0 * m * t * (t - r) - (b - a) * (r - 1.0));
                q = (t - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            else
                p = -p;
            // Accepted only when it falls inside the bracket and shrinks faster than the step before last.
            if (2.0 * p < std::fmin(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

double increasingRoot(const std::function<double(double)>& f, double low, double high, double guess, double slope,
                      double tolerance) {
    double x = guess;
    double fx = f(x);
    for (int i = 0; i < MostRootIterations; ++i) {
        if (fx == 0.0)
            return x;
        if (fx < 0.0)
            low = x;
        else
            high = x;
        double next = slope > 0.0 ? x - fx / slope : 0.5 * (low + high);
        if (!(next > low && next < high))
            next = 0.5 * (low + high);
        if (std::fabs(next - x) < tolerance || high - low < tolerance)
            return next;
        const double fNext = f(next);
        if (fNext != fx)
            slope = (fNext - fx) / (next - x);
        x = next;
        fx = fNext;
    }
    return x;
}

double goldenMaximum(const std::function<double(double)>& f, double a, double b, double tolerance) {
    double x1 = b - GoldenRatio * (b - a);
    double x2 = a + GoldenRatio * (b - a);
    double f1 = f(x1), f2 = f(x2);
    while (b - a > tolerance) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + GoldenRatio * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - GoldenRatio * (b - a);
            f1 = f(x1);
        }
    }
    return 0.5 * (a + b);
}

std::vector<DegreeCrossing> degreeCrossings(const LongitudeOfTime& longitude, double from, double to, double step,
                                            const std::function<bool(double)>& stop) {
    std::vector<DegreeCrossing> out;
    if (!(to > from) || !(step > 0.0))
        return out;
    const int steps = int(std::ceil((to - from) / step));
    auto timeAt = [&](int i) { return i >= steps ? to : from + i * step; };

    // Three nodes in hand: the previous sample, the current one, and the next; a station between the outer two
    // is found before the pieces on either side of the current sample are searched.
    Node previous{from, longitude(from)};
    Node current{timeAt(1), 0.0};
    current.Value = previous.Value + std::remainder(longitude(current.Time) - previous.Value, FullCircle);
    for (int i = 1; i <= steps; ++i) {
        if (i == steps) {
            crossingsBetween(longitude, previous, current, from, to, out);
            break;
        }
        Node next{timeAt(i + 1), 0.0};
        next.Value = current.Value + std::remainder(longitude(next.Time) - current.Value, FullCircle);
        const double before = current.Value - previous.Value;
        const double after = next.Value - current.Value;
        if ((before > 0.0 && after < 0.0) || (before < 0.0 && after > 0.0)) {
            // A station in (previous, next): where the longitude turns.
            const double sign = before > 0.0 ? 1.0 : -1.0;
            auto unwrapped = [&](double t) {
                return current.Value + std::remainder(longitude(t) - current.Value, FullCircle);
            };
            const double turn = goldenMaximum([&](double t) { return sign * unwrapped(t); }, previous.Time, next.Time,
                                              StationToleranceDays);
            const Node station{turn, unwrapped(turn)};
            if (station.Time < current.Time) {
                crossingsBetween(longitude, previous, station, from, to, out);
                crossingsBetween(longitude, station, current, from, to, out);
                previous = current;
            } else {
                crossingsBetween(longitude, previous, current, from, to, out);
                crossingsBetween(longitude, current, station, from, to, out);
                previous = station;
            }
        } else {
            crossingsBetween(longitude, previous, current, from, to, out);
            previous = current;
        }
        if (stop && stop(current.Time))
            break;
        current = next;
    }
    return out;
}
