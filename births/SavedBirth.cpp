/*
 * Converts between the two place records by position: swapping neighbouring strings, such as
 * Region and Country, would still compile.
 */
#include "births/SavedBirth.h"

#include "atlas/PlaceAtlas.h"

SavedPlace savedPlaceOf(const AtlasPlace& place) {
    return {place.Name, place.Region, place.Country, place.CountryCode, place.Latitude, place.Longitude, place.Zone};
}

AtlasPlace atlasPlaceOf(const SavedPlace& place) {
    return {place.Name, place.Region, place.Country, place.CountryCode, place.Latitude, place.Longitude, place.Zone, 0,
            {}};
}
