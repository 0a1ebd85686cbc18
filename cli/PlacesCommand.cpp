#include "cli/PlacesCommand.h"

#include "atlas/PlaceAtlas.h"
#include "cli/PrintableText.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"

#include <cmath>
#include <cstdio>
#include <ostream>

const char* const PlacesUsage = "sabian places QUERY [--json]   (QUERY: \"City\", \"City, Country\", "
                                "\"City, State\" or \"City, State, Country\")";
const char* const PlacesHelp =
    "The places of the built-in atlas (GeoNames, CC BY 4.0) named by the query, most populous first: name,\n"
    "region, country, latitude and longitude (degrees and minutes as the birth-data window takes them), and the\n"
    "time zone whose history gives the clock time there. Case and accents are ignored; a state or country\n"
    "after a comma narrows the matches when it names one, in full or by its usual code (\"NY\", \"USA\", \"UK\").\n"
    "\n"
    "  --json                 print one JSON object: {\"query\", \"places\": [{\"name\", \"region\", \"country\",\n"
    "                         \"country_code\", \"latitude\", \"longitude\", \"zone\", \"population\"}]},\n"
    "                         north and east positive\n";

namespace {

// Degrees and minutes, rounded to the minute, with the hemisphere's letter: 40.4165 -> 40°25'N.
std::string degreesAndMinutes(double degrees, char positive, char negative) {
    const long minutes = std::lround(std::fabs(degrees) * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%ld\xC2\xB0%02ld'%c", minutes / 60, minutes % 60,
                  degrees < 0 && minutes > 0 ? negative : positive);
    return text;
}

std::string decimal(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", degrees);
    return text;
}

std::string placeLine(const AtlasPlace& place) {
    std::string line = place.Name;
    if (!place.Region.empty())
        line += ", " + place.Region;
    line += ", " + place.Country;
    return line + "  " + degreesAndMinutes(place.Latitude, 'N', 'S') + " "
           + degreesAndMinutes(place.Longitude, 'E', 'W') + "  " + place.Zone + "\n";
}

std::string placeJson(const AtlasPlace& place) {
    return "{\"name\": " + jsonString(place.Name) + ", \"region\": " + jsonString(place.Region)
           + ", \"country\": " + jsonString(place.Country) + ", \"country_code\": " + jsonString(place.CountryCode)
           + ", \"latitude\": " + decimal(place.Latitude) + ", \"longitude\": " + decimal(place.Longitude)
           + ", \"zone\": " + jsonString(place.Zone) + ", \"population\": " + std::to_string(place.Population) + "}";
}

}  // namespace

int printPlaces(const std::string& query, bool json, std::ostream& out, std::ostream& err) {
    const std::vector<AtlasPlace> places = BuiltInAtlas().Find(query);
    if (places.empty()) {
        err << "No place found for " << printableText(query) << "\n";
        return ExitRefused;
    }
    if (json) {
        out << "{\"query\": " << jsonString(query) << ", \"places\": [";
        for (std::size_t i = 0; i < places.size(); ++i)
            out << (i ? ", " : "") << placeJson(places[i]);
        out << "]}\n";
    } else {
        for (const AtlasPlace& place : places)
            out << placeLine(place);
    }
    return ExitReading;
}
