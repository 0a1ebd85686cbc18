#pragma once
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
