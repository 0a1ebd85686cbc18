#pragma once
// The offline atlas: populated places of the world with their coordinates and time zone, searched by name.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AtlasPlace {
    std::string Name;         // UTF-8 as the atlas writes it, e.g. "Málaga"
    std::string Region;       // first-level region (state, province), UTF-8 name, e.g. "Andalusia"; may be empty
    std::string Country;      // English country name, e.g. "Spain"
    std::string CountryCode;  // ISO 3166-1 alpha-2, e.g. "ES"
    double Latitude = 0;      // degrees, north positive
    double Longitude = 0;     // degrees, east positive
    std::string Zone;         // IANA zone name, e.g. "Europe/Madrid"
    std::int64_t Population = 0;
};

class PlaceAtlas {
public:
    // An atlas over a place table (the format atlas/generator/make_places.py writes), given in parts that each
    // hold whole lines. The parts are read in place, not copied: they must outlive the atlas. Lines that do not
    // fit the format are skipped; their numbers (from 1) go to `unreadLines` when given.
    explicit PlaceAtlas(std::vector<std::string_view> tableParts, std::vector<std::size_t>* unreadLines = nullptr);
    // An atlas that keeps its own copy of a table text (tests, small tables).
    static PlaceAtlas FromText(std::string tableText);

    PlaceAtlas(PlaceAtlas&&) noexcept;
    PlaceAtlas& operator=(PlaceAtlas&&) noexcept;
    ~PlaceAtlas();

    // Places whose name or any alternate name equals the city text (case and accents ignored), narrowed by
    // region and by country when those texts name one (in full or by its usual code: "NY", "USA", "UK"); a blank
    // text, or one that names no region/country, narrows nothing. Most populous first, at most `limit`.
    std::vector<AtlasPlace> Find(std::string_view city, std::string_view region, std::string_view country,
                                 std::size_t limit = 100) const;
    // One query as the command line gives it: "City", "City, Region", "City, Country", "City, Region, Country".
    // With two parts the second narrows as a region or as a country, whichever it names (either, when it names
    // both, as "Georgia" does); with more than three the last is the country and the one before it the region.
    std::vector<AtlasPlace> Find(std::string_view query, std::size_t limit = 100) const;

    std::size_t PlaceCount() const;
    // Bytes the atlas holds on the heap for its records and index (the table text itself not counted).
    std::size_t IndexBytes() const;

private:
    struct Data;
    explicit PlaceAtlas(std::unique_ptr<Data> data);
    std::unique_ptr<Data> D;
};

// The atlas built into the program, loaded on first call (start-up must not pay for it).
const PlaceAtlas& BuiltInAtlas();
