#pragma once
// The birth moment as the engine receives it: a local clock time and the signed correction of its time zone.
// Pure C++.
#include "common/CivilDays.h"

// One birth: the local clock time, the zone correction that turns it into universal time
// (universal = local + ZoneHours h + ZoneMinutes min + ZoneSeconds s; the zone's offset from Greenwich with
// the sign reversed, so "+5.3" India gives -5 h -30 min, and Paris's local mean time +0:09:21 gives -9 min
// -21 s), and whether the clock showed daylight saving time
// (one hour ahead of the zone's standard time).
struct BirthMoment {
    CivilDateTime Local;
    int ZoneHours = 0;    // -13..12
    int ZoneMinutes = 0;  // 0 or 30 for a row of the zone list (any minute for a place's own clock), with the sign
                          // of ZoneHours
    int ZoneSeconds = 0;  // 0 for a row of the zone list (any second for a place's own clock), sign as above
    bool IsDST = false;
};

// The universal date and time of a birth: local clock time + ZoneHours hours + ZoneMinutes minutes +
// ZoneSeconds seconds, minus one hour when daylight saving is set. The moment behaves as one count of minutes, so the
// corrections carry into the day, the month and the year, forwards and backwards (1900-01-01 00:30 with -13 h is
// 1899-12-31 11:30). Every body of a reading is computed for this one instant.
CivilDateTime birthUniversalDateTime(const BirthMoment& birth);

// A body's position as a reading uses it: the geocentric ecliptic longitude in degrees on the mean equinox of
// date (0 <= Longitude <= 360) and its whole-degree part, floor(Longitude), 0..359 (360 only for a longitude
// of exactly 360).
struct BodyPosition {
    double Longitude = 0.0;
    int Degree = 0;
};
