// The program's windows in this process, on the platform doubles (no browser, no message boxes) except where
// a figure needs the real thing:
//   AstrologyClick   from the click on "Find My Sabian Symbol Astrology Reading" to the result window painted;
//   ReadingWait      processor time used during an oracle reading's three-second wait on the real clock;
//   --memory         (not a benchmark) peak resident memory after one reading of each kind, each result
//                    painted; prints "peak-memory <KiB>".
#include "Clock.h"
#include "MdiWorkspace.h"
#include "ProgramLook.h"
#include "ReadingPrograms.h"
#include "ReadingWindow.h"
#include "TestServices.h"
#include "frmMDI.h"
#include "frmSabianNumerologyMain.h"
#include "frmSabianOracleMain.h"
#include "frmSabianSymbolAstrologyMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// The real clock for the waits when `real` is set (each wait's processor and wall time are kept), otherwise
// waits that pass at once.
class MeasuringClock final : public Clock {
public:
    QDate today() const override { return m_system.today(); }
    std::uint64_t seed() const override { return 42; }
    void waitSeconds(int seconds) override {
        if (!real)
            return;
        const double cpuBefore = processorSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        m_system.waitSeconds(seconds);
        lastWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        lastProcessorSeconds = processorSeconds() - cpuBefore;
    }
    bool real = false;
    double lastWallSeconds = 0;
    double lastProcessorSeconds = 0;

private:
    static double processorSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    SystemClock m_system;
};

// Notes whether a widget for which `matches` holds (or one inside it) has been painted.
class PaintWatch final : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    void expect(std::function<bool(QWidget*)> matches) {
        m_matches = std::move(matches);
        painted = false;
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_matches && !painted && watched->isWidgetType()) {
            for (QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
                if (m_matches(w)) {
                    painted = true;
                    break;
                }
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> m_matches;
};

// The program's main window with its three reading programs, shown maximised as at start-up.
struct Running {
    TestServices doubles;
    MeasuringClock clock;
    Services services{doubles.browser, doubles.messages, doubles.settings, clock,
                      doubles.clipboard, doubles.placeSearch, doubles.random, doubles.clockHistory};
    frmMDI window{services};
    PaintWatch paints;

    Running() {
        wireReadingPrograms(window);
        paints.expect([this](QWidget* w) { return w == &window; });
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        waitForPaint();
    }

    ReadingWindow* loaded(ReadingSlot slot) const { return window.workspace().loaded(slot); }

    // Runs the event loop until the expected paint has happened (and with it the rest of that repaint).
    bool waitForPaint() {
        QElapsedTimer limit;
        limit.start();
        while (!paints.painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return paints.painted;
    }

    // Opens a program and lets its question window paint; earlier reading windows are unloaded and deleted.
    template <typename Window>
    Window* open(Program program, ReadingSlot slot) {
        window.openProgram(program);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* question = qobject_cast<Window*>(loaded(slot));
        if (!question)
            qFatal("the question window did not open");
        paints.expect([question](QWidget* w) { return w == question; });
        waitForPaint();
        return question;
    }

    void expectResult(ReadingSlot slot) {
        paints.expect([this, slot](QWidget* w) { return w == loaded(slot); });
    }

    void requireResult(ReadingSlot slot, const char* what) {
        if (!waitForPaint() || !loaded(slot) || !doubles.messages.shown.isEmpty())
            qFatal("%s: no result window painted%s", what,
                   doubles.messages.shown.isEmpty() ? "" : qPrintable(", message: " + doubles.messages.lastText()));
    }
};

// Made on first use, after the application object; gone before it.
std::unique_ptr<Running> theProgram;

Running& running() {
    if (!theProgram)
        theProgram = std::make_unique<Running>();
    return *theProgram;
}

template <typename T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

void enterBirth(QWidget* main) {
    child<QLineEdit>(main, "txtName")->setText(QStringLiteral("ANN LEE"));
    child<QLineEdit>(main, "txtLonD")->setText(QStringLiteral("74"));
    child<QLineEdit>(main, "txtLonM")->setText(QStringLiteral("0"));
    child<QLineEdit>(main, "txtLatD")->setText(QStringLiteral("40"));
    child<QLineEdit>(main, "txtLatM")->setText(QStringLiteral("43"));
    child<QComboBox>(main, "cboMonth")->setCurrentIndex(5);
    child<QComboBox>(main, "cboDate")->setCurrentIndex(6);
    child<QComboBox>(main, "cboYear")->setCurrentIndex(1985 - 1900);
    child<QComboBox>(main, "cboHH")->setCurrentIndex(10);
    child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(27);
    child<QRadioButton>(main, "optLong1")->setChecked(true);
    child<QCheckBox>(main, "chkDST")->setChecked(true);
}

// A left click in the middle of a control, as the mouse delivers it.
void click(QWidget* control) {
    const QPointF local = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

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
    int status = 0;
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) {
        status = memoryAfterReadings();
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 64;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    theProgram.reset();
    return status;
}
