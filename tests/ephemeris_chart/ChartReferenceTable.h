#pragma once
// Reads a table written by make_chart_reference.py and puts the full chart's engine beside it.
#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/LunarNode.h"
#include "ephemeris/precise/OuterPlanets.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "tests/reference/ReferenceRows.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

// The table's figure columns.
inline constexpr std::size_t ChartColumnCount = 7;
inline constexpr std::array<const char*, ChartColumnCount> ChartColumnNames = {
    "Uranus", "Neptune", "Pluto", "mean node", "true node", "Ascendant", "Midheaven"};
inline constexpr std::size_t FirstAngleColumn = 5;

struct ChartReferenceRow {
    CivilDateTime Universal;
    double Latitude = 0.0;                          // degrees north
    double Longitude = 0.0;                         // degrees east
    std::array<double, ChartColumnCount> Figure{};  // degrees
};

// Columns: year, month, day, hour, minute (universal time), latitude, longitude, then the figures.
inline std::vector<ChartReferenceRow> readChartReferenceTable(const std::string& path) {
    return readReferenceRows<ChartReferenceRow>(path, [](std::istream& fields, ChartReferenceRow& row) {
        CivilDateTime& t = row.Universal;
        fields >> t.Year >> t.Month >> t.Day >> t.Hour >> t.Minute >> row.Latitude >> row.Longitude;
        for (double& figure : row.Figure)
            fields >> figure;
    });
}

// The engine's figures for a row, in the table's column order.
inline std::array<BodyPosition, ChartColumnCount> chartInTableOrder(const ChartReferenceRow& row) {
    const double jd = julianDayOf(row.Universal);
    const ChartAngles angles = chartAngles(jd, row.Latitude, row.Longitude);
    return {outerPlanetPosition(OuterBody::Uranus, jd),
            outerPlanetPosition(OuterBody::Neptune, jd),
            outerPlanetPosition(OuterBody::Pluto, jd),
            lunarNodePosition(NodeKind::Mean, jd),
            lunarNodePosition(NodeKind::True, jd),
            angles.Ascendant,
            angles.Midheaven};
}
