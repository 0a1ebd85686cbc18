#pragma once
// Compiles a place table (the text atlas/generator/make_places.py writes) into the atlas's compiled form: the
// build step that carries the atlas into the program uses it, and so do tests on tables of their own. The
// program itself never parses a table. Pure C++.
#include "atlas/AtlasTables.h"
#include "atlas/PlaceAtlas.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CompiledAtlas {
    std::vector<std::string> Pieces;  // the block in pieces of AtlasPieceBytes (the last may be shorter)
    AtlasLayout Layout;
};

// Lines that do not fit the table's format are left out; their numbers (from 1) go to `unreadLines` when given.
CompiledAtlas compilePlaceTable(std::string_view tableText, std::vector<std::size_t>* unreadLines = nullptr);

// An atlas over a table compiled on the spot, keeping its own copy of the tables.
PlaceAtlas placeAtlasFromText(std::string_view tableText, std::vector<std::size_t>* unreadLines = nullptr);
