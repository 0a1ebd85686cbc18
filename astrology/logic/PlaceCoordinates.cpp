/*
 * Rounds an angle to whole minutes before splitting it, so that 29.9999 becomes 30 degrees 0
 * minutes and the minutes cannot come out as 60.
 */
#include "astrology/logic/PlaceCoordinates.h"

#include <cmath>

DegreesMinutes toDegreesMinutes(double value, int maxDegrees) {
    DegreesMinutes result;
    if (!std::isfinite(value))
        return result;
    result.Negative = value < 0;
    // For 179 degrees the limit is 10799 minutes.
    const double limit = maxDegrees * 60.0 + 59;
    const double minutes = std::fmin(std::round(std::fabs(value) * 60), limit);
    const int whole = int(minutes);
    result.Degrees = whole / 60;
    result.Minutes = whole % 60;
    if (whole == 0)
        result.Negative = false;  // 0°0' has no hemisphere to keep
    return result;
}
