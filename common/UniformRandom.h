#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

// The program's one uniform random generator of values in [0, 1). It is seeded from the clock at startup
// (and again by the farewell window); the readings only draw from it.
class UniformRandom {
public:
    explicit UniformRandom(std::uint64_t seed = 1) : m_engine(seed) {}
    void seed(std::uint64_t value) { m_engine.seed(value); }
    double next() { return std::generate_canonical<double, 53>(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// Int(r * count + 1) for r in [0, 1): 1 to count with equal chance. Computed as floor(r * count) + 1: adding the
// 1 before rounding down would let the sum round up to count + 1 for the largest r below 1 (r * 8 + 1 gives
// exactly 9.0 there), so the 1 is added afterwards and the result is kept inside 1..count. A value outside
// [0, 1), NaN included, is clamped into the range.
inline int uniformOneTo(double r, int count) {
    if (!(r >= 0.0))
        return 1;
    const double scaled = std::floor(r * count);
    if (scaled >= count)
        return count;
    return std::clamp(static_cast<int>(scaled) + 1, 1, count);
}
