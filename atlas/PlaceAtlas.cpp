/*
 * Answers place searches straight from sorted binary tables, building no index of its own. Both
 * searches cut their input into a city and qualifiers, turn each qualifier's text into region and
 * country numbers through namedBy, and pass the result to findPlaces. That folds and hashes the
 * city, jumps to the first index row with this hash and walks on while the hash stays the same,
 * checking the qualifiers and then the name itself. Rows refer to each other by number or byte
 * offset, which the small readers at the top resolve. Searching changes no member, so calls may
 * come in any order.
 */
#include "atlas/PlaceAtlas.h"

#include "atlas/PlaceNameFold.h"

#include <algorithm>
#include <cstring>

namespace {

const char* bytesAt(const AtlasTables& tables, std::uint32_t offset) {
    // The high bits pick the piece and the low bits the byte within it, which holds only while
    // AtlasPieceBytes equals 1 << AtlasPieceShift. Callers read on from this pointer without
    // picking a piece again, so they count on a number or text not being split between pieces.
    return tables.Pieces[offset >> AtlasPieceShift] + (offset & (AtlasPieceBytes - 1));
}

std::uint32_t u32At(const AtlasTables& tables, std::uint32_t offset) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytesAt(tables, offset));
    // Least significant byte first, put together byte by byte, so neither the alignment of the
    // offset nor the machine's byte order matters: bytes 1, 2, 0, 0 give 513.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t u16At(const AtlasTables& tables, std::uint32_t offset) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytesAt(tables, offset));
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The text whose offset is stored at `offset`.
std::string_view textAt(const AtlasTables& tables, std::uint32_t offset) {
    // The view ends at the first zero byte, so stored texts must be zero-terminated. It points
    // into the tables and copies nothing.
    return bytesAt(tables, u32At(tables, offset));
}

// One row of each table, as the search reads it.
struct PlaceRow {
    // Offset of the names themselves, not of another offset: it is read with bytesAt, while
    // region, country and zone names go through textAt.
    std::uint32_t Text;
    std::uint32_t Population;
    // Ten-thousandths of a degree: 404165 stands for 40.4165.
    std::int32_t LatitudeE4;
    std::int32_t LongitudeE4;
    std::uint16_t Region;
    std::uint16_t Zone;
};

PlaceRow placeRow(const AtlasTables& tables, std::uint32_t number) {
    const std::uint32_t at = atlasRowOffset(tables.Layout.Places, PlaceRowBytes, number);
    // The numbers added to `at` are the stored layout and must change together with whatever
    // writes the tables. Coordinates are read unsigned and cast back, so 0xFFFFFFFF becomes -1.
    return {u32At(tables, at),
            u32At(tables, at + 4),
            static_cast<std::int32_t>(u32At(tables, at + 8)),
            static_cast<std::int32_t>(u32At(tables, at + 12)),
            u16At(tables, at + 16),
            u16At(tables, at + 18)};
}

std::uint16_t countryOfRegion(const AtlasTables& tables, std::uint16_t region) {
    // A region row starts with the four-byte offset of its name; the country number follows it.
    return u16At(tables, atlasRowOffset(tables.Layout.Regions, RegionRowBytes, region) + 4);
}

// The first row from `first` to `last` of a table sorted by the u32 at the start of its rows whose value is not
// less than `value`.
std::uint32_t lowerBound(const AtlasTables& tables, std::uint32_t start, std::uint32_t rowBytes, std::uint32_t first,
                         std::uint32_t last, std::uint32_t value) {
    // The range leaves out `last`, which is also the result when every value is less. For values
    // 3, 5, 5, 9 and a search for 5, the count goes 4, 2, 1, 0 and the result is row 1, the first
    // of the equal ones; callers rely on that to walk the whole run.
    std::uint32_t count = last - first;
    while (count > 0) {
        const std::uint32_t half = count / 2;
        if (u32At(tables, atlasRowOffset(start, rowBytes, first + half)) < value) {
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
    // Names are parted by tabs, so "Chattogram\tIslamabad" gives "Islamabad" for 1. A number past
    // the last name gives an empty view, which can't match in findPlaces because the key there is
    // never empty.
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
        // If a text names both a region and a country, as "Georgia" may, a place in that region
        // passes by its own name but not by an alternate one. A text naming regions only falls
        // through to the test below for both kinds of match.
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

AtlasPlace PlaceAtlas::place(std::size_t number) const {
    const AtlasLayout& layout = m_tables.Layout;
    const PlaceRow row = placeRow(m_tables, static_cast<std::uint32_t>(number));
    // A place row has no country of its own; it is reached through the region's row.
    const std::uint32_t region = atlasRowOffset(layout.Regions, RegionRowBytes, row.Region);
    const std::uint32_t country = atlasRowOffset(layout.Countries, CountryRowBytes, u16At(m_tables, region + 4));
    AtlasPlace place;
    // The stored text also holds the alternate names, so it is cut at the first tab. The strings
    // of AtlasPlace are copies and stay valid without the tables.
    place.Name = nameOf(bytesAt(m_tables, row.Text), 0);
    place.Region = textAt(m_tables, region);
    place.Country = textAt(m_tables, country + 4);
    place.CountryCode = textAt(m_tables, country);
    place.Latitude = row.LatitudeE4 / 1e4;
    place.Longitude = row.LongitudeE4 / 1e4;
    place.Zone = textAt(m_tables, atlasRowOffset(layout.Zones, ZoneRowBytes, row.Zone));
    place.Population = row.Population;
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
    for (std::uint32_t row =
             lowerBound(m_tables, layout.QualifierKeys, QualifierKeyRowBytes, 0, layout.QualifierKeyCount, hash);
         row < layout.QualifierKeyCount; ++row) {
        const std::uint32_t at = atlasRowOffset(layout.QualifierKeys, QualifierKeyRowBytes, row);
        if (u32At(m_tables, at) != hash)
            break;
        // Different texts can share a hash, so the stored text decides; it must have been folded
        // the same way as the key. The walk goes on after a match, since one text may name several
        // regions and countries.
        if (textAt(m_tables, at + 8) == key)
            targets.push_back(u32At(m_tables, at + 4));
    }
    return targets;
}

AtlasSearch PlaceAtlas::findPlaces(std::string_view city, const std::vector<Qualifier>& qualifiers,
                                   std::size_t limit) const {
    const AtlasLayout& layout = m_tables.Layout;
    AtlasSearch found;
    const std::string key = foldPlaceName(city);
    // A limit of 0 has to be turned away here: the loop compares the size only after adding a
    // place, so it would never equal 0.
    if (key.empty() || limit == 0 || layout.NameKeyCount == 0)
        return found;
    const std::uint32_t hash = hashPlaceKey(key.data(), key.size());
    // The upper 16 bits of the hash choose a bucket, whose row holds the first index row to look
    // at; the next bucket's row ends the range. Hash 0x0001ABCD searches between the values of
    // buckets 1 and 2. The highest hashes read bucket 65536, so the table needs 65537 rows.
    const std::uint32_t bucket = atlasRowOffset(layout.NameKeyBuckets, BucketRowBytes, hash >> 16);
    const std::uint32_t bucketEnd = atlasRowOffset(layout.NameKeyBuckets, BucketRowBytes, (hash >> 16) + 1);
    std::vector<std::uint32_t> taken;
    // The index lists the rows of one hash already in the order of the answer: own names first, then the
    // most populous first.
    for (std::uint32_t row = lowerBound(m_tables, layout.NameKeys, NameKeyRowBytes, u32At(m_tables, bucket),
                                        u32At(m_tables, bucketEnd), hash);
         row < layout.NameKeyCount; ++row) {
        const std::uint32_t at = atlasRowOffset(layout.NameKeys, NameKeyRowBytes, row);
        if (u32At(m_tables, at) != hash)
            break;
        // The place number sits above the low 8 bits, which hold the name number: 0x00012C02 is
        // name 2 of place 300.
        const std::uint32_t entry = u32At(m_tables, at + 4);
        const std::uint32_t number = entry >> 8;
        const std::uint32_t nameNumber = entry & 0xFF;
        const PlaceRow place = placeRow(m_tables, number);
        const std::uint16_t country = countryOfRegion(m_tables, place.Region);
        const bool byOwnName = nameNumber == 0;
        // With no qualifiers this is true, so a bare city name passes. It runs before the name is
        // folded, which costs more.
        if (!std::all_of(qualifiers.begin(), qualifiers.end(),
                         [&](const Qualifier& q) { return q.passes(place.Region, country, byOwnName); }))
            continue;
        const std::string_view name = nameOf(bytesAt(m_tables, place.Text), nameNumber);
        // A place can come up twice when two of its names fold alike; the first row wins, so its
        // own name goes before an alternate one.
        if (foldPlaceName(name) != key || std::find(taken.begin(), taken.end(), number) != taken.end())
            continue;  // another name of the same hash, or a place already listed
        taken.push_back(number);
        AtlasPlace described = this->place(number);
        if (!byOwnName)
            described.MatchedName = name;
        found.Places.push_back(std::move(described));
        if (found.Places.size() == limit)
            break;
    }
    return found;
}

AtlasSearch PlaceAtlas::search(std::string_view city, std::string_view region, std::string_view country,
                               std::size_t limit) const {
    std::vector<Qualifier> qualifiers;
    // The flag lets the region field name a country as well, while the country field never accepts
    // a region.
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
        // Also reached when the country field holds a name that only regions carry, since those
        // targets were passed over above.
        if (qualifier.empty()) {
            AtlasSearch refused;
            refused.UnknownQualifier = trimmed(text);
            return refused;
        }
        // Each field adds its own qualifier and a place must pass them all, whereas the targets
        // within one qualifier are alternatives.
        qualifiers.push_back(std::move(qualifier));
    }
    return findPlaces(city, qualifiers, limit);
}

AtlasSearch PlaceAtlas::search(std::string_view query, std::size_t limit) const {
    std::vector<std::string_view> parts;
    while (true) {
        const auto comma = query.find(',');
        const std::string_view part = trimmed(query.substr(0, comma));
        // Blank parts are dropped before anything is counted: "Paris,,France" has two parts, so
        // "France" may name a region or a country, and ", Spain" searches for a city called Spain.
        // The parts are views of the caller's text, which remove_prefix below leaves untouched.
        if (!foldPlaceName(part).empty())
            parts.push_back(part);
        if (comma == std::string_view::npos)
            break;
        query.remove_prefix(comma + 1);
    }
    // Nothing to search for is no refusal: the result has no places and an empty UnknownQualifier.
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
    // The first part that is not blank is the city and is never looked up as a qualifier.
    return findPlaces(parts[0], qualifiers, limit);
}
