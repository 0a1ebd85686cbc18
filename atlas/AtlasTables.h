#pragma once
// The atlas in its compiled form: one block of bytes holding every name and every column of numbers, and the
// search indexes already sorted, so that the program searches it where it lies (in its read-only data) without
// reading or building anything first. Pure C++.
//
// The block comes in pieces of 32 KiB (a compiler takes a string literal of that size; MSVC's limit is 64 KiB),
// addressed by one byte offset: piece = offset >> 15. Numbers are little-endian and aligned to their size, so
// none crosses a piece; a text is UTF-8 ending in a nul, moved to the next piece rather than cut.
#include <cstddef>
#include <cstdint>

inline constexpr unsigned AtlasPieceShift = 15;
inline constexpr std::uint32_t AtlasPieceBytes = 1u << AtlasPieceShift;

// Where each column starts in the block (byte offsets) and how many rows each table has. A text column holds
// byte offsets of texts; a place's text is its name followed by its alternate names, each after a tab.
struct AtlasLayout {
    std::uint32_t CountryCount = 0;
    std::uint32_t RegionCount = 0;
    std::uint32_t ZoneCount = 0;
    std::uint32_t PlaceCount = 0;
    std::uint32_t NameKeyCount = 0;
    std::uint32_t QualifierKeyCount = 0;

    std::uint32_t CountryCode = 0;      // u32 text: "ES"
    std::uint32_t CountryName = 0;      // u32 text: "Spain"
    std::uint32_t RegionCountry = 0;    // u16 country number
    std::uint32_t RegionName = 0;       // u32 text, "" when GeoNames names no region
    std::uint32_t ZoneName = 0;         // u32 text: "Europe/Madrid"
    std::uint32_t PlaceText = 0;        // u32 text: "Málaga\tMalaga"
    std::uint32_t PlaceRegion = 0;      // u16 region number
    std::uint32_t PlaceZone = 0;        // u16 zone number
    std::uint32_t PlaceLatitude = 0;    // i32 ten-thousandths of a degree, north positive
    std::uint32_t PlaceLongitude = 0;   // i32 ten-thousandths of a degree, east positive
    std::uint32_t PlacePopulation = 0;  // u32, 0 when not known
    // The names index: one row per folded name of a place, sorted by the name's hash, then own names before
    // alternate names, then most populous first, so a search reads its matches in the order it lists them.
    std::uint32_t NameKeyHash = 0;      // u32 hash of the folded name (hashPlaceKey)
    std::uint32_t NameKeyEntry = 0;     // u32 place number << 8 | the name's number in the place's text (0: own)
    // The index of the texts that name a region or a country: folded names, codes and other names.
    std::uint32_t QualifierKeyHash = 0;    // u32 hash of the folded text
    std::uint32_t QualifierKeyTarget = 0;  // u32 region number, or country number | QualifierIsCountry
    std::uint32_t QualifierKeyText = 0;    // u32 text: the folded text itself
};

inline constexpr std::uint32_t QualifierIsCountry = 0x80000000u;
inline constexpr std::uint32_t MaximumNamesOfAPlace = 256;
inline constexpr std::uint32_t MaximumPlaces = 1u << 24;

// The compiled atlas as the search reads it: the pieces of the block and its layout.
struct AtlasTables {
    const char* const* Pieces = nullptr;
    std::size_t PieceCount = 0;
    AtlasLayout Layout;
};

// The hash the indexes are sorted by (FNV-1a, 32 bits). Hashes only find candidates; the texts decide.
inline std::uint32_t hashPlaceKey(const char* text, std::size_t length) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 16777619u;
    }
    return hash;
}
