// Saved births, on the real SQLite store in a temporary folder:
//   PeopleOpen       from asking the store for the saved people to the Open Birth Data dialog painted, with
//                    10,000 people saved: the processor time of the one thread that does it all without
//                    waiting, so that other work on a shared machine does not count;
//   AafImport/1000   an AAF file of 1,000 records read and saved in its one transaction, to the end of the
//                    commit on disk (running time).
#include "astrology/windows/frmOpenBirthData.h"
#include "bench/PaintWait.h"
#include "births/AafImport.h"
#include "births/SqlBirthStore.h"
#include "shell/chrome/ProgramLook.h"
#include "tests/doubles/ScriptedMessageBoxes.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>

#include <chrono>
#include <ctime>
#include <sstream>

namespace {

const char* const Names[] = {"ANNA", "BERT", "CARLA", "DORA", "EMIL", "FRIDA", "GUSTAV", "HANNA", "IGOR", "JULIA"};
const char* const Cities[] = {"Zürich", "Kandel", "São Paulo", "Madrid", "Kraków", "Boston", "Lyon", "Perth"};

SavedBirth someone(int i) {
    SavedBirth b;
    b.Name = std::string(Names[i % 10]) + " " + Names[(i / 10) % 10] + " " + std::to_string(i);
    b.Year = 1900 + i % 151;
    b.Month = 1 + i % 12;
    b.Day = 1 + i % 28;
    b.Hour = i % 24;
    b.Minute = i % 60;
    b.ZoneRow = i % 71;
    b.IsDST = i % 3 == 0;
    b.LonDeg = i % 180;
    b.LonMin = i % 60;
    b.IsEast = i % 2 == 0;
    b.LatDeg = i % 90;
    b.LatMin = (i * 7) % 60;
    b.IsSouth = i % 5 == 0;
    b.City = Cities[i % 8];
    b.Country = "Somewhere";
    return b;
}

// The processor time of this thread: on a machine shared with other work, the running time of code that
// never waits.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Reports the first paint of a widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void PeopleOpen(benchmark::State& state) {
    QTemporaryDir folder;
    SqlBirthStore store(folder.filePath("births.sqlite"));
    int i = 0;
    std::size_t saved = 0;
    store.saveAll(
        [&]() -> std::optional<SavedBirth> {
            if (i == 10000)
                return std::nullopt;
            return someone(i++);
        },
        saved);
    if (saved != 10000)
        state.SkipWithError("the people were not saved");
    ScriptedMessageBoxes messages;
    for (auto _ : state) {
        const double start = threadSeconds();
        std::vector<SavedBirth> births;
        store.list(births);
        frmOpenBirthData dialog(std::move(births), store, messages, {}, nullptr);
        PaintWatch watch;
        dialog.findChild<QTreeView*>("lstPeople")->viewport()->installEventFilter(&watch);
        dialog.show();
        const bool painted = runEventsUntilPainted(watch.painted);
        state.SetIterationTime(threadSeconds() - start);
        if (!painted)
            state.SkipWithError("the dialog was not painted");
        if (dialog.shownBirths().size() != 10000)
            state.SkipWithError("the dialog does not show every person");
    }
}
BENCHMARK(PeopleOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void AafImport(benchmark::State& state) {
    const BuiltInClockHistory history;
    std::vector<SavedBirth> births;
    for (int i = 0; i < state.range(0); ++i)
        births.push_back(someone(i));
    std::ostringstream file;
    exportAaf(file, births, history);
    const std::string text = file.str();
    QTemporaryDir folder;
    SqlBirthStore store(folder.filePath("births.sqlite"));
    std::vector<SavedBirth> none;
    store.list(none);  // the file made and opened before the timing
    for (auto _ : state) {
        std::istringstream in(text);
        const AafImportSummary summary = importAaf(in, store, history, {});
        if (summary.Imported != std::size_t(state.range(0)))
            state.SkipWithError(summary.Problems.count() ? summary.Problems.kept().front().Reason.c_str()
                                                         : summary.Outcome.Message.c_str());
    }
}
BENCHMARK(AafImport)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    applyProgramLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 64;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
