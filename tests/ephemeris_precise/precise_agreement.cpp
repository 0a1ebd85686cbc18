// Measures the precise engine against a reference table of make_precise_reference.py (thousands of moments):
// per body the share of moments whose whole degree agrees and the largest error up to 2026 and overall, and the
// share of moments with all seven degrees right.
//   build/tests/ephemeris_precise/precise_agreement /tmp/reference-3000.tsv
#include "tests/ephemeris_precise/ReferenceTable.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: precise_agreement REFERENCE.tsv\n");
        return 64;
    }
    const std::vector<ReferenceRow> rows = readReferenceTable(argv[1]);
    if (rows.empty()) {
        std::fprintf(stderr, "no moments in %s\n", argv[1]);
        return 1;
    }
    std::array<int, 7> agree{};
    std::array<double, 7> largestTo2026{}, largest{};
    int allSeven = 0;
    for (const ReferenceRow& row : rows) {
        const std::array<BodyPosition, 7> engine = preciseInTableOrder(row.Universal);
        bool all = true;
        for (std::size_t b = 0; b < 7; ++b) {
            const double error = arcsecondsApart(engine[b].Longitude, row.Longitude[b]);
            largest[b] = std::max(largest[b], error);
            if (row.Universal.Year <= 2026)
                largestTo2026[b] = std::max(largestTo2026[b], error);
            const bool same = engine[b].Degree == int(std::floor(row.Longitude[b]));
            agree[b] += same ? 1 : 0;
            all = all && same;
        }
        allSeven += all ? 1 : 0;
    }
    std::printf("%zu moments\n%-8s %9s %16s %14s\n", rows.size(), "body", "agree %", "largest to 2026", "largest");
    for (std::size_t b = 0; b < 7; ++b)
        std::printf("%-8s %9.2f %15.2f\" %13.2f\"\n", ReferenceBodyNames[b], 100.0 * agree[b] / double(rows.size()),
                    largestTo2026[b], largest[b]);
    std::printf("all seven %.2f %%\n", 100.0 * allSeven / double(rows.size()));
    return 0;
}
