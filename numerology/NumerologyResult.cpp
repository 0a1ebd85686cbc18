/*
 * Supplies the fixed captions, places and reading slots that findReading hands to
 * ShowSymbolReading for a numerology result.
 */
#include "numerology/NumerologyResult.h"

const SymbolResultStyle& NumerologyResult() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched by position: swapping two of the same type, such as two
    // captions or two flags, would still compile.
    static const SymbolResultStyle style{QStringLiteral("frmSabianNumerologyDisplay"),
                                         ReadingSlot::NumerologyDisplay,
                                         ReadingSlot::NumerologyMain,
                                         QStringLiteral("Quillon Sabian Symbols Numerology"),
                                         QStringLiteral("Sabian Symbols Numerology Reading"),
                                         QStringLiteral("Sabian Symbol"),
                                         {240, 360, 7095, 1575},
                                         {240, 2040, 7095, 2655},
                                         {240, 1200, 6615, 1215},
                                         {7560, 360, 2415, 4335},
                                         {240, 1080},
                                         false,
                                         true,
                                         true,
                                         SymbolReadingKind::Numerology};
    return style;
}
