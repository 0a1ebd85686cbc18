// Measures the full chart's engine against a reference table of make_chart_reference.py (thousands of moments):
// per body and angle the share of moments whose whole degree agrees and the largest error, up to 2026 and
// overall.
//   build/tests/ephemeris_chart/chart_agreement /tmp/chart-reference-3000.tsv
#include "ChartReferenceTable.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chart_agreement REFERENCE.tsv\n");
        return 64;
    }
    const std::vector<ChartReferenceRow> rows = readChartReferenceTable(argv[1]);
    if (rows.empty()) {
        std::fprintf(stderr, "no moments in %s\n", argv[1]);
        return 1;
    }
    std::array<int, ChartColumnCount> agree{}, counted{};
    std::array<double, ChartColumnCount> largestTo2026{}, largest{};
    for (const ChartReferenceRow& row : rows) {
        const std::array<BodyPosition, ChartColumnCount> engine = chartInTableOrder(row);
        for (std::size_t c = 0; c < ChartColumnCount; ++c) {
            // The angles are promised within 60 degrees of the equator; the polar rows check the convention.
            if (c >= FirstAngleColumn && std::fabs(row.Latitude) > 60.0)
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
