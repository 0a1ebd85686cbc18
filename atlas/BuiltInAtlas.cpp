#include "atlas/BuiltInPlaceTable.h"
#include "atlas/PlaceAtlas.h"

const PlaceAtlas& BuiltInAtlas() {
    // Built on the first search: the table is read in place from the program's constant data, only the
    // records and the index are made.
    static const PlaceAtlas atlas(BuiltInPlaceTable());
    return atlas;
}
