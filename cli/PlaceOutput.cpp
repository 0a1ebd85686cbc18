#include "cli/PlaceOutput.h"

#include "astrology/logic/PlaceZone.h"
#include "cli/ReadingOutput.h"

#include <charconv>
#include <cmath>

namespace {
std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string placeJson(const AtlasPlace& place, int utcOffsetMinutes, std::size_t otherMatches) {
    return "{\"name\": " + jsonString(place.Name) + ", \"region\": " + jsonString(place.Region)
           + ", \"country\": " + jsonString(place.Country) + ", \"latitude\": " + jsonNumber(place.Latitude)
           + ", \"longitude\": " + jsonNumber(place.Longitude) + ", \"zone\": " + jsonString(place.Zone)
           + ", \"utc_offset_minutes\": " + std::to_string(utcOffsetMinutes)
           + ", \"other_matches\": " + std::to_string(otherMatches) + "}";
}

std::string placeText(const AtlasPlace& place, const ClockPeriod& clock) {
    std::string text = place.Name;
    if (!place.Region.empty())
        text += ", " + place.Region;
    text += ", " + place.Country + " (" + fixed(std::fabs(place.Latitude), 5) + (place.Latitude < 0 ? " S, " : " N, ")
            + fixed(std::fabs(place.Longitude), 5) + (place.Longitude < 0 ? " W" : " E") + "), zone " + place.Zone
            + ": " + Utc_Offset_Text(clock.UtcOffsetSeconds);
    if (clock.IsDaylightTime)
        text += ", summer time";
    return text;
}
