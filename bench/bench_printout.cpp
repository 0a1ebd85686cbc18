// An astrology reading written to a PDF file, as Save Reading As and `sabian --output` write it: the document
// built from the reading, laid out on A4 pages with its fonts embedded, and the file replaced whole.
#include "astrology/logic/AstrologyReading.h"
#include "printout/ReadingPages.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
AstrologyRecord sampleRecord() {
    const EnteredValues values{"Ada Quill", "0", "8", "51", "31", 11, 10, 1985};
    const ZoneOffset zone = *Zone_Calculation(DefaultZoneRow);
    const BirthData birth = captureBirthData(values, 13, 0, zone, false, false, false);
    return {birth, "London, England, United Kingdom", std::string(TimeZoneTable[DefaultZoneRow].ListText), zone,
            assembleReading(birth, zone)};
}

void PdfReading(benchmark::State& state) {
    const AstrologyRecord record = sampleRecord();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.pdf"));
    for (auto _ : state) {
        const QString failure = saveReadingPdf(astrologyReadingDocument(record, {2026, 12, 17}), path, QPageSize::A4);
        if (!failure.isEmpty())
            state.SkipWithError(failure.toUtf8().constData());
    }
}
BENCHMARK(PdfReading)->Unit(benchmark::kMillisecond)->Repetitions(10)->MinTime(0.2);
}  // namespace

int main(int argc, char** argv) {
    // The fonts come from the GUI application's font database (on the offscreen platform under the harness).
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
