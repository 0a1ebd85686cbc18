/*
 * Interpolates linearly between the two tabulated rows around a year, and beyond the last row adds
 * the change of a quadratic forecast to that row's value.
 */
#include "ephemeris/precise/DeltaT.h"

#include "ephemeris/precise/generated/DeltaTTable.h"

#include <algorithm>

double deltaTForecast(double decimalYear) {
    const double t = decimalYear - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

double deltaT(double decimalYear) {
    const DeltaTRow& first = DeltaTTable.front();
    const DeltaTRow& last = DeltaTTable.back();
    // With rows in ascending year order, the two end checks leave only years strictly between the
    // first and last rows, so both after - 1 and after are real rows.
    if (decimalYear <= first.Year)
        return first.Seconds;
    if (decimalYear >= last.Year)
        return last.Seconds + (deltaTForecast(decimalYear) - deltaTForecast(last.Year));
    // The first row after the year; the row before it is at or before the year.
    const auto after = std::upper_bound(DeltaTTable.begin(), DeltaTTable.end(), decimalYear,
                                        [](double year, const DeltaTRow& row) { return year < row.Year; });
    const DeltaTRow& before = *(after - 1);
    const double fraction = (decimalYear - before.Year) / (after->Year - before.Year);
    return before.Seconds + fraction * (after->Seconds - before.Seconds);
}
