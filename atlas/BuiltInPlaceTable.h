#pragma once
// The place table compiled into the program (atlas/data/places.tsv), as parts that each hold whole lines.
#include <string_view>
#include <vector>

std::vector<std::string_view> BuiltInPlaceTable();
