/*
 * Turns the tab-separated text of a place table into one block of bytes with its indexes already
 * sorted. Each line becomes a record in a Table whose views point into the caller's text, and
 * records refer to one another by their position. A line can therefore refer only to countries,
 * regions and zones read before it. BlockWriter then takes the texts first, since rows store text
 * offsets, and the fixed-size tables after them, while the layout notes where each table starts.
 * An atlas made directly from text shares ownership of the compiled bytes it points into.
 */
#include "atlas/AtlasBuilder.h"

#include "atlas/PlaceNameFold.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

// Splits at `separator` into at most N views; the last takes the rest of the line.
template <std::size_t N>
std::size_t splitFields(std::string_view line, char separator, std::array<std::string_view, N>& fields) {
    std::size_t count = 0;
    // Stopping one short of N leaves any further separators inside the last field, where the
    // field's own parser meets them.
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

// The items of a '|'-separated list, empty ones left out.
std::vector<std::string_view> listItems(std::string_view list) {
    std::vector<std::string_view> items;
    // An empty item is skipped but does not end the list: "a||b" gives "a" and "b".
    while (!list.empty()) {
        const auto at = list.find('|');
        if (const auto item = list.substr(0, at); !item.empty())
            items.push_back(item);
        if (at == std::string_view::npos)
            break;
        list.remove_prefix(at + 1);
    }
    return items;
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    // The whole text must be the number: an empty text, trailing characters ("12x") or a value too
    // large for the type all give false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Degrees with up to four decimals ("-3.7026") as whole ten-thousandths, read exactly (and without the
// floating-point from_chars, which not every standard library has).
bool parseDegrees(std::string_view text, std::int32_t limit, std::int32_t& e4) {
    // The sign is kept apart from the digits, because the whole part of "-0.5" is 0 and could not
    // carry it.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // At most three whole digits and four decimals keep the value below ten million, well within
    // 32 bits. "40" passes without a point, but "40." does not.
    if (whole.empty() || whole.size() > 3 || decimals.size() > 4
        || (point != std::string_view::npos && decimals.empty()))
        return false;
    std::int32_t value = 0;
    for (const char ch : whole) {
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    // Missing decimals count as zeros, so the value always ends up in ten-thousandths: "-3.7026"
    // gives 37026 and "40.4" gives 404000, before the sign.
    for (std::size_t i = 0; i < 4; ++i) {
        const char ch = i < decimals.size() ? decimals[i] : '0';
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    // The limit itself is allowed: with 90, "90" gives 900000 and passes, while "90.0001" gives
    // 900001 and fails.
    if (value > limit * 10000)
        return false;
    e4 = negative ? -value : value;
    return true;
}

// A text the block can hold: no nul inside, and short enough for one piece.
bool storable(std::string_view text) {
    // A nul would end the text early for a reader of the block, and BlockWriter::text needs each
    // text and its nul to fit in one piece.
    return text.find('\0') == std::string_view::npos && text.size() < AtlasPieceBytes / 2;
}

// The views point into the table text, so a record is usable only while that text lives. The
// record's position in Table::Countries is the country's number.
struct Country {
    std::string_view Code;
    std::string_view Name;
    std::vector<std::string_view> Keys;  // code, alpha-3 code, name and other names
};

// Country is a position in Table::Countries. The name may be empty, as no check refuses that.
struct Region {
    std::uint16_t Country;
    std::string_view Name;
    std::vector<std::string_view> Keys;  // name, usual code and other names
};

// Text is an owned string, unlike the views of the other records, because it is joined from two
// fields of the line. Region and Zone are positions in the Table.
struct Place {
    std::string Text;  // name, then each alternate name after a tab
    std::uint16_t Region;
    std::uint16_t Zone;
    std::int32_t LatitudeE4;
    std::int32_t LongitudeE4;
    std::uint32_t Population;
};

// Only accepted lines add a record, so the numbers count accepted lines of each kind. The counts
// of countries, regions and zones stay at or below 0xFFFF, so that their numbers fit the 16-bit
// columns.
struct Table {
    std::vector<Country> Countries;
    std::vector<Region> Regions;
    std::vector<std::string_view> Zones;
    std::vector<Place> Places;
    std::unordered_map<std::string_view, std::uint16_t> CountryByCode;

    // False for a line that does not fit the format (comments and blank lines fit).
    bool readLine(std::string_view line);
};

// The first field chooses the kind of record, and the field count must match it exactly. A refused
// line leaves the table unchanged, since the record is added only after its checks have passed.
bool Table::readLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
        return true;
    // Checking the whole line once covers every field cut from it, and a place's joined text,
    // which is no longer than its line.
    if (!storable(line))
        return false;
    std::array<std::string_view, 8> f;
    const std::size_t count = splitFields(line, '\t', f);
    if (f[0] == "C" && count == 5 && Countries.size() < 0xFFFF && !f[1].empty() && !f[3].empty()) {
        Country country{f[1], f[3], {f[1], f[2], f[3]}};
        for (const auto alias : listItems(f[4]))
            country.Keys.push_back(alias);
        // If a code appears twice, regions that follow belong to the later country.
        CountryByCode[f[1]] = static_cast<std::uint16_t>(Countries.size());
        Countries.push_back(std::move(country));
    } else if (f[0] == "R" && count == 5 && Regions.size() < 0xFFFF) {
        // A region gives its country by code, not by number, and that country's line must already
        // have been read.
        const auto country = CountryByCode.find(f[1]);
        if (country == CountryByCode.end())
            return false;
        Region region{country->second, f[3], {f[3]}};
        for (const auto alias : listItems(f[4]))
            region.Keys.push_back(alias);
        Regions.push_back(std::move(region));
    } else if (f[0] == "Z" && count == 2 && !f[1].empty() && Zones.size() < 0xFFFF) {
        Zones.push_back(f[1]);
    } else if (f[0] == "P" && count == 8) {
        Place place{};
        std::uint32_t region = 0;
        std::uint32_t zone = 0;
        const auto alternates = listItems(f[2]);
        // The limits come from the names index, which packs a place number into 24 bits and a name
        // number into 8. A place may have 255 alternate names besides its own, numbered 1 to 255.
        // Region and zone are parsed as 32-bit numbers and compared with the records read so far,
        // so the narrowing to 16 bits below loses nothing.
        if (f[1].empty() || alternates.size() >= MaximumNamesOfAPlace || Places.size() + 1 >= MaximumPlaces
            || !parseNumber(f[3], region) || region >= Regions.size() || !parseDegrees(f[4], 90, place.LatitudeE4)
            || !parseDegrees(f[5], 180, place.LongitudeE4) || !parseNumber(f[6], zone) || zone >= Zones.size()
            || !parseNumber(f[7], place.Population))
            return false;
        place.Text = f[1];
        // An alternate name cannot contain a tab, since the line was split at tabs, so the tab
        // separates the names without ambiguity.
        for (const auto alternate : alternates)
            (place.Text += '\t') += alternate;
        place.Region = static_cast<std::uint16_t>(region);
        place.Zone = static_cast<std::uint16_t>(zone);
        Places.push_back(std::move(place));
    } else {
        return false;
    }
    return true;
}

// Lays out the block: texts first, each kept within one piece, then the columns, each aligned to its numbers.
class BlockWriter {
public:
    std::uint32_t text(std::string_view text) {
        const std::size_t needed = text.size() + 1;
        // A text that would cross into the next piece starts there instead, after zero filling.
        // With 32760 bytes used, a text of 20 bytes needs 21 and moves to offset 32768.
        if (m_bytes.size() % AtlasPieceBytes + needed > AtlasPieceBytes)
            m_bytes.resize((m_bytes.size() / AtlasPieceBytes + 1) * AtlasPieceBytes, '\0');
        const auto offset = static_cast<std::uint32_t>(m_bytes.size());
        m_bytes.append(text);
        m_bytes += '\0';
        return offset;
    }
    // A table of rows of `rowBytes` each (made by `writeRow(row, out)` for rows 0 to count - 1), starting at a
    // piece boundary, each piece holding whole rows only.
    template <typename WriteRow>
    std::uint32_t table(std::uint32_t count, std::uint32_t rowBytes, WriteRow&& writeRow) {
        toPieceBoundary();
        const auto start = static_cast<std::uint32_t>(m_bytes.size());
        std::string row;
        for (std::uint32_t i = 0; i < count; ++i) {
            // This must agree with atlasRowOffset. A piece takes 1638 place rows of 20 bytes
            // (32760 bytes), the last 8 bytes are filled with zeros, and row 1638 opens the next
            // piece.
            if (m_bytes.size() % AtlasPieceBytes + rowBytes > AtlasPieceBytes)
                toPieceBoundary();
            row.clear();
            writeRow(i, row);
            // Fills a row that writes less than its size: a region writes 4 + 2 bytes and gets two
            // zeros. A row must not write more than `rowBytes`, or its end would be cut off.
            row.resize(rowBytes, '\0');
            m_bytes += row;
        }
        return start;
    }
    std::vector<std::string> pieces() const {
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at < m_bytes.size(); at += AtlasPieceBytes)
            pieces.push_back(m_bytes.substr(at, AtlasPieceBytes));
        return pieces;
    }

private:
    void toPieceBoundary() {
        // Rounds up, and adds nothing when the block already ends at a boundary: 32769 becomes
        // 65536, but 32768 stays.
        m_bytes.resize((m_bytes.size() + AtlasPieceBytes - 1) / AtlasPieceBytes * AtlasPieceBytes, '\0');
    }

    std::string m_bytes;
};

// Appends a number's bytes, least significant first.
template <typename Number>
void put(std::string& row, Number value) {
    // Going through the unsigned type stores a negative number as two's complement and makes the
    // shift bring in zeros: -37026 is written as 5E 6F FF FF.
    auto bits = static_cast<std::make_unsigned_t<Number>>(value);
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        row += static_cast<char>(bits & 0xFF);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
}

std::uint32_t hashOf(const std::string& key) {
    return hashPlaceKey(key.data(), key.size());
}

}  // namespace

// The views in the table last only for this call; the result holds copies of all it needs. The
// order of the steps matters: every text, including the folded qualifier texts, is in the block
// before the first table is written.
CompiledAtlas compilePlaceTable(std::string_view tableText, std::vector<std::size_t>* unreadLines) {
    Table table;
    std::size_t lineNumber = 0;
    while (!tableText.empty()) {
        const auto end = tableText.find('\n');
        ++lineNumber;
        // The line is read whether or not the caller wants the numbers. Comments and blank lines
        // count towards the line number, so it matches the text as an editor shows it.
        if (!table.readLine(tableText.substr(0, end)) && unreadLines)
            unreadLines->push_back(lineNumber);
        if (end == std::string_view::npos)
            break;
        tableText.remove_prefix(end + 1);
    }

    BlockWriter block;
    CompiledAtlas compiled;
    AtlasLayout& layout = compiled.Layout;
    layout.CountryCount = static_cast<std::uint32_t>(table.Countries.size());
    layout.RegionCount = static_cast<std::uint32_t>(table.Regions.size());
    layout.ZoneCount = static_cast<std::uint32_t>(table.Zones.size());
    layout.PlaceCount = static_cast<std::uint32_t>(table.Places.size());

    // These run parallel to the table's records: entry i is the offset that row i will store.
    std::vector<std::uint32_t> countryCode, countryName, regionName, zoneName, placeText;
    for (const Country& country : table.Countries) {
        countryCode.push_back(block.text(country.Code));
        countryName.push_back(block.text(country.Name));
    }
    for (const Region& region : table.Regions)
        regionName.push_back(block.text(region.Name));
    for (const auto zone : table.Zones)
        zoneName.push_back(block.text(zone));
    for (const Place& place : table.Places)
        placeText.push_back(block.text(place.Text));

    // The names index, in the order a search lists its matches: by hash, own names first, most populous
    // first, then in the table's order. One row per distinct folded name of a place.
    std::vector<std::tuple<std::uint32_t, bool, std::uint32_t, std::uint32_t, std::uint32_t>> names;
    for (std::uint32_t number = 0; number < table.Places.size(); ++number) {
        const Place& place = table.Places[number];
        std::vector<std::string> keys;
        std::string_view text = place.Text;
        // The number advances for skipped names too, because it must give the name's position in
        // the place's text. If the second name folds to the same key as the first, the third is
        // still number 2.
        for (std::uint32_t nameNumber = 0;; ++nameNumber) {
            const auto tab = text.find('\t');
            std::string key = foldPlaceName(text.substr(0, tab));
            if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                // Everything sorts ascending: false puts own names first, and the complement of
                // the population puts larger ones first and an unknown 0 last. The place number
                // then keeps the table's order among equals.
                names.emplace_back(hashOf(key), nameNumber != 0, ~place.Population, number, nameNumber);
                keys.push_back(std::move(key));
            }
            if (tab == std::string_view::npos)
                break;
            text.remove_prefix(tab + 1);
        }
    }
    std::sort(names.begin(), names.end());
    layout.NameKeyCount = static_cast<std::uint32_t>(names.size());

    // The index of the texts that name regions and countries, each folded text stored once.
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>> qualifiers;  // hash, target, key
    const auto addQualifier = [&](std::string_view text, std::uint32_t target) {
        std::string key = foldPlaceName(text);
        // The key can be hashed and moved in one call, since std::move only casts and the string
        // is taken inside emplace, after the hash has been computed.
        if (!key.empty())
            qualifiers.emplace(hashOf(key), target, std::move(key));
    };
    // The top bit tells countries from regions; both numbers stay below 0xFFFF, so neither can
    // reach it.
    for (std::uint32_t number = 0; number < table.Countries.size(); ++number)
        for (const auto key : table.Countries[number].Keys)
            addQualifier(key, number | QualifierIsCountry);
    for (std::uint32_t number = 0; number < table.Regions.size(); ++number)
        for (const auto key : table.Regions[number].Keys)
            addQualifier(key, number);
    std::map<std::string, std::uint32_t> keyTexts;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> qualifierRows;  // hash, target, text
    for (const auto& [hash, target, key] : qualifiers) {
        // Rows with different targets but the same folded text share one offset.
        auto known = keyTexts.find(key);
        if (known == keyTexts.end())
            known = keyTexts.emplace(key, block.text(key)).first;
        qualifierRows.emplace_back(hash, target, known->second);
    }
    layout.QualifierKeyCount = static_cast<std::uint32_t>(qualifierRows.size());

    layout.Countries = block.table(layout.CountryCount, CountryRowBytes, [&](std::uint32_t i, std::string& row) {
        put(row, countryCode[i]);
        put(row, countryName[i]);
    });
    layout.Regions = block.table(layout.RegionCount, RegionRowBytes, [&](std::uint32_t i, std::string& row) {
        put(row, regionName[i]);
        put(row, table.Regions[i].Country);
    });
    layout.Zones = block.table(layout.ZoneCount, ZoneRowBytes,
                               [&](std::uint32_t i, std::string& row) { put(row, zoneName[i]); });
    // The order and widths of these fields are the row format described at AtlasLayout::Places:
    // four numbers of 4 bytes and two of 2 make the 20 bytes.
    layout.Places = block.table(layout.PlaceCount, PlaceRowBytes, [&](std::uint32_t i, std::string& row) {
        const Place& place = table.Places[i];
        put(row, placeText[i]);
        put(row, place.Population);
        put(row, place.LatitudeE4);
        put(row, place.LongitudeE4);
        put(row, place.Region);
        put(row, place.Zone);
    });
    layout.NameKeys = block.table(layout.NameKeyCount, NameKeyRowBytes, [&](std::uint32_t i, std::string& row) {
        const auto& [hash, alternate, population, number, nameNumber] = names[i];
        put(row, hash);
        // Place 5 with name 2 gives 5 * 256 + 2 = 1282. The alternate flag and the population
        // served only for sorting and are not stored.
        put(row, number << 8 | nameNumber);
    });
    // The extra entry closes the last bucket, so the rows of bucket b run from entry b up to, but
    // not including, entry b + 1.
    std::vector<std::uint32_t> buckets(NameKeyBucketCount + 1);
    // One pass is enough because the names are sorted by hash and `row` never goes back. If the
    // top halves of three hashes are 0, 0 and 2, the entries begin 0, 2, 2, 3: bucket 1 is empty.
    // The last entry equals the number of names, as no top half reaches 65536.
    for (std::uint32_t bucket = 0, row = 0; bucket <= NameKeyBucketCount; ++bucket) {
        while (row < names.size() && (std::get<0>(names[row]) >> 16) < bucket)
            ++row;
        buckets[bucket] = row;
    }
    layout.NameKeyBuckets = block.table(NameKeyBucketCount + 1, BucketRowBytes,
                                        [&](std::uint32_t i, std::string& row) { put(row, buckets[i]); });
    // The rows come from the ordered set, so they are already sorted by hash and then target.
    layout.QualifierKeys = block.table(layout.QualifierKeyCount, QualifierKeyRowBytes,
                                       [&](std::uint32_t i, std::string& row) {
                                           const auto& [hash, target, text] = qualifierRows[i];
                                           put(row, hash);
                                           put(row, target);
                                           put(row, text);
                                       });
    compiled.Pieces = block.pieces();
    return compiled;
}

PlaceAtlas placeAtlasFromText(std::string_view tableText, std::vector<std::size_t>* unreadLines) {
    // Pointers refers to the characters of Compiled's pieces, so the two must live together and
    // the pieces must not change once the pointers are taken.
    struct Storage {
        CompiledAtlas Compiled;
        std::vector<const char*> Pointers;
    };
    auto storage = std::make_shared<Storage>();
    storage->Compiled = compilePlaceTable(tableText, unreadLines);
    // The pointers are taken only after the compiled atlas has reached its final place in the
    // shared storage.
    for (const std::string& piece : storage->Compiled.Pieces)
        storage->Pointers.push_back(piece.data());
    // Moving the shared pointer afterwards hands over ownership without moving the Storage object,
    // so the addresses in `tables` still hold.
    const AtlasTables tables{storage->Pointers.data(), storage->Pointers.size(), storage->Compiled.Layout};
    return PlaceAtlas(tables, std::move(storage));
}
