#include "wheel/WheelLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double FullCircle = 360.0;
constexpr double DegreesPerSign = 30.0;

double normalised(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0;
    double d = std::fmod(degrees, FullCircle);
    if (d < 0.0)
        d += FullCircle;
    return d >= FullCircle ? 0.0 : d;
}

// A run of points drawn one gap apart: the first at Offset. Sum is the sum over its points of (longitude - k gap),
// k the point's place in the run, so that Offset = Sum / Count puts the run where the points move least.
struct Run {
    std::size_t Count;
    double Sum;
    double Offset;
};

}  // namespace

double wheelAngleOf(double longitude, double ascendant) {
    return normalised(180.0 + normalised(longitude) - normalised(ascendant));
}

std::vector<double> spreadLongitudes(const std::vector<double>& longitudes, double minimumGap) {
    const std::size_t n = longitudes.size();
    std::vector<double> result(n);
    if (n == 0)
        return result;
    std::vector<double> at(n);
    std::transform(longitudes.begin(), longitudes.end(), at.begin(), normalised);
    if (n == 1 || !(minimumGap > 0.0))
        return at;
    const double gap = std::min(minimumGap, FullCircle / double(n));

    // The points in zodiac order, unrolled to a line that starts after the widest empty arc.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return at[a] < at[b]; });
    std::size_t widest = n - 1;
    double widestArc = at[order[0]] + FullCircle - at[order[n - 1]];
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double arc = at[order[i + 1]] - at[order[i]];
        if (arc > widestArc) {
            widestArc = arc;
            widest = i;
        }
    }
    const std::size_t start = (widest + 1) % n;
    std::vector<std::size_t> line(n);
    std::vector<double> x(n);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = (start + j) % n;
        line[j] = order[k];
        x[j] = at[order[k]] + (start + j >= n ? FullCircle : 0.0);
    }

    // Runs that would overlap the run before them are merged with it and laid out again around their points.
    std::vector<Run> runs;
    for (std::size_t j = 0; j < n; ++j) {
        runs.push_back({1, x[j], x[j]});
        while (runs.size() >= 2) {
            Run& before = runs[runs.size() - 2];
            const Run& last = runs.back();
            if (last.Offset >= before.Offset + double(before.Count) * gap)
                break;
            before.Sum += last.Sum - double(last.Count) * double(before.Count) * gap;
            before.Count += last.Count;
            before.Offset = before.Sum / double(before.Count);
            runs.pop_back();
        }
    }
    std::vector<double> drawn;
    drawn.reserve(n);
    for (const Run& run : runs)
        for (std::size_t k = 0; k < run.Count; ++k)
            drawn.push_back(run.Offset + double(k) * gap);
    // Grown into each other across the widest arc: one run all the way round (it fits, as gap <= 360 / n).
    if (drawn.front() + FullCircle - drawn.back() < gap) {
        double sum = 0.0;
        for (std::size_t j = 0; j < n; ++j)
            sum += x[j] - double(j) * gap;
        for (std::size_t j = 0; j < n; ++j)
            drawn[j] = sum / double(n) + double(j) * gap;
    }
    for (std::size_t j = 0; j < n; ++j)
        result[line[j]] = normalised(drawn[j]);
    return result;
}

ZodiacPosition zodiacPositionOf(double longitude) {
    const double l = normalised(longitude);
    ZodiacPosition p;
    p.Sign = std::min(11, int(l / DegreesPerSign));
    const double inSign = l - DegreesPerSign * p.Sign;
    p.Degree = std::min(29, int(inSign));
    p.Minute = std::min(59, int((inSign - p.Degree) * 60.0));
    return p;
}
