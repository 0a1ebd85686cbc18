#pragma once
// A place's latitude or longitude in decimal degrees as the birth-data window's boxes hold it: whole degrees
// and minutes, rounded to the nearest minute, with the hemisphere. Pure C++.

struct DegreesMinutes {
    int Degrees = 0;
    int Minutes = 0;
    bool Negative = false;  // south of the equator, west of Greenwich
};

// `value` in degrees (north or east positive) to the minute, kept within what the boxes accept: at most
// `maxDegrees` degrees and 59 minutes (89 for a latitude, 179 for a longitude), so a place on the date line or
// at a pole lands on the last accepted minute. Not-a-number gives 0 degrees 0 minutes.
DegreesMinutes toDegreesMinutes(double value, int maxDegrees);
