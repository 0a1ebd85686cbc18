#pragma once
// The birthplace of `sabian astrology --place` as the output shows it. Pure C++.
#include "common/ClockHistory.h"
#include "atlas/PlaceAtlas.h"

#include <cstddef>
#include <string>

// {"name", "region", "country", "latitude", "longitude", "zone", "utc_offset_minutes", "other_matches"}: north
// and east positive, the offset the reading used (clock minus universal time) to the minute, and how many
// other places the query matched.
std::string placeJson(const AtlasPlace& place, int utcOffsetMinutes, std::size_t otherMatches);

// One line: "Madrid, Madrid, Spain (40.41650 N, 3.70256 W), zone Europe/Madrid: UTC+2:00, summer time".
std::string placeText(const AtlasPlace& place, const ClockPeriod& clock);
