#pragma once
// The country codes of AAF files. Files written by older programs name the country by its international vehicle
// registration code ("D" for Germany, "F" for France, "CH" for Switzerland, "CDN" for Canada), files of newer
// ones by its ISO 3166 code; the atlas knows the ISO codes. Pure C++.
#include <string>
#include <string_view>

// The ISO 3166-1 alpha-2 code for a vehicle code that differs from it ("D" gives "DE", "RA" gives "AR"), letter
// case aside; any other text (an ISO code, a country's name, a code the table lacks) as it is.
std::string aafCountryAsIso(std::string_view code);
