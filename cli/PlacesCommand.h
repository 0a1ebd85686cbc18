#pragma once
// `sabian places QUERY [--json]`: the places of the built-in atlas that a query names.
#include "atlas/PlaceAtlas.h"

#include <cstddef>
#include <iosfwd>
#include <string>

extern const char* const PlacesUsage;
extern const char* const PlacesHelp;

// The most places a query lists; `sabian astrology --place-index` counts in the same list.
inline constexpr std::size_t PlaceListLimit = 100;

// The matches of `query` in the order `sabian places` lists them.
AtlasSearch placesMatching(const std::string& query);

// Why a search found nothing: "No region or country called 'Oregn'" or "No place found for QUERY".
std::string noPlaceMessage(const AtlasSearch& search, const std::string& query);

// "Chattogram (also called Islamabad), Chittagong, Bangladesh": the name, how the query matched it when that
// was by another name, the region (when known) and the country.
std::string placeNameAsMatched(const AtlasPlace& place);

// Lists the matches of `query` as text lines or one JSON object; none: the reason (see noPlaceMessage) on
// `err` and exit status 2.
int printPlaces(const std::string& query, bool json, std::ostream& out, std::ostream& err);
