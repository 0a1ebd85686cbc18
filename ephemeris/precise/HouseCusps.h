#pragma once
// The twelve house cusps of a chart in seven systems. Pure C++, double precision, pure functions of their
// arguments.
//
// Arguments (all in degrees):
//   armc           the right ascension of the meridian, the local apparent sidereal time as an angle (any value;
//                  chartSky in ChartAngles.h gives it for a moment and place);
//   latitude       the place's geographic (geodetic) latitude, north positive; served -89.99..89.99, anything
//                  beyond (a pole itself, which has no east) is taken as +-89.99, a non-finite one as 0;
//   trueObliquity  the true obliquity of the ecliptic of date (about 23.44), 0 < obliquity < 90.
// Time scale: none of its own: the ARMC is of UT1, the obliquity of TT, as chartSky computes them.
// Frame: ecliptic of date, true equinox of date, the frame of the chart's angles (ChartAngles.h).
// Result: cusp k of house k (Cusps[k - 1]), ecliptic longitudes 0 <= c < 360, never NaN.
//
// The systems, each by its own definition of the circles that bound the houses:
//   Placidus       cusps 11 and 12 are the points of the ecliptic that have gone a third and two thirds of their
//                  own diurnal semi-arc since rising; 2 and 3 the same on the nocturnal semi-arc. Solved for each
//                  cusp as one equation in its right ascension (a safeguarded Newton step within a bracket
//                  that always holds the root), to 1e-12 radian.
//   Koch           the cusps are the Ascendants of the place at the moments that trisect the Midheaven degree's
//                  diurnal semi-arc (11, 12) and the time from the Ascendant's to the IC's rising (2, 3).
//   Regiomontanus  the house circles pass through the north and south points of the horizon and divide the
//                  celestial equator into twelve arcs of 30 degrees from the meridian.
//   Campanus       as Regiomontanus, dividing the prime vertical instead of the equator.
//   Equal          cusp k = Ascendant + 30 (k - 1).
//   WholeSign      cusp k = the start of the Ascendant's sign + 30 (k - 1).
//   Porphyry       each quadrant between the angles divided into three equal arcs of longitude.
// In the quadrant systems (all but Equal and Whole Sign) cusp 1 is the Ascendant and cusp 10 the Midheaven of
// ChartAngles.h, with its convention beyond the polar circles (the Ascendant kept 0..180 degrees after the
// Midheaven). In every system cusp k + 6 is opposite cusp k.
//
// Beyond the polar circles (|latitude| >= 90 - obliquity, about 66.56 degrees) some points of the ecliptic never
//   rise or never set, have no semi-arc, and Placidus and Koch have no cusps for part or all of the day. There
//   (for every sidereal time, so that a chart does not change system with the minute) the cusps are Porphyry's,
//   System says so and FellBack is set, so that the reading can tell the user. Regiomontanus and Campanus are
//   defined at every latitude and are kept; beyond the polar circles their intermediate cusps can fall out of
//   the zodiac's order, as their geometry has it there.
// Accuracy: the formulas are exact for the given arguments; the results are good to about 1e-9 degree, so the
//   cusps are as good as the ARMC and obliquity given (chartSky: the Ascendant's accuracy, ChartAngles.h).

#include <array>
#include <optional>
#include <string_view>

enum class HouseSystem { Placidus, Koch, Regiomontanus, Campanus, Equal, WholeSign, Porphyry };

// The system of a chart unless the user picks another.
constexpr HouseSystem DefaultHouseSystem = HouseSystem::Placidus;
constexpr int HouseCount = 12;

struct HouseCusps {
    std::array<double, HouseCount> Cusps{};  // Cusps[k - 1]: the cusp of house k, degrees 0..360
    HouseSystem Requested = DefaultHouseSystem;
    HouseSystem System = DefaultHouseSystem;  // the system the cusps are in: Requested unless FellBack
    bool FellBack = false;                    // Placidus or Koch asked beyond a polar circle: Porphyry's cusps
};

HouseCusps houseCusps(HouseSystem system, double armc, double latitude, double trueObliquity);

// The systems' names as the command line and the settings write them ("placidus", "koch", "regiomontanus",
// "campanus", "equal", "whole-sign", "porphyry"), and back (nullopt for any other text).
std::string_view houseSystemKey(HouseSystem system);
std::optional<HouseSystem> houseSystemFromKey(std::string_view key);
