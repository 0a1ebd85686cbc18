// Measures the full chart's engine against a reference table of make_chart_reference.py (thousands of moments):
// per body and angle the share of moments whose whole degree agrees and the largest error, up to 2026 and
// overall. The angles count within 60 degrees of the equator, the range they are promised for, unless
// --all-latitudes is given.
//   build/tests/ephemeris_chart/chart_agreement /tmp/chart-reference-3000.tsv
//   build/tests/ephemeris_chart/chart_agreement --all-latitudes /tmp/chart-reference-polar.tsv
#include "tests/ephemeris_chart/ChartReferenceTable.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bool allLatitudes = argc == 3 && std::string(argv[1]) == "--all-latitudes";
    if (argc != 2 && !allLatitudes) {
        std::fprintf(stderr, "usage: chart_agreement [--all-latitudes] REFERENCE.tsv\n");
        return 64;
    }
    const char* path = argv[argc - 1];
    const std::vector<ChartReferenceRow> rows = readChartReferenceTable(path);
    if (rows.empty()) {
        std::fprintf(stderr, "no moments in %s\n", path);
        return 1;
    }
    std::array<int, ChartColumnCount> agree{}, counted{};
    std::array<double, ChartColumnCount> largestTo2026{}, largest{};
    for (const ChartReferenceRow& row : rows) {
        const std::array<BodyPosition, ChartColumnCount> engine = chartInTableOrder(row);
        for (std::size_t c = 0; c < ChartColumnCount; ++c) {
            if (c >= FirstAngleColumn && !allLatitudes && std::fabs(row.Latitude) > 60.0)
                continue;
            const double error = arcsecondsApart(engine[c].Longitude, row.Figure[c]);
            largest[c] = std::max(largest[c], error);
            if (row.Universal.Year <= 2026)
                largestTo2026[c] = std::max(largestTo2026[c], error);
            agree[c] += engine[c].Degree == int(std::floor(row.Figure[c])) ? 1 : 0;
            ++counted[c];
        }
    }
    std::printf("%zu moments\n%-10s %8s %9s %16s %14s\n", rows.size(), "figure", "moments", "agree %",
                "largest to 2026", "largest");
    for (std::size_t c = 0; c < ChartColumnCount; ++c)
        std::printf("%-10s %8d %9.2f %15.2f\" %13.2f\"\n", ChartColumnNames[c], counted[c],
                    100.0 * agree[c] / double(counted[c]), largestTo2026[c], largest[c]);
    return 0;
}
