#pragma once
// The filter of the Open Birth Data dialog: a saved birth matches when every word typed is found in its name or
// its place, letter case and accents ignored ("zur" finds "Zürich"). And the one rule by which a name names a
// saved birth, for the birth-data window's check before saving and for `sabian astrology --person`. Pure C++.
#include "births/SavedBirth.h"

#include <string>
#include <string_view>

// What the filter searches in a birth: its name, its place boxes and its picked place, folded.
std::string birthSearchKey(const SavedBirth& birth);

// The typed filter text folded as the keys are.
std::string birthSearchQuery(std::string_view typed);

// True when every word of the folded query occurs in the key (an empty query matches every birth).
bool birthMatches(std::string_view key, std::string_view query);

// True when two names are the same person's name: white space at either end and letter case aside ("Ann Lee"
// and " ANN LEE", "Émile" and "ÉMILE", "Σοφία" and "ΣΟΦΊΑ"), letter for letter otherwise (accents count:
// "Zoe" is not "Zoë").
bool isSameBirthName(std::string_view first, std::string_view second);
