#include "oracle/OracleDraw.h"

#include <algorithm>
#include <cmath>

namespace {
// Int(r * count + 1) for r in [0, 1), computed as floor(r * count) + 1. Adding the 1 before rounding down
// would let the sum round up to count + 1 for the largest r below 1 (r * 8 + 1 gives exactly 9.0 there),
// so the 1 is added afterwards and the result is kept inside 1..count.
int oneTo(double r, int count) {
    if (!(r >= 0.0))  // also catches NaN
        return 1;
    const double scaled = std::floor(r * count);
    if (scaled >= count)
        return count;
    return std::clamp(static_cast<int>(scaled) + 1, 1, count);
}
}  // namespace

SymbolNumber OracleSymbolFrom(double r) {
    return static_cast<SymbolNumber>(oneTo(r, LastSymbol));
}

PictureIndex PictureIndexFrom(double r) {
    return static_cast<PictureIndex>(oneTo(r, PictureCount));
}
