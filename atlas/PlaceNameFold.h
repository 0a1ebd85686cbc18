#pragma once
// The search key of a place name: what two spellings of one name have in common.
#include <string>
#include <string_view>

// Lower case, accents and special Latin letters written plainly ("Zürich" -> "zurich", "Łódź" -> "lodz",
// "Straße" -> "strasse"), full stops dropped ("St. Louis" -> "st louis", "U.S.A." -> "usa"), hyphens,
// apostrophes, commas, brackets, control characters and runs of white space made one space, spaces at both ends
// removed; zero-width and other invisible format characters dropped ("Z\u200Burich" -> "zurich"). Letters of
// other scripts are kept as they are; bytes that are not UTF-8 are dropped.
std::string foldPlaceName(std::string_view text);
