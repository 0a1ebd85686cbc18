/*
 * Searches the built-in atlas for a query and prints the matching places as lines or as one JSON
 * object. The command joins its words into a query, printPlaces runs the search, and each hit is
 * formatted by a small helper of its own. The search, the message for an empty result and the
 * naming of a place are separate functions outside the unnamed namespace, so other code can give
 * the same answers.
 */
#include "cli/PlacesCommand.h"

#include "atlas/PlaceAtlas.h"
#include "cli/CommandOptions.h"
#include "cli/PrintableText.h"
#include "cli/ReadingOutput.h"
#include "cli/SabianCommands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

const char* const PlacesUsage =
    "sabian places QUERY [--json]   (QUERY: \"City\", \"City, Country\", "
    "\"City, State\" or \"City, State, Country\")";
const char* const PlacesHelp =
    "The places of the built-in atlas (GeoNames, CC BY 4.0) named by the query: first those of that very name,\n"
    "most populous first, then those that carry it among their other names (\"Chattogram (also called\n"
    "Islamabad)\"): name, region, country, latitude and longitude (degrees and minutes as the birth-data window\n"
    "takes them), and the time zone whose history gives the clock time there. Case, accents and invisible\n"
    "characters are ignored. Each part after a comma must name a state or region or a country the atlas knows,\n"
    "in full, by its usual code (\"NY\", \"USA\", \"UK\") or in its own language (\"Italia\", \"Deutschland\");\n"
    "otherwise nothing is found (\"No region or country called 'Oregn'\"). At most 100 places.\n"
    "\n"
    "  --json                 print one JSON object: {\"query\", \"places\": [{\"name\", \"matched_name\",\n"
    "                         \"region\", \"country\", \"country_code\", \"latitude\", \"longitude\", \"zone\",\n"
    "                         \"population\"}]}, north and east positive; \"matched_name\" is the name the query\n"
    "                         matched, the place's own or another; \"population\" 0 where it is not known\n";

namespace {

// Degrees and minutes, rounded to the minute, with the hemisphere's letter: 40.4165 -> 40°25'N.
std::string degreesAndMinutes(double degrees, char positive, char negative) {
    // Rounds to whole minutes before splitting, so a carry reaches the degrees: 40.995 is 2459.7
    // minutes, rounded to 2460, and prints as 41 degrees 00 and never as 40 degrees 60.
    const long minutes = std::lround(std::fabs(degrees) * 60);
    char text[32];
    // The two escaped bytes are the degree sign in UTF-8. The negative letter needs at least one
    // minute left after rounding: -0.004 rounds to 0 minutes and takes the positive letter.
    std::snprintf(text, sizeof text, "%ld\xC2\xB0%02ld'%c", minutes / 60, minutes % 60,
                  degrees < 0 && minutes > 0 ? negative : positive);
    return text;
}

// Four decimals with a point under every locale (JSON has no decimal comma).
std::string decimal(double degrees) {
    char text[32];
    // Rounds to four places, so 3.70256 gives "3.7026". The 32 bytes are ample for coordinates,
    // and the text ends at result.ptr because to_chars adds no terminator.
    const auto result = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 4);
    return std::string(text, result.ptr);
}

std::string placeLine(const AtlasPlace& place) {
    return placeNameAsMatched(place) + "  " + degreesAndMinutes(place.Latitude, 'N', 'S') + " "
           + degreesAndMinutes(place.Longitude, 'E', 'W') + "  " + place.Zone + "\n";
}

std::string placeJson(const AtlasPlace& place) {
    // An empty MatchedName means the query met the place's own name. The fallback keeps
    // "matched_name" filled in for each place.
    const std::string& matched = place.MatchedName.empty() ? place.Name : place.MatchedName;
    return "{\"name\": " + jsonString(place.Name) + ", \"matched_name\": " + jsonString(matched)
           + ", \"region\": " + jsonString(place.Region) + ", \"country\": " + jsonString(place.Country)
           + ", \"country_code\": " + jsonString(place.CountryCode) + ", \"latitude\": " + decimal(place.Latitude)
           + ", \"longitude\": " + decimal(place.Longitude) + ", \"zone\": " + jsonString(place.Zone)
           + ", \"population\": " + std::to_string(place.Population) + "}";
}

}  // namespace

// The limit is applied inside the search, so a caller cannot tell from the length of the list
// alone whether more places matched.
AtlasSearch placesMatching(const std::string& query) {
    return builtInAtlas().search(query, PlaceListLimit);
}

// Meant for a search without places. An unknown part after a comma is named in preference to the
// whole query, since it shows which word to correct.
std::string noPlaceMessage(const AtlasSearch& search, const std::string& query) {
    if (!search.UnknownQualifier.empty())
        return "No region or country called '" + printableText(search.UnknownQualifier) + "'";
    return "No place found for " + printableText(query);
}

// The other name goes right behind the place's own, before region and country. An empty region is
// left out with its comma, while the country is always appended.
std::string placeNameAsMatched(const AtlasPlace& place) {
    std::string name = place.Name;
    if (!place.MatchedName.empty())
        name += " (also called " + place.MatchedName + ")";
    if (!place.Region.empty())
        name += ", " + place.Region;
    return name + ", " + place.Country;
}

int printPlaces(const std::string& query, bool json, std::ostream& out, std::ostream& err) {
    const AtlasSearch search = placesMatching(query);
    const std::vector<AtlasPlace>& places = search.Places;
    // Nothing found is a refusal with --json as well: the message goes to err and out stays empty,
    // so a reader of the JSON must look at the exit status first.
    if (places.empty()) {
        err << noPlaceMessage(search, query) << "\n";
        return ExitRefused;
    }
    if (json) {
        out << "{\"query\": " << jsonString(query) << ", \"places\": [";
        for (std::size_t i = 0; i < places.size(); ++i)
            out << (i ? ", " : "") << placeJson(places[i]);
        out << "]}\n";
    } else {
        // placeLine ends its own line, so no newline is added here.
        for (const AtlasPlace& place : places)
            out << placeLine(place);
    }
    return ExitReading;
}

namespace {
// Parses the arguments, answers a help request, and leaves the search and its exit status to
// printPlaces.
int runPlaces(const QStringList& arguments, const Streams& io) {
    QCommandLineParser parser;
    addCommonOptions(parser);
    int status = ExitUsage;
    if (!parse(parser, arguments, io, PlacesUsage, status))
        return status;
    if (wantsHelp(parser, io, PlacesUsage, PlacesHelp))
        return ExitReading;
    // The words of an unquoted query arrive one by one: `sabian places New York, NY`.
    const std::string query = parser.positionalArguments().join(' ').trimmed().toStdString();
    // Catches both a call without words and one with only blanks, which trimmed() has reduced to
    // nothing.
    if (query.empty())
        return usageError(io, "the query is missing", PlacesUsage);
    return printPlaces(query, parser.isSet("json"), io.out, io.err);
}
}  // namespace

// Needed for external linkage, since the definition that follows is const.
extern const SabianCommand PlacesCommand;
// This entry carries a shorter text than PlacesUsage, which spells out the query forms for help
// and usage errors.
const SabianCommand PlacesCommand = {
    "places", "sabian places QUERY [--json]   (the birthplaces the atlas knows by that name)", runPlaces};
