// The atlas's search on any texts: up to three fields separated by 0xFF bytes (which UTF-8 never holds) are
// the city, region and country of the birth-data window, and the first field alone is also searched as the
// command line's one-line query. Whatever the texts: every place found carries its fields within range; the
// list keeps the limit, lists places matched by their own name before those matched by another name, and each
// of the two most populous first; a region or country only narrows (what it finds, the city alone finds too);
// a search that names an unknown region or country finds nothing; spaces around the texts change nothing; and
// the key folding is stable (folding a folded key gives it back).
#include "atlas/PlaceAtlas.h"
#include "atlas/PlaceNameFold.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkPlaces(const std::vector<AtlasPlace>& places, std::size_t limit) {
    FUZZ_CHECK(places.size() <= limit);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const AtlasPlace& p = places[i];
        FUZZ_CHECK(!p.Name.empty() && !p.Country.empty() && p.CountryCode.size() == 2 && !p.Zone.empty());
        FUZZ_CHECK(p.Latitude >= -90 && p.Latitude <= 90 && p.Longitude >= -180 && p.Longitude <= 180);
        if (i > 0) {
            const AtlasPlace& before = places[i - 1];
            FUZZ_CHECK(before.MatchedName.empty() || !p.MatchedName.empty());
            FUZZ_CHECK(before.MatchedName.empty() != p.MatchedName.empty() || before.Population >= p.Population);
        }
    }
}

bool samePlace(const AtlasPlace& a, const AtlasPlace& b) {
    return a.Name == b.Name && a.Region == b.Region && a.CountryCode == b.CountryCode && a.Latitude == b.Latitude
           && a.Longitude == b.Longitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string_view fields[3];
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3 && start <= bytes.size(); ++i) {
        const std::size_t end = i == 2 ? std::string_view::npos : bytes.find('\xFF', start);
        fields[i] = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const std::string_view city = fields[0], region = fields[1], country = fields[2];

    const std::string key = foldPlaceName(city);
    FUZZ_CHECK(foldPlaceName(key) == key);

    const PlaceAtlas& atlas = builtInAtlas();
    const std::size_t limit = 1000;
    const AtlasSearch search = atlas.search(city, region, country, limit);
    FUZZ_CHECK(search.UnknownQualifier.empty() || search.Places.empty());
    const auto& narrowed = search.Places;
    checkPlaces(narrowed, limit);
    const auto cityAlone = atlas.search(city, "", "", limit).Places;
    checkPlaces(cityAlone, limit);
    FUZZ_CHECK(!key.empty() || cityAlone.empty());
    for (const AtlasPlace& place : narrowed)
        FUZZ_CHECK(std::any_of(cityAlone.begin(), cityAlone.end(),
                               [&](const AtlasPlace& other) { return samePlace(place, other); }));

    const auto padded =
        atlas.search(" " + std::string(city) + " ", "\t" + std::string(region), std::string(country) + " ", limit)
            .Places;
    FUZZ_CHECK(padded.size() == narrowed.size());
    for (std::size_t i = 0; i < padded.size(); ++i)
        FUZZ_CHECK(samePlace(padded[i], narrowed[i]));

    const auto first = atlas.search(city, 3).Places;
    checkPlaces(first, 3);
    return 0;
}
