/*
 * Scales a random value to a symbol number: 0.5 gives 181.
 */
#include "oracle/OracleDraw.h"

SymbolNumber OracleSymbolFrom(double r) {
    return static_cast<SymbolNumber>(uniformOneTo(r, LastSymbol));
}
