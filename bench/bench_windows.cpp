// The program's windows in this process (ProgramDriver.h), on the platform doubles except where a figure
// needs the real thing:
//   AstrologyClick   from the click on "Find My Sabian Symbol Astrology Reading" to the result window painted;
//   ReadingWait      processor time used during an oracle reading's three-second wait on the real clock.
// The peak memory after readings is bench_memory's, a program without Google Benchmark.
#include "bench/ProgramDriver.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void AstrologyClick(benchmark::State& state) {
    Running& p = running();
    for (auto _ : state) {
        auto* main = p.open<frmSabianSymbolAstrologyMain>(Program::Astrology, ReadingSlot::AstrologyMain);
        enterBirth(main);
        QCoreApplication::processEvents();
        QPushButton* find = child<QPushButton>(main, "cmdRashi");
        p.expectResult(ReadingSlot::AstrologyDisplay);
        const auto start = std::chrono::steady_clock::now();
        click(find);
        p.requireResult(ReadingSlot::AstrologyDisplay, "astrology");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(AstrologyClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

void ReadingWait(benchmark::State& state) {
    Running& p = running();
    for (auto _ : state) {
        auto* oracle = p.open<frmSabianOracleMain>(Program::Oracle, ReadingSlot::OracleMain);
        p.expectResult(ReadingSlot::OracleDisplay);
        p.clock.real = true;
        oracle->findSymbol();
        p.clock.real = false;
        p.requireResult(ReadingSlot::OracleDisplay, "oracle");
        state.SetIterationTime(p.clock.lastWallSeconds);
        state.counters["cpu_percent"] = 100.0 * p.clock.lastProcessorSeconds / p.clock.lastWallSeconds;
    }
}
BENCHMARK(ReadingWait)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    applyProgramLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 64;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theProgram.reset();
    return 0;
}
