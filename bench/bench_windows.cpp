// The program's windows in this process (ProgramDriver.h), on the platform doubles except where a figure
// needs the real thing:
//   AstrologyClick   from the click on "Find My Sabian Symbol Astrology Reading" to the result window painted;
//   TimelineWindow   from File > Sky Calendar... to its list filled with a year of events and painted;
//   ReadingWait      processor time used during an oracle reading's three-second wait on the real clock.
// The peak memory after readings is bench_memory's, a program without Google Benchmark.
#include "astrology/windows/frmTimeline.h"
#include "bench/ProgramDriver.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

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

void TimelineWindow(benchmark::State& state) {
    Running& p = running();
    for (auto _ : state) {
        auto* main = p.open<frmSabianSymbolAstrologyMain>(Program::Astrology, ReadingSlot::AstrologyMain);
        QAction* skyCalendar = nullptr;
        for (QMenu* menu : main->menus())
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("mnuSkyCalendar"))
                    skyCalendar = action;
        if (!skyCalendar)
            qFatal("no Sky Calendar menu item");
        const auto start = std::chrono::steady_clock::now();
        skyCalendar->trigger();
        auto* timeline = qobject_cast<frmTimeline*>(p.loaded(ReadingSlot::Timeline));
        if (!timeline)
            qFatal("the timeline window did not open");
        while (timeline->isFilling())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The list filled has been set; its repaint follows.
        p.paints.expect([timeline](QWidget* w) { return w == timeline; });
        if (!p.waitForPaint() || timeline->shownEvents().size() < 1000)
            qFatal("the timeline window did not paint a year of events");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        timeline->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(TimelineWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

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
