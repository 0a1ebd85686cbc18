#pragma once
// Delta T = TT - UT1, the difference between dynamical time (which the series run on) and universal time (which
// the clock of a birth shows). Pure C++.
//
// Sources: from 1899 to 1973 the half-yearly values and from February 1973 to May 2023 the monthly values
//   (first day of each month) of the U.S. Naval Observatory and the IERS, as the npm package astronomia 4.2.0
//   tabulates them (generated/DeltaTTable.cpp); linear interpolation between rows.
// After the last row: the last value plus the change that the polynomial of Espenak and Meeus (Five Millennium
//   Canon of Solar Eclipses, NASA TP-2006-214141; valid 2005-2050, used up to 2051) predicts since that row:
//   DT(y) = 62.92 + 0.32217 t + 0.005589 t^2, t = y - 2000. Joined this way the forecast continues the observed
//   value instead of jumping to the polynomial's own (about 4 s higher in 2023).
// Accuracy: a few hundredths of a second up to 2023 (the table's rounding); afterwards the forecast's own
//   uncertainty, which grows to some seconds by 2030 and perhaps 10-20 s by 2050.
// Valid range: decimal years 1899.0 to 2051.0; outside it the nearest end's rule is continued.

// Delta T in seconds at a decimal year (2000.0 = 2000 January 1, 0h).
double deltaT(double decimalYear);

// The polynomial forecast of Espenak and Meeus for 2005-2050, seconds.
double deltaTForecast(double decimalYear);
