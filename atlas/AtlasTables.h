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

// The tables of the block: each a run of rows of one fixed size, starting at a piece boundary, every piece
// holding whole rows only (row i of a table lies at start + i / rowsPerPiece * AtlasPieceBytes +
// i % rowsPerPiece * rowBytes). A row keeps together what one search reads of one place, so that a search
// touches few pages of the program's data. "text" fields are byte offsets of texts in the block; a place's
// text is its name followed by its alternate names, each after a tab.
struct AtlasLayout {
    std::uint32_t CountryCount = 0;
    std::uint32_t RegionCount = 0;
    std::uint32_t ZoneCount = 0;
    std::uint32_t PlaceCount = 0;
    std::uint32_t NameKeyCount = 0;
    std::uint32_t QualifierKeyCount = 0;

    std::uint32_t Countries = 0;  // code text u32 ("ES"), name text u32 ("Spain")
    std::uint32_t Regions = 0;    // name text u32 ("" when GeoNames names none), country number u16, 0 u16
    std::uint32_t Zones = 0;      // name text u32 ("Europe/Madrid")
    // text u32 ("Málaga\tMalaga"), population u32 (0: not known), latitude i32 and longitude i32 (ten-
    // thousandths of a degree, north and east positive), region number u16, zone number u16
    std::uint32_t Places = 0;
    // The names index: one row per folded name of a place, sorted by the name's hash, then own names before
    // alternate names, then most populous first, so a search reads its matches in the order it lists them.
    // hash u32 of the folded name (hashPlaceKey), entry u32: place number << 8 | the name's number in the
    // place's text (0: its own name)
    std::uint32_t NameKeys = 0;
    // u32 x 65537: the first names-index row whose hash's top 16 bits are at least the row's number, so that
    // a search reads one bucket and a few index rows instead of searching the whole index.
    std::uint32_t NameKeyBuckets = 0;
    // The index of the texts that name a region or a country (folded names, codes and other names): hash u32
    // of the folded text, target u32 (region number, or country number | QualifierIsCountry), text u32 (the
    // folded text itself)
    std::uint32_t QualifierKeys = 0;
};

inline constexpr std::uint32_t CountryRowBytes = 8;
inline constexpr std::uint32_t RegionRowBytes = 8;
inline constexpr std::uint32_t ZoneRowBytes = 4;
inline constexpr std::uint32_t PlaceRowBytes = 20;
inline constexpr std::uint32_t NameKeyRowBytes = 8;
inline constexpr std::uint32_t BucketRowBytes = 4;
inline constexpr std::uint32_t NameKeyBucketCount = 65536;
inline constexpr std::uint32_t QualifierKeyRowBytes = 12;

// The byte offset of row `row` of a table starting at `start`.
constexpr std::uint32_t atlasRowOffset(std::uint32_t start, std::uint32_t rowBytes, std::uint32_t row) {
    const std::uint32_t rowsPerPiece = AtlasPieceBytes / rowBytes;
    return start + row / rowsPerPiece * AtlasPieceBytes + row % rowsPerPiece * rowBytes;
}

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
