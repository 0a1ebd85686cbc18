#pragma once
// A birth kept in the births database: everything the birth-data window holds, the atlas place picked for it
// (with its IANA zone) and when it was saved. Pure C++.
#include <cstdint>
#include <optional>
#include <string>

struct AtlasPlace;

// A place picked from the atlas for a birth, as the atlas gave it.
struct SavedPlace {
    std::string Name;         // UTF-8, e.g. "Málaga"
    std::string Region;       // may be empty
    std::string Country;      // English name
    std::string CountryCode;  // ISO 3166-1 alpha-2
    double Latitude = 0;      // degrees, north positive
    double Longitude = 0;     // degrees, east positive
    std::string Zone;         // IANA zone name, e.g. "Europe/Madrid"

    bool operator==(const SavedPlace&) const = default;
};

// The atlas place kept as a saved place, and the saved place as the atlas place it was (with no population
// and no matched alternate name, which are not kept): the one conversion between the two records.
SavedPlace savedPlaceOf(const AtlasPlace& place);
AtlasPlace atlasPlaceOf(const SavedPlace& place);

struct SavedBirth {
    std::int64_t Id = 0;  // the database's key; 0 for a birth not saved yet

    std::string Name;       // the name box exactly as typed (not trimmed)
    int Year = 1900;        // 1900..2050
    int Month = 1;          // 1..12
    int Day = 1;            // 1..31, a real day of the month
    int Hour = 0;           // 0..23, local clock time
    int Minute = 0;         // 0..59
    int Second = 0;         // 0..59, the seconds list (shown, never read by a reading)
    bool TimeKnown = true;  // false: the hour of birth is not known (Hour, Minute and Second then say nothing)
    int ZoneRow = 29;       // row of the zone list, 0..70
    bool IsDST = false;
    int LonDeg = 0, LonMin = 0;  // 0..179, 0..59
    bool IsEast = true;
    int LatDeg = 0, LatMin = 0;  // 0..89, 0..59
    bool IsSouth = false;
    std::string City, State, Country;  // the three place boxes as they stood

    std::optional<SavedPlace> Place;  // the atlas place picked, if any
    // Zone row and tick still followed the picked place's clock when the birth was saved (the user had set
    // neither); an opened birth then follows the place again, as if just picked.
    bool ZoneFollowsPlace = false;

    std::int64_t SavedAtMs = 0;  // when it was saved: milliseconds since 1970-01-01 00:00 UT

    // What an imported AAF record said beyond the window's boxes, written again when the birth is exported (so
    // that a file goes through the program unchanged). Empty for a birth typed in the window.
    std::string RecordType;                   // the type field: "m", "f", "e" (an event)...; empty when not given
    std::string FileLastName, FileFirstName;  // the two name fields as the file split them ("*" stays empty)
    std::string Comment;                      // the #COM chunks, one line each
    // The clock as the file wrote it (#B93 zone and summer-time fields, #ZNAM), written again while the birth's
    // clock is still the one they give ("0hw00", "2", "BDST" for London's double summer time).
    std::string FileZone, FileSummerTime, FileZoneName;

    bool operator==(const SavedBirth&) const = default;
};
