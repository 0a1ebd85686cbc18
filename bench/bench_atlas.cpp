// The offline atlas: one search as the birth-data window and `sabian places` make it, for queries that find
// one place, many places, or none; the first search of a process; and the memory the atlas adds.
//   bench_atlas [Google Benchmark options]
//   bench_atlas --first-search   prints "atlas-first-search <ns>": processor time of the first search of this
//                                process (the window's first), which reads the atlas's pages of the
//                                program's data
//   bench_atlas --memory         prints "atlas-memory <KiB>": resident memory added by one search of each
//                                query below
#include "atlas/PlaceAtlas.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

struct Query {
    const char* City;
    const char* Region;
    const char* Country;
};

// From a single match with narrowing to the most common names: "Springfield" has dozens of candidates, "San
// José" checks accents, "London" has the most alternate names to compare, and a miss still folds and looks up.
constexpr std::array<Query, 6> Queries{{
    {"Madrid", "Madrid", "Spain"},
    {"Springfield", " ", "United States"},
    {"San José", "", ""},
    {"London", "", "UK"},
    {"Sao Paulo", "", ""},
    {"Xyzzyville", "Nowhere", "Atlantis"},
}};

void PlaceSearch(benchmark::State& state) {
    const PlaceAtlas& atlas = builtInAtlas();
    const Query& query = Queries[std::size_t(state.range(0))];
    state.SetLabel(std::string(query.City) + ", " + query.Region + ", " + query.Country);
    for (auto _ : state) {
        auto found = atlas.search(query.City, query.Region, query.Country);
        benchmark::DoNotOptimize(found.Places.data());
    }
}
BENCHMARK(PlaceSearch)->DenseRange(0, int(Queries.size()) - 1)->Unit(benchmark::kMicrosecond);

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--first-search") == 0) {
        // Processor time, page faults included: on a busy machine the time on the clock mostly measures the
        // other processes.
        const std::clock_t start = std::clock();
        const auto found = builtInAtlas().search("Springfield", "", "United States");
        const std::clock_t end = std::clock();
        if (found.Places.empty())
            return 1;
        std::printf("atlas-first-search %lld\n", static_cast<long long>((end - start) * (1e9 / CLOCKS_PER_SEC)));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--memory") == 0) {
        const long before = residentKiB();
        std::size_t found = 0;
        for (const Query& query : Queries)
            found += builtInAtlas().search(query.City, query.Region, query.Country).Places.size();
        const long after = residentKiB();
        if (before < 0 || after < 0 || found == 0)
            return 1;
        std::printf("atlas-memory %ld\n", after - before);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
