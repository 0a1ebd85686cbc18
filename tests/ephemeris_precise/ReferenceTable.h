#pragma once
// Reads a table written by make_precise_reference.py and compares the precise engine with it.
#include "ephemeris/precise/PreciseEphemeris.h"
#include "tests/reference/ReferenceRows.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

// The table's body columns: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn.
inline constexpr std::array<const char*, 7> ReferenceBodyNames = {"Sun",  "Moon",    "Mercury", "Venus",
                                                                  "Mars", "Jupiter", "Saturn"};

struct ReferenceRow {
    CivilDateTime Universal;
    std::array<double, 7> Longitude;  // degrees
};

// Columns: year, month, day, hour, minute (universal time), then the seven longitudes.
inline std::vector<ReferenceRow> readReferenceTable(const std::string& path) {
    return readReferenceRows<ReferenceRow>(path, [](std::istream& fields, ReferenceRow& row) {
        CivilDateTime& t = row.Universal;
        fields >> t.Year >> t.Month >> t.Day >> t.Hour >> t.Minute;
        for (double& longitude : row.Longitude)
            fields >> longitude;
    });
}

// The engine's seven longitudes (degrees) in the table's column order.
inline std::array<BodyPosition, 7> preciseInTableOrder(const CivilDateTime& universal) {
    const PrecisePositions p = precisePositionsAt(universal);
    auto planet = [&p](PlanetBody body) { return p.Planets[std::size_t(body)]; };
    return {planet(PlanetBody::Sun),     p.Moon,
            planet(PlanetBody::Mercury), planet(PlanetBody::Venus),
            planet(PlanetBody::Mars),    planet(PlanetBody::Jupiter),
            planet(PlanetBody::Saturn)};
}
