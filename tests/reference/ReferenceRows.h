#pragma once
// What the reference tables of the ephemeris tests have in common: one moment a line, its fields separated by
// white space, blank lines and lines starting with '#' skipped; and the angle between two longitudes that each
// comparison with a table reports.
#include <cmath>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

// The rows of the table at `path`: `parseRow(fields, row)` reads one data line's fields into a row, which is
// kept if every field it asked for could be read. A file that cannot be opened gives no rows.
template <typename Row, typename ParseRow>
std::vector<Row> readReferenceRows(const std::string& path, ParseRow parseRow) {
    std::vector<Row> rows;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row row;
        parseRow(fields, row);
        if (fields)
            rows.push_back(row);
    }
    return rows;
}

// The difference of two longitudes in arcseconds, across 0/360 the short way.
inline double arcsecondsApart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return std::fabs(d) * 3600.0;
}
