#pragma once
// The birthplace of `sabian astrology --place` as the output shows it. Pure C++.
#include "atlas/PlaceAtlas.h"
#include "common/ClockHistory.h"

#include <cstddef>
#include <string>

// {"name", "region", "country", "latitude", "longitude", "zone", "utc_offset_minutes", "utc_offset_seconds",
// "summer_time", "local_time"}: latitude and longitude in degrees, north and east positive, in the shortest form
// that reads back as the atlas's value; the offset the reading used (clock minus universal time), in minutes (a
// fraction where the clock kept seconds, as local mean time did) and in seconds; whether that clock was a summer
// time (war and double summer time included); and whether the clocks showed the local time once ("normal"),
// never ("skipped") or twice ("repeated"); and "other_matches", how many other places the query matched.
std::string placeJson(const AtlasPlace& place, const LocalClock& clock, std::size_t otherMatches);

// One line: "Madrid, Madrid, Spain (40.4165 N, 3.70256 W), zone Europe/Madrid: UTC+2:00, summer time", the
// clock's own kind named ("war time" for New York in 1943, "local mean time").
std::string placeText(const AtlasPlace& place, const ClockPeriod& clock);
