#pragma once
// The draws of an oracle reading: a symbol number from 1 to 360 and a picture index from 1 to 8, each from
// one value r in [0, 1) of the program's uniform generator. Pure C++.
#include "catalogue/SabianCatalogue.h"

#include <cstdint>

// Selects one of the eight pictures of the result window, 1 to 8. The picture is decoration only.
using PictureIndex = std::int16_t;

inline constexpr PictureIndex FirstPicture = 1;
inline constexpr PictureIndex PictureCount = 8;

// Int(r * 360 + 1): 1 to 360 with equal chance. A value outside [0, 1) is clamped into the range.
SymbolNumber OracleSymbolFrom(double r);

// Int(r * 8 + 1): 1 to 8 with equal chance. A value outside [0, 1) is clamped into the range.
PictureIndex PictureIndexFrom(double r);

// The result of one oracle draw.
struct OracleDrawing {
    SymbolNumber symbol;
    PictureIndex picture;
};

// One oracle draw from a generator with next() giving values in [0, 1): the symbol number from the first
// value, then the picture index from the next one.
template <typename Generator>
OracleDrawing DrawOracleSymbol(Generator& random) {
    const SymbolNumber symbol = OracleSymbolFrom(random.next());
    const PictureIndex picture = PictureIndexFrom(random.next());
    return {symbol, picture};
}
