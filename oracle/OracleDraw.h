#pragma once
// The draws of an oracle reading: a symbol number from 1 to 360 and a picture index from 1 to 8, each from
// one value r in [0, 1) of the program's uniform generator. Pure C++.
#include "catalogue/SabianCatalogue.h"
#include "common/PictureIndex.h"

// Int(r * 360 + 1): 1 to 360 with equal chance. A value outside [0, 1) is clamped into the range.
SymbolNumber OracleSymbolFrom(double r);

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
    const PictureIndex picture = pictureIndexFrom(random.next());
    return {symbol, picture};
}
