#pragma once
// The atlas's tables compiled into the program from atlas/data/places.tsv (by atlas_table_compiler).
#include "atlas/AtlasTables.h"

extern const AtlasTables BuiltInAtlasTables;
