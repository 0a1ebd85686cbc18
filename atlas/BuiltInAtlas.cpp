#include "atlas/BuiltInAtlasTables.h"
#include "atlas/PlaceAtlas.h"

const PlaceAtlas& builtInAtlas() {
    // The tables are constants of the program: nothing is read or built, a search touches only the pages of
    // the program's data that it reads.
    static const PlaceAtlas atlas(BuiltInAtlasTables);
    return atlas;
}
