// The timeline's engine: 200 years of New and Full Moons, and a year of every kind of event for one birth (the
// work of `sabian events` and of the timeline window, without their output). Processor time of one thread.
#include "timeline/Timeline.h"

#include <benchmark/benchmark.h>

namespace {

TimelineRequest requestOf(int firstYear, int lastYear) {
    TimelineRequest request;
    request.FromJulianDayUT = julianDayOfUT({firstYear, 1, 1, 0, 0, 0});
    request.ToJulianDayUT = julianDayOfUT({lastYear + 1, 1, 1, 0, 0, 0});
    return request;
}

// 1900-2099: 4,948 New and Full Moons.
void Lunations200Years(benchmark::State& state) {
    TimelineRequest request = requestOf(1900, 2099);
    request.Kinds[std::size_t(EventKind::NewMoon)] = true;
    request.Kinds[std::size_t(EventKind::FullMoon)] = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(timelineEvents(request));
}
BENCHMARK(Lunations200Years)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

// 2026 for a birth of 1990-01-01 12:00 UT at 51.5 N, 0 E: lunations, eclipses, the ingresses of Sun to Pluto and
// the true node, transits to the thirteen points and the progressions of all thirteen (about 6,600 events, 4,800
// of them the Moon's ingresses).
void YearOfEveryKind(benchmark::State& state) {
    TimelineRequest request = requestOf(2026, 2026);
    request.Kinds.fill(true);
    request.Birth = birthPoints(julianDayOfUT({1990, 1, 1, 12, 0, 0}), 51.5, 0.0, NodeKind::True);
    for (auto _ : state)
        benchmark::DoNotOptimize(timelineEvents(request));
}
BENCHMARK(YearOfEveryKind)->Unit(benchmark::kMillisecond)->Repetitions(10)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
