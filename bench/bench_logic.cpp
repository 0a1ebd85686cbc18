// The pure computations: an astrology reading from the entered values to its 21 symbol numbers, for a birth
// in each of four years (with the mean-orbit engine and with the precise one), the full chart's positions of one
// moment, the clock of a birthplace from the built-in time-zone history, and the numerology letter sum on a name
// and on a million characters.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/InputValidation.h"
#include "astrology/logic/PlaceZone.h"
#include "astrology/logic/TimeZoneTable.h"
#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/HouseCusps.h"
#include "ephemeris/precise/LunarNode.h"
#include "ephemeris/precise/OuterPlanets.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "numerology/NumerologySum.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// The whole reading as the birth-data window computes it: validation, zone, captured birth data, the seven
// bodies and their symbol numbers.
std::array<SymbolNumber, 21> fullReading(const EnteredValues& values, int hour, int minute, int zoneRow, bool dst,
                                         PositionEngine engine = PositionEngine::MeanOrbit) {
    std::array<SymbolNumber, 21> numbers{};
    if (Input_Validation(values))
        return numbers;
    const ZoneOffset zone = Zone_Calculation(zoneRow).value_or(ZoneOffset{});
    const BirthData birth = captureBirthData(values, hour, minute, zone, false, false, dst);
    const AstrologyReading reading = assembleReading(birth, zone, engine);
    std::size_t i = 0;
    for (const BodyReading& body : reading.Bodies) {
        numbers[i++] = body.Symbols.Karmic;
        numbers[i++] = body.Symbols.Focus;
        numbers[i++] = body.Symbols.Quest;
    }
    return numbers;
}

void AstrologyReading_Birth(benchmark::State& state) {
    // 7 June at 10:00, zone row 27, daylight saving.
    const EnteredValues values{"ANN LEE", "74", "0", "40", "43", 5, 7, int(state.range(0))};
    if (fullReading(values, 10, 0, 27, true)[0] == 0) {
        state.SkipWithError("the birth was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        const auto numbers = fullReading(values, 10, 0, 27, true);
        benchmark::DoNotOptimize(numbers);
    }
}
BENCHMARK(AstrologyReading_Birth)->Arg(1900)->Arg(1950)->Arg(2000)->Arg(2050)->Unit(benchmark::kMicrosecond);

// The same reading with the precise engine's positions (File > Precise Planet Positions).
void PreciseReading_Birth(benchmark::State& state) {
    const EnteredValues values{"ANN LEE", "74", "0", "40", "43", 5, 7, int(state.range(0))};
    if (fullReading(values, 10, 0, 27, true, PositionEngine::Precise)[0] == 0) {
        state.SkipWithError("the birth was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        const auto numbers = fullReading(values, 10, 0, 27, true, PositionEngine::Precise);
        benchmark::DoNotOptimize(numbers);
    }
}
BENCHMARK(PreciseReading_Birth)->Arg(1900)->Arg(1950)->Arg(2000)->Arg(2050)->Unit(benchmark::kMicrosecond);

// The positions of a full chart for one moment and place: the seven bodies of the precise engine, Uranus,
// Neptune, Pluto, the (true) North Node, and the four angles.
void FullChartReading(benchmark::State& state) {
    const CivilDateTime universal{1985, 6, 7, 14, 0};
    double latitude = 52.52, longitude = 13.40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(latitude);
        const double jd = julianDayOf(universal);
        const PrecisePositions seven = precisePositionsAt(universal);
        const BodyPosition uranus = outerPlanetPosition(OuterBody::Uranus, jd);
        const BodyPosition neptune = outerPlanetPosition(OuterBody::Neptune, jd);
        const BodyPosition pluto = outerPlanetPosition(OuterBody::Pluto, jd);
        const BodyPosition node = lunarNodePosition(NodeKind::True, jd);
        const ChartAngles angles = chartAngles(jd, latitude, longitude);
        benchmark::DoNotOptimize(seven);
        benchmark::DoNotOptimize(uranus);
        benchmark::DoNotOptimize(neptune);
        benchmark::DoNotOptimize(pluto);
        benchmark::DoNotOptimize(node);
        benchmark::DoNotOptimize(angles);
    }
}
BENCHMARK(FullChartReading)->Unit(benchmark::kMicrosecond);

// The twelve cusps of one house system (the argument: HouseSystem's order, Placidus first) from the sidereal
// time, latitude and obliquity, at a moment and place of mid latitude (Berlin, 1985).
void HouseCuspsOfSystem(benchmark::State& state) {
    const ChartSky sky = chartSky(julianDayOf({1985, 6, 7, 14, 0}), 13.40);
    const auto system = HouseSystem(state.range(0));
    double latitude = 52.52;
    for (auto _ : state) {
        benchmark::DoNotOptimize(latitude);
        const HouseCusps cusps = houseCusps(system, sky.Armc, latitude, sky.TrueObliquity);
        benchmark::DoNotOptimize(cusps);
    }
}
BENCHMARK(HouseCuspsOfSystem)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// A birthplace's clock as a pick or a reading asks for it: the zone found by name among some six hundred, its
// changes around the local time, and the local time placed among them. Amsterdam 1935 (local mean time era,
// a zone of many changes), New York 2050 (past the written-out changes, rules carried on), Kolkata 2000 (few).
void BirthplaceClockLookup(benchmark::State& state) {
    struct Case {
        const char* zone;
        double longitude;
        LocalDateTime local;
    };
    static const Case cases[] = {{"Europe/Amsterdam", 4.8897, {1935, 6, 1, 12, 0}},
                                 {"America/New_York", -74.006, {2050, 7, 1, 12, 0}},
                                 {"Asia/Kolkata", 88.3697, {2000, 1, 1, 12, 0}}};
    const Case& c = cases[state.range(0)];
    const BuiltInClockHistory history;
    for (auto _ : state) {
        const std::optional<BirthplaceClock> clock = birthplaceClock(history, c.zone, c.longitude, c.local);
        benchmark::DoNotOptimize(clock);
    }
}
BENCHMARK(BirthplaceClockLookup)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void LetterSum(benchmark::State& state) {
    const std::string words = "MARY SMITH will I find my way ";
    std::string text;
    while (text.size() < std::size_t(state.range(0)))
        text += words;
    text.resize(std::size_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        const SymbolNumber n = NumerologySymbol(text);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(LetterSum)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
