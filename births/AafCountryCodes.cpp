#include "births/AafCountryCodes.h"

#include <algorithm>
#include <iterator>

namespace {

struct CountryCode {
    std::string_view Vehicle;
    std::string_view Iso;
};

// The vehicle codes in common use that are not the country's ISO code, sorted by the vehicle code. Codes that
// are the same in both (CH, GB, NL, PL, DK, ...) need no entry. ROU is left out: it is Uruguay's vehicle code but
// Romania's ISO alpha-3 code, so a file could mean either.
constexpr CountryCode VehicleCodes[] = {
    {"A", "AT"},    // Austria
    {"AND", "AD"},  // Andorra
    {"AUS", "AU"},  // Australia
    {"B", "BE"},    // Belgium
    {"BIH", "BA"},  // Bosnia and Herzegovina
    {"CDN", "CA"},  // Canada
    {"D", "DE"},    // Germany
    {"E", "ES"},    // Spain
    {"EST", "EE"},  // Estonia
    {"F", "FR"},    // France
    {"FIN", "FI"},  // Finland
    {"FL", "LI"},   // Liechtenstein
    {"H", "HU"},    // Hungary
    {"I", "IT"},    // Italy
    {"IND", "IN"},  // India
    {"IRL", "IE"},  // Ireland
    {"J", "JP"},    // Japan
    {"L", "LU"},    // Luxembourg
    {"M", "MT"},    // Malta
    {"MEX", "MX"},  // Mexico
    {"MNE", "ME"},  // Montenegro
    {"N", "NO"},    // Norway
    {"P", "PT"},    // Portugal
    {"RA", "AR"},   // Argentina
    {"RCH", "CL"},  // Chile
    {"RSM", "SM"},  // San Marino
    {"RUS", "RU"},  // Russia
    {"S", "SE"},    // Sweden
    {"SLO", "SI"},  // Slovenia
    {"SRB", "RS"},  // Serbia
    {"USA", "US"},  // the United States
    {"V", "VA"},    // Vatican City
};
static_assert(std::is_sorted(std::begin(VehicleCodes), std::end(VehicleCodes),
                             [](const CountryCode& a, const CountryCode& b) { return a.Vehicle < b.Vehicle; }));

}  // namespace

std::string aafCountryAsIso(std::string_view code) {
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    const auto found = std::lower_bound(
        std::begin(VehicleCodes), std::end(VehicleCodes), upper,
        [](const CountryCode& entry, const std::string& key) { return entry.Vehicle < key; });
    if (found != std::end(VehicleCodes) && found->Vehicle == upper)
        return std::string(found->Iso);
    return std::string(code);
}
