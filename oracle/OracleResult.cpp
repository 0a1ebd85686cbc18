/*
 * Supplies the fixed captions, places and reading slots that findSymbol hands to ShowSymbolReading
 * for an oracle result.
 */
#include "oracle/OracleResult.h"

const SymbolResultStyle& OracleResult() {
    // One instance serves every call. The order of the values must follow the members of
    // SymbolResultStyle; the three flags are the opposite of those in NumerologyResult, so a block
    // copied from there needs them changed too.
    static const SymbolResultStyle style{QStringLiteral("frmSabianOracleDisplay"),
                                         ReadingSlot::OracleDisplay,
                                         ReadingSlot::OracleMain,
                                         QStringLiteral("Quillon Sabian Symbols Oracle"),
                                         QString(),
                                         QStringLiteral("Sabian Symbols"),
                                         {240, 240, 7095, 1575},
                                         {240, 1920, 7095, 2895},
                                         {120, 1200, 6855, 1455},
                                         {7560, 240, 2415, 4575},
                                         {240, 1200},
                                         true,
                                         false,
                                         false,
                                         SymbolReadingKind::Oracle};
    return style;
}
