#pragma once
// The offline atlas: populated places of the world with their coordinates and time zone, searched by name.
#include "atlas/AtlasTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AtlasPlace {
    std::string Name;             // UTF-8 as the atlas writes it, e.g. "Málaga"
    std::string Region;           // first-level region (state, province), UTF-8 name, e.g. "Andalusia"; may be empty
    std::string Country;          // English country name, e.g. "Spain"
    std::string CountryCode;      // ISO 3166-1 alpha-2, e.g. "ES"
    double Latitude = 0;          // degrees, north positive
    double Longitude = 0;         // degrees, east positive
    std::string Zone;             // IANA zone name, e.g. "Europe/Madrid"
    std::int64_t Population = 0;  // 0 when not known
    // The alternate name the search matched ("Islamabad" for Chattogram, once called so); empty when it
    // matched the place's own name.
    std::string MatchedName;
};

// What a search found. A text after a comma (or in the region or country field) that names no region or
// country the atlas knows finds nothing: the search does not guess without it, and names it instead.
struct AtlasSearch {
    std::vector<AtlasPlace> Places;
    std::string UnknownQualifier;  // the text as typed, trimmed; empty when every text named something

    // "No region or country called 'Oregn'", or "" when every text named something.
    std::string refusal() const;
};

class PlaceAtlas {
public:
    // An atlas over compiled tables (see AtlasTables.h), read in place: they must outlive the atlas.
    explicit PlaceAtlas(const AtlasTables& tables);
    // An atlas over tables it keeps alive itself (the one a place table's text is compiled into for tests).
    PlaceAtlas(const AtlasTables& tables, std::shared_ptr<const void> storage);

    // Places whose name or any alternate name equals the city text (case, accents and punctuation ignored),
    // in the region and the country given. A blank region or country narrows nothing; a region text may
    // also name a country ("Georgia"); one that names nothing the atlas knows finds nothing (see
    // AtlasSearch::UnknownQualifier). Places matched by their own name come first, then those matched by an
    // alternate name only; most populous first within each. An alternate name never reaches outside a country
    // that is named. At most `limit` places.
    AtlasSearch search(std::string_view city, std::string_view region, std::string_view country,
                       std::size_t limit = 100) const;
    // One query as the command line gives it: "City", "City, Region", "City, Country", "City, Region, Country".
    // With two parts the second narrows as a region or as a country, whichever it names (either, when it names
    // both, as "Georgia" does); with three or more the last must name a country and each one between a
    // region (or a country).
    AtlasSearch search(std::string_view query, std::size_t limit = 100) const;

    std::size_t placeCount() const;
    // The place of the given number (0 to placeCount() - 1), most populous first.
    AtlasPlace place(std::size_t number) const;
    // How many time zones the places use.
    std::size_t zoneCount() const;

private:
    struct Qualifier;
    std::vector<std::uint32_t> namedBy(std::string_view text) const;
    AtlasSearch findPlaces(std::string_view city, const std::vector<Qualifier>& qualifiers, std::size_t limit) const;

    AtlasTables m_tables;
    std::shared_ptr<const void> m_storage;  // keeps owned tables alive; empty for the built-in one
};

// The atlas built into the program: constant tables, searched where they lie (nothing is loaded).
const PlaceAtlas& builtInAtlas();
