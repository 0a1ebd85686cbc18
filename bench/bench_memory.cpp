// The memory figure: the program's main window in this process (ProgramDriver.h), one reading of each kind
// with each result painted, then the peak resident memory: prints "peak-memory <KiB>". A program of its own,
// without Google Benchmark, so that nothing but the program's own code and libraries is counted.
#include "bench/ProgramDriver.h"

#include <QApplication>

#include <sys/resource.h>
#include <cstdio>

namespace {

// One reading of each kind, each result painted, then the peak resident memory.
int memoryAfterReadings() {
    Running& p = running();

    auto* oracle = p.open<frmSabianOracleMain>(Program::Oracle, ReadingSlot::OracleMain);
    p.expectResult(ReadingSlot::OracleDisplay);
    oracle->findSymbol();
    p.requireResult(ReadingSlot::OracleDisplay, "oracle");

    auto* numerology = p.open<frmSabianNumerologyMain>(Program::Numerology, ReadingSlot::NumerologyMain);
    child<QPlainTextEdit>(numerology, "txtName")->setPlainText(QStringLiteral("MARY SMITH"));
    p.expectResult(ReadingSlot::NumerologyDisplay);
    numerology->findReading();
    p.requireResult(ReadingSlot::NumerologyDisplay, "numerology");

    auto* astrology = p.open<frmSabianSymbolAstrologyMain>(Program::Astrology, ReadingSlot::AstrologyMain);
    enterBirth(astrology);
    p.expectResult(ReadingSlot::AstrologyDisplay);
    click(child<QPushButton>(astrology, "cmdRashi"));
    p.requireResult(ReadingSlot::AstrologyDisplay, "astrology");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-memory %ld\n", usage.ru_maxrss);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    applyProgramLook();
    const int status = memoryAfterReadings();
    theProgram.reset();
    return status;
}
