#pragma once
// Reads a table written by make_precise_reference.py and compares the precise engine with it.
#include "ephemeris/precise/PreciseEphemeris.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The table's body columns: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn.
inline constexpr std::array<const char*, 7> ReferenceBodyNames = {"Sun",  "Moon",    "Mercury", "Venus",
                                                                  "Mars", "Jupiter", "Saturn"};

struct ReferenceRow {
    CivilDateTime Universal;
    std::array<double, 7> Longitude;  // degrees
};

inline std::vector<ReferenceRow> readReferenceTable(const std::string& path) {
    std::vector<ReferenceRow> rows;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ReferenceRow row;
        CivilDateTime& t = row.Universal;
        fields >> t.Year >> t.Month >> t.Day >> t.Hour >> t.Minute;
        for (double& longitude : row.Longitude)
            fields >> longitude;
        if (fields)
            rows.push_back(row);
    }
    return rows;
}

// The engine's seven longitudes (degrees) in the table's column order.
inline std::array<BodyPosition, 7> preciseInTableOrder(const CivilDateTime& universal) {
    const PrecisePositions p = Precise_Positions(universal);
    auto planet = [&p](PlanetBody body) { return p.Planets[std::size_t(body)]; };
    return {planet(PlanetBody::Sun),     p.Moon,
            planet(PlanetBody::Mercury), planet(PlanetBody::Venus),
            planet(PlanetBody::Mars),    planet(PlanetBody::Jupiter),
            planet(PlanetBody::Saturn)};
}

// The difference of two longitudes in arcseconds, across 0/360 the short way.
inline double arcsecondsBetween(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return std::fabs(d) * 3600.0;
}
