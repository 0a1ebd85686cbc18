#pragma once
// The program's main window with its three reading programs in this process, driven as a user drives it,
// for the benchmarks of bench_windows and the memory figure of bench_memory. The platform doubles stand in
// for the outside world (no browser, no message boxes) except the clock, which can be made real.
#include "app/ReadingPrograms.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "bench/PaintWait.h"
#include "numerology/frmSabianNumerologyMain.h"
#include "oracle/frmSabianOracleMain.h"
#include "platform/Clock.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"
#include "tests/doubles/TestServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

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
    Services services = doubles.withClock(clock);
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
    bool waitForPaint() { return runEventsUntilPainted(paints.painted); }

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
inline std::unique_ptr<Running> theProgram;

inline Running& running() {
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

inline void enterBirth(QWidget* main) {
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
inline void click(QWidget* control) {
    const QPointF local = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}
