/*
 * Looks symbols up in a constant table and builds their captions from it.
 */
#include "catalogue/SabianCatalogue.h"

#include <cassert>

namespace catalogue_data {
extern const SabianEntry Entries[CatalogueSlots];
}

const SabianEntry& CatalogueEntry(SymbolNumber n) {
    assert(n >= 0 && n < CatalogueSlots);
    return catalogue_data::Entries[n];
}

int DegreeInSign(SymbolNumber n) {
    // 255 gives 15, while 30 and 360 leave 0 and so become 30.
    const int d = n % 30;
    return d == 0 ? 30 : d;
}

std::string DegreeLabel(SymbolNumber n) {
    std::string label = std::to_string(DegreeInSign(n));
    label += "\xC2\xBA ";  // º, U+00BA
    label += CatalogueEntry(n).SignName;
    return label;
}
