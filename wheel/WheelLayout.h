#pragma once
// The wheel's arithmetic, apart from any drawing: where on the wheel a longitude goes, how crowded points are
// spread apart, and a longitude as sign, degree and minute. Pure C++.
#include <vector>

// The angle on the wheel of an ecliptic longitude, degrees counter-clockwise from 3 o'clock (mathematical sense),
// 0..360: the Ascendant (or 0 Aries, for a chart without angles) at 9 o'clock and the zodiac running
// counter-clockwise from it.
double wheelAngleOf(double longitude, double ascendant);

// Where to draw points that may stand too close together: each point's drawing longitude (degrees 0..360, in the
// order given), such that
//   - consecutive points along the zodiac are at least minimumGap degrees apart (all the way round: if the points
//     cannot all have it, 360 / count);
//   - the zodiac order of the points is kept (equal longitudes keep the order given);
//   - points with room enough stay at their longitude, and a crowded group is laid out evenly around the mean
//     of its longitudes, the smallest moves in the least-squares sense that keep order and gap.
// minimumGap in degrees, > 0. Non-finite longitudes are taken as 0.
std::vector<double> spreadLongitudes(const std::vector<double>& longitudes, double minimumGap);

// A longitude as the zodiac writes it: sign 0..11 (Aries..Pisces), whole degree 0..29 in the sign, and whole
// minute 0..59, truncated (so that the degree is the one the symbol number belongs to).
struct ZodiacPosition {
    int Sign = 0;
    int Degree = 0;
    int Minute = 0;
};
ZodiacPosition zodiacPositionOf(double longitude);

// The twelve sign glyphs, Aries to Pisces (UTF-8, U+2648..U+2653).
inline constexpr const char* SignGlyphs[12] = {"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};
