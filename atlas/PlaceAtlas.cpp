#include "atlas/PlaceAtlas.h"

#include "atlas/PlaceNameFold.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

namespace {

// Per place only what ranking and output need; names stay in the table text, which the records point into.
struct PlaceRecord {
    const char* Name;             // the name field; the alternates follow it after one tab
    std::uint16_t NameLength;
    std::uint16_t AlternatesLength;
    std::uint16_t Region;
    std::uint16_t Zone;
    std::int32_t LatitudeE4;      // ten-thousandths of a degree (the table's precision, about 11 m)
    std::int32_t LongitudeE4;
    std::uint32_t Population;
};

struct CountryRecord {
    std::string_view Code;
    std::string_view Name;
    std::vector<std::string> Keys;  // folded name, codes and other names
};

struct RegionRecord {
    std::uint16_t Country;
    std::string_view Name;
    std::vector<std::string> Keys;  // folded name, usual code and other names
};

// One folded name of a place, by its hash: the index is sorted by hash, so a search is one binary search. Two
// names with one hash are told apart by folding the candidate's names again (hashes index, they do not decide).
struct IndexEntry {
    std::uint32_t Hash;
    std::uint32_t Place;
    friend bool operator<(const IndexEntry& a, const IndexEntry& b) {
        return a.Hash != b.Hash ? a.Hash < b.Hash : a.Place < b.Place;
    }
    friend bool operator==(const IndexEntry&, const IndexEntry&) = default;
};

std::uint32_t hashKey(std::string_view key) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char ch : key) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    return hash;
}

// Splits at `separator` into at most N views; the last takes the rest of the line.
template <std::size_t N>
std::size_t splitFields(std::string_view line, char separator, std::array<std::string_view, N>& fields) {
    std::size_t count = 0;
    while (count + 1 < N) {
        const auto at = line.find(separator);
        if (at == std::string_view::npos)
            break;
        fields[count++] = line.substr(0, at);
        line.remove_prefix(at + 1);
    }
    fields[count++] = line;
    return count;
}

template <typename Visit>
void forEachListItem(std::string_view list, Visit&& visit) {
    while (!list.empty()) {
        const auto at = list.find(',');
        const auto item = list.substr(0, at);
        if (!item.empty())
            visit(item);
        if (at == std::string_view::npos)
            break;
        list.remove_prefix(at + 1);
    }
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Degrees with up to four decimals ("-3.7026") as whole ten-thousandths, read exactly (and without the
// floating-point from_chars, which not every standard library has).
bool parseDegrees(std::string_view text, std::int32_t limit, std::int32_t& e4) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3 || decimals.size() > 4 || (point != std::string_view::npos && decimals.empty()))
        return false;
    std::int32_t value = 0;
    for (const char ch : whole) {
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const char ch = i < decimals.size() ? decimals[i] : '0';
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    if (value > limit * 10000)
        return false;
    e4 = negative ? -value : value;
    return true;
}

template <typename Record>
std::vector<std::uint16_t> recordsNamed(const std::vector<Record>& records, std::string_view text) {
    std::vector<std::uint16_t> found;
    const std::string key = FoldPlaceName(text);
    if (key.empty())
        return found;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (std::find(records[i].Keys.begin(), records[i].Keys.end(), key) != records[i].Keys.end())
            found.push_back(static_cast<std::uint16_t>(i));
    return found;
}

bool contains(const std::vector<std::uint16_t>& set, std::uint16_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

struct PlaceAtlas::Data {
    std::unique_ptr<std::string> OwnedText;  // FromText's copy; the views below point into it
    std::vector<CountryRecord> Countries;
    std::vector<RegionRecord> Regions;
    std::vector<std::string_view> Zones;
    std::vector<PlaceRecord> Places;
    std::vector<IndexEntry> Index;

    // False for a line that does not fit the format (comments and blank lines fit).
    bool readLine(std::string_view line, std::unordered_map<std::string_view, std::uint16_t>& countryByCode);
    bool placeHasName(const PlaceRecord& place, std::string_view key) const;
    AtlasPlace describe(const PlaceRecord& place) const;
    // `regions` and `countries` narrow when not empty; `either` lets a place through when it lies in one of
    // the named regions or in one of the named countries (a query's second part that may be either).
    std::vector<AtlasPlace> find(std::string_view city, const std::vector<std::uint16_t>& regions,
                                 const std::vector<std::uint16_t>& countries, bool either,
                                 std::size_t limit) const;
};

bool PlaceAtlas::Data::readLine(std::string_view line,
                                std::unordered_map<std::string_view, std::uint16_t>& countryByCode) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
        return true;
    std::array<std::string_view, 8> f;
    const std::size_t count = splitFields(line, '\t', f);
    if (f[0] == "C" && count == 5 && Countries.size() < 0xFFFF) {
        CountryRecord country{f[1], f[3], {}};
        for (const auto text : {f[1], f[2], f[3]})
            if (auto key = FoldPlaceName(text); !key.empty())
                country.Keys.push_back(std::move(key));
        forEachListItem(f[4], [&](std::string_view alias) { country.Keys.push_back(FoldPlaceName(alias)); });
        countryByCode[f[1]] = static_cast<std::uint16_t>(Countries.size());
        Countries.push_back(std::move(country));
    } else if (f[0] == "R" && count == 5 && Regions.size() < 0xFFFF) {
        const auto country = countryByCode.find(f[1]);
        if (country == countryByCode.end())
            return false;
        RegionRecord region{country->second, f[3], {}};
        if (auto key = FoldPlaceName(f[3]); !key.empty())
            region.Keys.push_back(std::move(key));
        forEachListItem(f[4], [&](std::string_view alias) { region.Keys.push_back(FoldPlaceName(alias)); });
        Regions.push_back(std::move(region));
    } else if (f[0] == "Z" && count == 2 && Zones.size() < 0xFFFF) {
        Zones.push_back(f[1]);
    } else if (f[0] == "P" && count == 8) {
        PlaceRecord place{};
        std::uint32_t region = 0;
        std::uint32_t zone = 0;
        if (f[1].empty() || f[1].size() > 0xFFFF || f[2].size() > 0xFFFF || !parseNumber(f[3], region)
            || region >= Regions.size() || !parseDegrees(f[4], 90, place.LatitudeE4)
            || !parseDegrees(f[5], 180, place.LongitudeE4) || !parseNumber(f[6], zone) || zone >= Zones.size()
            || !parseNumber(f[7], place.Population))
            return false;
        place.Name = f[1].data();
        place.NameLength = static_cast<std::uint16_t>(f[1].size());
        place.AlternatesLength = static_cast<std::uint16_t>(f[2].size());
        place.Region = static_cast<std::uint16_t>(region);
        place.Zone = static_cast<std::uint16_t>(zone);
        const auto number = static_cast<std::uint32_t>(Places.size());
        Index.push_back({hashKey(FoldPlaceName(f[1])), number});
        forEachListItem(f[2], [&](std::string_view alternate) {
            Index.push_back({hashKey(FoldPlaceName(alternate)), number});
        });
        Places.push_back(place);
    } else {
        return false;
    }
    return true;
}

bool PlaceAtlas::Data::placeHasName(const PlaceRecord& place, std::string_view key) const {
    if (FoldPlaceName({place.Name, place.NameLength}) == key)
        return true;
    bool found = false;
    forEachListItem({place.Name + place.NameLength + 1, place.AlternatesLength}, [&](std::string_view alternate) {
        found = found || FoldPlaceName(alternate) == key;
    });
    return found;
}

AtlasPlace PlaceAtlas::Data::describe(const PlaceRecord& place) const {
    const RegionRecord& region = Regions[place.Region];
    const CountryRecord& country = Countries[region.Country];
    return AtlasPlace{std::string(place.Name, place.NameLength),
                      std::string(region.Name),
                      std::string(country.Name),
                      std::string(country.Code),
                      place.LatitudeE4 / 1e4,
                      place.LongitudeE4 / 1e4,
                      std::string(Zones[place.Zone]),
                      place.Population};
}

std::vector<AtlasPlace> PlaceAtlas::Data::find(std::string_view city, const std::vector<std::uint16_t>& regions,
                                               const std::vector<std::uint16_t>& countries, bool either,
                                               std::size_t limit) const {
    const std::string key = FoldPlaceName(city);
    if (key.empty() || limit == 0)
        return {};
    const auto passes = [&](const PlaceRecord& place) {
        const bool inRegion = contains(regions, place.Region);
        const bool inCountry = contains(countries, Regions[place.Region].Country);
        if (either)
            return (regions.empty() && countries.empty()) || inRegion || inCountry;
        return (regions.empty() || inRegion) && (countries.empty() || inCountry);
    };
    const IndexEntry first{hashKey(key), 0};
    std::vector<std::uint32_t> matches;
    for (auto entry = std::lower_bound(Index.begin(), Index.end(), first);
         entry != Index.end() && entry->Hash == first.Hash; ++entry) {
        const PlaceRecord& place = Places[entry->Place];
        if ((matches.empty() || matches.back() != entry->Place) && passes(place) && placeHasName(place, key))
            matches.push_back(entry->Place);
    }
    std::stable_sort(matches.begin(), matches.end(), [&](std::uint32_t a, std::uint32_t b) {
        return Places[a].Population > Places[b].Population;
    });
    if (matches.size() > limit)
        matches.resize(limit);
    std::vector<AtlasPlace> found;
    found.reserve(matches.size());
    for (const auto number : matches)
        found.push_back(describe(Places[number]));
    return found;
}

PlaceAtlas::PlaceAtlas(std::unique_ptr<Data> data) : D(std::move(data)) {}

PlaceAtlas::PlaceAtlas(std::vector<std::string_view> tableParts, std::vector<std::size_t>* unreadLines)
    : D(std::make_unique<Data>()) {
    std::unordered_map<std::string_view, std::uint16_t> countryByCode;
    std::size_t lineNumber = 0;
    for (std::string_view part : tableParts) {
        while (!part.empty()) {
            const auto end = part.find('\n');
            ++lineNumber;
            if (!D->readLine(part.substr(0, end), countryByCode) && unreadLines)
                unreadLines->push_back(lineNumber);
            if (end == std::string_view::npos)
                break;
            part.remove_prefix(end + 1);
        }
    }
    std::sort(D->Index.begin(), D->Index.end());
    D->Index.erase(std::unique(D->Index.begin(), D->Index.end()), D->Index.end());
    D->Index.shrink_to_fit();
    D->Places.shrink_to_fit();
}

PlaceAtlas PlaceAtlas::FromText(std::string tableText) {
    auto owned = std::make_unique<std::string>(std::move(tableText));
    PlaceAtlas atlas(std::vector<std::string_view>{*owned});
    atlas.D->OwnedText = std::move(owned);
    return atlas;
}

PlaceAtlas::PlaceAtlas(PlaceAtlas&&) noexcept = default;
PlaceAtlas& PlaceAtlas::operator=(PlaceAtlas&&) noexcept = default;
PlaceAtlas::~PlaceAtlas() = default;

std::vector<AtlasPlace> PlaceAtlas::Find(std::string_view city, std::string_view region, std::string_view country,
                                         std::size_t limit) const {
    return D->find(city, recordsNamed(D->Regions, region), recordsNamed(D->Countries, country), false, limit);
}

std::vector<AtlasPlace> PlaceAtlas::Find(std::string_view query, std::size_t limit) const {
    std::vector<std::string_view> parts;
    forEachListItem(query, [&](std::string_view part) {
        if (!trimmed(part).empty())
            parts.push_back(trimmed(part));
    });
    if (parts.empty())
        return {};
    if (parts.size() == 1)
        return D->find(parts[0], {}, {}, false, limit);
    if (parts.size() == 2)
        return D->find(parts[0], recordsNamed(D->Regions, parts[1]), recordsNamed(D->Countries, parts[1]), true,
                       limit);
    return Find(parts[0], parts[parts.size() - 2], parts.back(), limit);
}

std::size_t PlaceAtlas::PlaceCount() const {
    return D->Places.size();
}

std::size_t PlaceAtlas::IndexBytes() const {
    std::size_t bytes = D->Places.capacity() * sizeof(PlaceRecord) + D->Index.capacity() * sizeof(IndexEntry)
                        + D->Zones.capacity() * sizeof(std::string_view)
                        + D->Countries.capacity() * sizeof(CountryRecord)
                        + D->Regions.capacity() * sizeof(RegionRecord);
    const auto keyBytes = [](const std::vector<std::string>& keys) {
        std::size_t total = keys.capacity() * sizeof(std::string);
        for (const auto& key : keys)
            total += key.capacity() > 15 ? key.capacity() + 1 : 0;  // beyond the short-string buffer
        return total;
    };
    for (const auto& country : D->Countries)
        bytes += keyBytes(country.Keys);
    for (const auto& region : D->Regions)
        bytes += keyBytes(region.Keys);
    return bytes;
}
