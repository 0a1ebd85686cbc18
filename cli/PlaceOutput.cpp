/*
 * Turns an atlas place and the clock in force there into a JSON object or a single line of text.
 * The JSON form takes the whole LocalClock and picks the period through clockUsed, whereas the
 * text form is given a period already picked. Both write coordinates through the same
 * shortest-digits helper.
 */
#include "cli/PlaceOutput.h"

#include "astrology/logic/PlaceZone.h"
#include "cli/ReadingOutput.h"

#include <charconv>
#include <cmath>

namespace {
// The shortest decimal form that reads back as the same number: 40.4165, 3.70256.
std::string shortest(double value) {
    char buffer[64];
    // No terminating zero is written, so result.ptr marks the end of the text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const char* localTimeName(LocalClock::Kind kind) {
    switch (kind) {
    case LocalClock::Kind::Skipped: return "skipped";
    case LocalClock::Kind::Repeated: return "repeated";
    // Single leaves the switch for the shared return. Without a default label, compilers can warn
    // when a new Kind is not handled.
    case LocalClock::Kind::Single: break;
    }
    return "normal";
}
}  // namespace

std::string placeJson(const AtlasPlace& place, const LocalClock& clock, std::size_t otherMatches) {
    const ClockPeriod& used = clockUsed(clock);
    return "{\"name\": " + jsonString(place.Name) + ", \"region\": " + jsonString(place.Region)
           + ", \"country\": " + jsonString(place.Country) + ", \"latitude\": " + shortest(place.Latitude)
           + ", \"longitude\": " + shortest(place.Longitude) + ", \"zone\": " + jsonString(place.Zone)
           + ", \"utc_offset_minutes\": " + shortest(used.UtcOffsetSeconds / 60.0)
           + ", \"utc_offset_seconds\": " + std::to_string(used.UtcOffsetSeconds)
           + ", \"summer_time\": " + (used.IsDaylightTime ? "true" : "false") + ", \"local_time\": \""
           + localTimeName(clock.Shown) + "\", \"other_matches\": " + std::to_string(otherMatches) + "}";
}

std::string placeText(const AtlasPlace& place, const ClockPeriod& clock) {
    std::string text = place.Name;
    if (!place.Region.empty())
        text += ", " + place.Region;
    // The sign moves into the letter: -3.70256 becomes "3.70256 W". Exactly 0 counts as N or E.
    text += ", " + place.Country + " (" + shortest(std::fabs(place.Latitude)) + (place.Latitude < 0 ? " S, " : " N, ")
            + shortest(std::fabs(place.Longitude)) + (place.Longitude < 0 ? " W" : " E") + "), zone " + place.Zone
            + ": " + utcOffsetText(clock.UtcOffsetSeconds);
    if (const std::string kind = clockKind(clock); !kind.empty())
        text += ", " + kind;
    return text;
}
