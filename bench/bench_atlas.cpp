// The offline atlas: one search as the birth-data window and `sabian places` make it, for queries that find
// one place, many places, or none, and the first load of the built-in table.
//   bench_atlas [Google Benchmark options]
//   bench_atlas --memory     prints "atlas-memory <KiB> <KiB>": resident memory the atlas added by its first
//                            load, and the heap its records and index hold
#include "atlas/BuiltInPlaceTable.h"
#include "atlas/PlaceAtlas.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

struct Query {
    const char* City;
    const char* Region;
    const char* Country;
};

// From a single match with narrowing to the most common names: "Springfield" has a dozen candidates, "San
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
    const PlaceAtlas& atlas = BuiltInAtlas();
    const Query& query = Queries[std::size_t(state.range(0))];
    state.SetLabel(std::string(query.City) + ", " + query.Region + ", " + query.Country);
    for (auto _ : state) {
        auto found = atlas.Find(query.City, query.Region, query.Country);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(PlaceSearch)->DenseRange(0, int(Queries.size()) - 1)->Unit(benchmark::kMicrosecond);

void PlaceAtlasLoad(benchmark::State& state) {
    for (auto _ : state) {
        const PlaceAtlas atlas(BuiltInPlaceTable());
        benchmark::DoNotOptimize(atlas.PlaceCount());
    }
}
BENCHMARK(PlaceAtlasLoad)->Unit(benchmark::kMillisecond);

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
    if (argc == 2 && std::strcmp(argv[1], "--memory") == 0) {
        const long before = residentKiB();
        const PlaceAtlas& atlas = BuiltInAtlas();
        const long after = residentKiB();
        if (before < 0 || after < 0 || atlas.PlaceCount() == 0)
            return 1;
        std::printf("atlas-memory %ld %zu\n", after - before, atlas.IndexBytes() / 1024);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
