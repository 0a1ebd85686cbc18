#include "atlas/PlaceAtlas.h"

#include "atlas/PlaceNameFold.h"

#include <algorithm>
#include <cstring>

namespace {

const char* bytesAt(const AtlasTables& tables, std::uint32_t offset) {
    return tables.Pieces[offset >> AtlasPieceShift] + (offset & (AtlasPieceBytes - 1));
}

std::uint32_t u32At(const AtlasTables& tables, std::uint32_t column, std::uint32_t row) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytesAt(tables, column + 4 * row));
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::int32_t i32At(const AtlasTables& tables, std::uint32_t column, std::uint32_t row) {
    return static_cast<std::int32_t>(u32At(tables, column, row));
}

std::uint16_t u16At(const AtlasTables& tables, std::uint32_t column, std::uint32_t row) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytesAt(tables, column + 2 * row));
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// A text of the block: the offset is read from `column`, row `row`.
std::string_view textAt(const AtlasTables& tables, std::uint32_t column, std::uint32_t row) {
    return bytesAt(tables, u32At(tables, column, row));
}

// The first row of a sorted u32 column whose value is not less than `value`.
std::uint32_t lowerBound(const AtlasTables& tables, std::uint32_t column, std::uint32_t count, std::uint32_t value) {
    std::uint32_t first = 0;
    while (count > 0) {
        const std::uint32_t half = count / 2;
        if (u32At(tables, column, first + half) < value) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

// The name of the given number in a place's text: 0 its own name, 1 on its alternate names.
std::string_view nameOf(std::string_view placeText, std::uint32_t number) {
    for (; number > 0; --number) {
        const auto tab = placeText.find('\t');
        if (tab == std::string_view::npos)
            return {};
        placeText.remove_prefix(tab + 1);
    }
    return placeText.substr(0, placeText.find('\t'));
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool contains(const std::vector<std::uint16_t>& set, std::uint16_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

// What one text after the city names: the regions and countries a place may lie in to pass it.
struct PlaceAtlas::Qualifier {
    std::vector<std::uint16_t> Regions;
    std::vector<std::uint16_t> Countries;

    bool empty() const { return Regions.empty() && Countries.empty(); }
    // A place matched by its own name passes in any region or country named; one matched by an alternate name
    // only, in a named country when the text names one (no alternate name reaches into another country).
    bool passes(std::uint16_t region, std::uint16_t country, bool byOwnName) const {
        if (!byOwnName && !Countries.empty())
            return contains(Countries, country);
        return contains(Regions, region) || contains(Countries, country);
    }
};

std::string AtlasSearch::refusal() const {
    return UnknownQualifier.empty() ? std::string() : "No region or country called '" + UnknownQualifier + "'";
}

PlaceAtlas::PlaceAtlas(const AtlasTables& tables) : m_tables(tables) {}

PlaceAtlas::PlaceAtlas(const AtlasTables& tables, std::shared_ptr<const void> storage)
    : m_tables(tables), m_storage(std::move(storage)) {}

std::size_t PlaceAtlas::placeCount() const {
    return m_tables.Layout.PlaceCount;
}

std::size_t PlaceAtlas::zoneCount() const {
    return m_tables.Layout.ZoneCount;
}

std::string PlaceAtlas::zone(std::size_t number) const {
    return std::string(textAt(m_tables, m_tables.Layout.ZoneName, std::uint32_t(number)));
}

AtlasPlace PlaceAtlas::place(std::size_t number) const {
    const AtlasLayout& layout = m_tables.Layout;
    const auto row = static_cast<std::uint32_t>(number);
    const std::uint16_t region = u16At(m_tables, layout.PlaceRegion, row);
    const std::uint16_t country = u16At(m_tables, layout.RegionCountry, region);
    AtlasPlace place;
    place.Name = nameOf(textAt(m_tables, layout.PlaceText, row), 0);
    place.Region = textAt(m_tables, layout.RegionName, region);
    place.Country = textAt(m_tables, layout.CountryName, country);
    place.CountryCode = textAt(m_tables, layout.CountryCode, country);
    place.Latitude = i32At(m_tables, layout.PlaceLatitude, row) / 1e4;
    place.Longitude = i32At(m_tables, layout.PlaceLongitude, row) / 1e4;
    place.Zone = textAt(m_tables, layout.ZoneName, u16At(m_tables, layout.PlaceZone, row));
    place.Population = u32At(m_tables, layout.PlacePopulation, row);
    return place;
}

// The regions and countries a text names (region numbers, country numbers with QualifierIsCountry).
std::vector<std::uint32_t> PlaceAtlas::namedBy(std::string_view text) const {
    const AtlasLayout& layout = m_tables.Layout;
    std::vector<std::uint32_t> targets;
    const std::string key = foldPlaceName(text);
    if (key.empty())
        return targets;
    const std::uint32_t hash = hashPlaceKey(key.data(), key.size());
    for (std::uint32_t row = lowerBound(m_tables, layout.QualifierKeyHash, layout.QualifierKeyCount, hash);
         row < layout.QualifierKeyCount && u32At(m_tables, layout.QualifierKeyHash, row) == hash; ++row)
        if (textAt(m_tables, layout.QualifierKeyText, row) == key)
            targets.push_back(u32At(m_tables, layout.QualifierKeyTarget, row));
    return targets;
}

AtlasSearch PlaceAtlas::findPlaces(std::string_view city, const std::vector<Qualifier>& qualifiers,
                                   std::size_t limit) const {
    const AtlasLayout& layout = m_tables.Layout;
    AtlasSearch found;
    const std::string key = foldPlaceName(city);
    if (key.empty() || limit == 0)
        return found;
    const std::uint32_t hash = hashPlaceKey(key.data(), key.size());
    std::vector<std::uint32_t> taken;
    // The index lists the rows of one hash already in the order of the answer: own names first, then the
    // most populous first.
    for (std::uint32_t row = lowerBound(m_tables, layout.NameKeyHash, layout.NameKeyCount, hash);
         row < layout.NameKeyCount && u32At(m_tables, layout.NameKeyHash, row) == hash; ++row) {
        const std::uint32_t entry = u32At(m_tables, layout.NameKeyEntry, row);
        const std::uint32_t number = entry >> 8;
        const std::uint32_t nameNumber = entry & 0xFF;
        const std::uint16_t region = u16At(m_tables, layout.PlaceRegion, number);
        const std::uint16_t country = u16At(m_tables, layout.RegionCountry, region);
        const bool byOwnName = nameNumber == 0;
        if (!std::all_of(qualifiers.begin(), qualifiers.end(),
                         [&](const Qualifier& q) { return q.passes(region, country, byOwnName); }))
            continue;
        const std::string_view name = nameOf(textAt(m_tables, layout.PlaceText, number), nameNumber);
        if (foldPlaceName(name) != key || std::find(taken.begin(), taken.end(), number) != taken.end())
            continue;  // another name of the same hash, or a place already listed
        taken.push_back(number);
        AtlasPlace place = this->place(number);
        if (!byOwnName)
            place.MatchedName = name;
        found.Places.push_back(std::move(place));
        if (found.Places.size() == limit)
            break;
    }
    return found;
}

AtlasSearch PlaceAtlas::search(std::string_view city, std::string_view region, std::string_view country,
                               std::size_t limit) const {
    std::vector<Qualifier> qualifiers;
    for (const auto& [text, regionsToo] : {std::pair{region, true}, std::pair{country, false}}) {
        if (foldPlaceName(text).empty())
            continue;  // a blank field narrows nothing
        Qualifier qualifier;
        for (const std::uint32_t target : namedBy(text)) {
            if (target & QualifierIsCountry)
                qualifier.Countries.push_back(static_cast<std::uint16_t>(target & ~QualifierIsCountry));
            else if (regionsToo)
                qualifier.Regions.push_back(static_cast<std::uint16_t>(target));
        }
        if (qualifier.empty()) {
            AtlasSearch refused;
            refused.UnknownQualifier = trimmed(text);
            return refused;
        }
        qualifiers.push_back(std::move(qualifier));
    }
    return findPlaces(city, qualifiers, limit);
}

AtlasSearch PlaceAtlas::search(std::string_view query, std::size_t limit) const {
    std::vector<std::string_view> parts;
    while (true) {
        const auto comma = query.find(',');
        const std::string_view part = trimmed(query.substr(0, comma));
        if (!foldPlaceName(part).empty())
            parts.push_back(part);
        if (comma == std::string_view::npos)
            break;
        query.remove_prefix(comma + 1);
    }
    if (parts.empty())
        return {};
    std::vector<Qualifier> qualifiers;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // The last of three or more parts is the country; any other may name a region or a country.
        const bool countryOnly = parts.size() > 2 && i == parts.size() - 1;
        Qualifier qualifier;
        for (const std::uint32_t target : namedBy(parts[i])) {
            if (target & QualifierIsCountry)
                qualifier.Countries.push_back(static_cast<std::uint16_t>(target & ~QualifierIsCountry));
            else if (!countryOnly)
                qualifier.Regions.push_back(static_cast<std::uint16_t>(target));
        }
        if (qualifier.empty()) {
            AtlasSearch refused;
            refused.UnknownQualifier = parts[i];
            return refused;
        }
        qualifiers.push_back(std::move(qualifier));
    }
    return findPlaces(parts[0], qualifiers, limit);
}
