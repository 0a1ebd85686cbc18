#pragma once
// `sabian places QUERY [--json]`: the places of the built-in atlas that a query names.
#include <iosfwd>
#include <string>

extern const char* const PlacesUsage;
extern const char* const PlacesHelp;

// Lists the matches of `query`, most populous first, as text lines or one JSON object; none: "No place found
// for QUERY" on `err` and exit status 2.
int printPlaces(const std::string& query, bool json, std::ostream& out, std::ostream& err);
