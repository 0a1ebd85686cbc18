#pragma once
// The picture of a single-symbol result window: one of eight, decoration only, drawn at random by the oracle
// and the numerology reading alike. Pure C++.
#include "common/UniformRandom.h"

#include <cstdint>

// Selects one of the eight pictures of the result window, 1 to 8.
using PictureIndex = std::int16_t;

inline constexpr PictureIndex FirstPicture = 1;
inline constexpr PictureIndex PictureCount = 8;

// Int(r * 8 + 1): 1 to 8 with equal chance. A value outside [0, 1) is clamped into the range.
inline PictureIndex pictureIndexFrom(double r) {
    return static_cast<PictureIndex>(uniformOneTo(r, PictureCount));
}
