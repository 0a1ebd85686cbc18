// The GUI stress run: the whole program, wired as the program wires it, with the platform doubles (waits
// that pass at once while the user acts, scripted message boxes of which some are shown for real, a
// recording browser), driven by thousands of random user actions. After every action the invariants of
// ProgramInvariants must hold. The seed and the number of actions come from QUILLON_STRESS_SEED and
// QUILLON_STRESS_ACTIONS (a random seed, printed, and 2,000 actions without them); a failure or a crash prints the seed
// and the list of actions up to it.
//
// The exit path is part of the run: when the user closes the main window the farewell window follows, and
// when the program ends the run starts the program again, as a user would, with the same machine (settings
// store, clock, clipboard).
#include "tests/doubles/FakeInstanceLock.h"
#include "tests/stress/ActionLog.h"
#include "tests/stress/ProgramInvariants.h"
#include "tests/stress/SimulatedUser.h"
#include "tests/stress/StressRandom.h"

#include "app/ReadingPrograms.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"
#include "shell/session/ProgramSession.h"
#include "shell/session/SettingText.h"
#include "shell/session/UpdateReminder.h"
#include "tests/doubles/TestServices.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace {
// A long run outlasts the test framework's five minutes per test function; a hang is caught by the run's own
// guard instead (HangGuard), which reports it with the seed and the actions.
const bool noFunctionTimeout = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    return true;
}();

constexpr int DefaultActions = 2000;
constexpr int DefaultHangSeconds = 120;

std::optional<std::uint64_t> seedFromEnvironment(QString& problem) {
    const QByteArray text = qgetenv("QUILLON_STRESS_SEED").trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    if (!ok)
        problem = QStringLiteral("QUILLON_STRESS_SEED is not a whole number: ") + QString::fromLocal8Bit(text);
    return seed;
}

int numberFromEnvironment(const char* name, int fallback, QString& problem) {
    const QByteArray text = qgetenv(name).trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        problem = QStringLiteral("%1 is not a positive whole number: %2")
                      .arg(QLatin1String(name), QString::fromLocal8Bit(text));
    return value;
}

// Qt's warnings during the run, each logged under the action that caused it and counted for the summary.
struct WarningCounter {
    static inline ActionLog* log = nullptr;
    static inline std::map<QString, int> counts;
    static inline QtMessageHandler previous = nullptr;

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && log) {
            // The offscreen platform's own limits and the font fallback are counted but not logged.
            if (!message.startsWith(QLatin1String("This plugin does not support"))
                && !message.contains(QLatin1String("OpenType support missing")))
                log->detail(QStringLiteral("  Qt says: ") + message);
            ++counts[message];
            return;
        }
        if (previous)
            previous(type, context, message);
    }
};

// Ends the process with the action list when no action completes for a long time: a hang is a fault too,
// and it should be reported with the way to reproduce it rather than only as a test timeout.
class HangGuard {
public:
    HangGuard(const ActionLog& log, int seconds) : m_log(log), m_seconds(seconds) {
        m_thread = std::thread([this] { watch(); });
    }
    ~HangGuard() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void progress() { ++m_progress; }

private:
    void watch() {
        int last = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            const int now = m_progress.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(m_seconds)) {
                m_log.print(QStringLiteral("no action has completed for %1 s: the program hangs").arg(m_seconds));
                std::_Exit(3);
            }
        }
    }

    const ActionLog& m_log;
    const int m_seconds;
    std::atomic<int> m_progress{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

// The program's message boxes. Most are answered at once, as the scripted boxes answer (a Yes/No question
// either way); one in four is shown for real, as a modal box that the user answers, so that the program's
// code also runs with a message box's own event loop under it. Every box is recorded in the script.
class StressMessageBoxes final : public MessageBoxes {
public:
    StressMessageBoxes(ScriptedMessageBoxes& record, StressRandom& random, ActionLog& log)
        : m_record(record), m_random(random), m_log(log) {}

    MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons) override {
        m_record.show(parent, text, icon, buttons);
        const bool real = m_random.chance(0.25);
        QString line = text.left(60);
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        m_log.detail(QStringLiteral("  message box%1: %2").arg(real ? QStringLiteral(", shown") : QString(), line));
        if (real)
            return QtMessageBoxes().show(parent, text, icon, buttons);
        if (buttons == MessageButtons::YesNo)
            return m_random.chance(0.5) ? MessageAnswer::Yes : MessageAnswer::No;
        if (buttons == MessageButtons::ReplaceKeepBoth)
            return m_random.chance(1.0 / 3) ? MessageAnswer::Replace
                   : m_random.chance(0.5)   ? MessageAnswer::KeepBoth
                                            : MessageAnswer::Cancel;
        return MessageAnswer::Ok;
    }

private:
    ScriptedMessageBoxes& m_record;
    StressRandom& m_random;
    ActionLog& m_log;
};

// One run of the program as main() makes it: the session with its instance lock, and the main window with
// the reading programs, shown maximised.
struct ProgramRun {
    FakeInstanceLock lock;
    std::unique_ptr<ProgramSession> session;
    std::unique_ptr<frmMDI> mainWindow;
    bool ended = false;
};

class StressRun {
public:
    StressRun(std::uint64_t seed, int actions, int hangSeconds)
        : m_actions(actions),
          m_random(seed),
          m_log(seed, actions),
          m_user(m_random, m_log),
          m_hangGuard(m_log, hangSeconds) {
        m_log.setEcho(qEnvironmentVariableIsSet("QUILLON_STRESS_VERBOSE"));
    }

    // Runs every action; returns the failure, or an empty text.
    QString run();
    QString summary() const;

private:
    void startProgram();
    void endProgram();
    // What the event loop would do between two user actions: queued calls, then the deletions.
    void settle();
    QWidget* currentWindow() const;
    ProgramInvariants::Program state() const;
    // The invariants and the faults seen since the last check; false (with the report printed) on failure.
    bool check(const QString& when);
    void duringWait();
    void count();

    const int m_actions;
    StressRandom m_random;
    ActionLog m_log;
    SimulatedUser m_user;
    HangGuard m_hangGuard;
    ProgramInvariants m_invariants;
    TestServices m_t;
    StressMessageBoxes m_messages{m_t.messages, m_random, m_log};
    Services m_services = m_t.withMessages(m_messages);
    std::unique_ptr<ProgramRun> m_run;
    QStringList m_faults;
    QString m_failure;
    QList<QEventLoop*> m_waitLoops;
    bool m_inWait = false;

    // What the run went through, for the summary.
    int m_programRuns = 0;
    int m_waitsWithActions = 0;
    int m_actionsDuringWaits = 0;
    std::map<QString, int> m_resultsShown;
    QStringList m_shownBefore;
};

QWidget* StressRun::currentWindow() const {
    frmMDI* main = m_run ? m_run->mainWindow.get() : nullptr;
    if (main && main->isVisible())
        return main;
    if (m_run && m_run->session && m_run->session->farewell() && m_run->session->farewell()->isVisible())
        return m_run->session->farewell();
    return main;
}

ProgramInvariants::Program StressRun::state() const {
    ProgramInvariants::Program program;
    // Between the end of one run and the start of the next, the program is not running.
    program.ended = !m_run;
    if (m_run) {
        program.mainWindow = m_run->mainWindow.get();
        program.farewell = m_run->session ? m_run->session->farewell() : nullptr;
        program.ended = m_run->ended;
    }
    return program;
}

void StressRun::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void StressRun::startProgram() {
    ++m_programRuns;
    m_run = std::make_unique<ProgramRun>();
    // Days pass between two runs, so the update reminder asks now and then.
    m_t.clock.setToday(m_t.clock.today().addDays(m_random.between(0, 40)));
    ProgramRun* run = m_run.get();
    run->session = std::make_unique<ProgramSession>(run->lock, m_services, [this, run] {
        run->ended = true;
        // QApplication::quit ends every running event loop, the reading's wait among them.
        for (QEventLoop* loop : m_waitLoops)
            loop->quit();
    });
    const bool started = run->session->start([this, run] {
        run->mainWindow = std::make_unique<frmMDI>(m_services);
        wireReadingPrograms(*run->mainWindow);
        ProgramSession* session = run->session.get();
        run->mainWindow->setExitHandler([session] { session->mainWindowClosed(); });
        frmMDI& main = *run->mainWindow;
        if (const QScreen* screen = main.screen())
            main.setGeometry(screen->availableGeometry());
        main.showMaximized();
        main.activateWindow();
    });
    if (!started)
        m_faults << QStringLiteral("the program did not start");
    settle();
}

void StressRun::endProgram() {
    // As main() ends: the main window goes, then the session; what is left to delete is deleted.
    m_run->mainWindow.reset();
    m_run->session.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget* window : QApplication::topLevelWidgets())
        left << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                : window->objectName());
    if (!left.isEmpty())
        m_faults << QStringLiteral("windows are left after the program ended: ") + left.join(QStringLiteral(", "));
    m_run.reset();
}

bool StressRun::check(const QString& when) {
    QStringList failures = m_faults;
    m_faults.clear();
    for (const QString& failure : m_invariants.check(state()))
        failures << when + failure;
    // Every address the program opens is a well-formed web address, whatever the user typed.
    for (const QUrl& address : std::as_const(m_t.browser.opened))
        if (!address.isValid()
            || (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))
            || address.host().isEmpty())
            failures << when + QStringLiteral("the browser was asked to open a malformed address: ")
                            + address.toString().left(200);
    m_t.browser.opened.clear();
    if (failures.isEmpty())
        return true;
    m_failure = failures.join(QStringLiteral("\n"));
    m_log.print(QStringLiteral("an invariant failed:\n") + m_failure);
    return false;
}

void StressRun::count() {
    QStringList shown;
    if (frmMDI* main = m_run ? m_run->mainWindow.get() : nullptr)
        for (ReadingWindow* window : main->findChildren<ReadingWindow*>())
            if (!window->isUnloaded() && window->isShownWindow()
                && window->objectName().contains(QLatin1String("Display")))
                shown << window->objectName();
    for (const QString& name : shown)
        if (!m_shownBefore.contains(name))
            ++m_resultsShown[name];
    m_shownBefore = shown;
}

void StressRun::duringWait() {
    // The wait of a reading runs the event loop: the user may act meanwhile. Not inside a wait that is
    // already nested, and not every time.
    if (m_inWait || !m_random.chance(0.4))
        return;
    m_inWait = true;
    ++m_waitsWithActions;
    int left = m_random.between(1, 3);
    m_log.detail(QStringLiteral("  the reading waits; the user acts %1 times meanwhile").arg(left));
    QEventLoop loop;
    m_waitLoops.append(&loop);
    std::function<void()> next = [&] {
        if (left-- <= 0 || !m_run || m_run->ended || !m_failure.isEmpty()) {
            loop.quit();
            return;
        }
        if (QWidget* window = currentWindow()) {
            ++m_actionsDuringWaits;
            m_user.act(window);
            QCoreApplication::processEvents();
            const QStringList failures = m_invariants.check(state());
            for (const QString& failure : failures)
                m_faults << QStringLiteral("while the reading waits: ") + failure;
        }
        QTimer::singleShot(0, &loop, next);
    };
    QTimer::singleShot(0, &loop, next);
    m_user.beginWait();
    loop.exec();
    m_user.endWait();
    m_waitLoops.removeAll(&loop);
    m_inWait = false;
}

QString StressRun::run() {
    WarningCounter::log = &m_log;
    WarningCounter::counts.clear();
    WarningCounter::previous = qInstallMessageHandler(&WarningCounter::handle);

    // The About box is modal, and a scroll bar's context menu runs a loop of its own: whenever one of them
    // blocks the program, the user deals with it.
    QTimer blockingWatch;
    blockingWatch.setInterval(0);
    QObject::connect(&blockingWatch, &QTimer::timeout, [this] { m_user.serviceBlockingWindows(); });
    blockingWatch.start();
    m_user.failure = [this](const QString& fault) { m_faults << fault; };
    m_user.clipboardWritten = [this](const QString& text) { m_invariants.userSetClipboard(text); };
    m_t.clock.duringWait([this] { duringWait(); });
    // The first run finds the reminder's record that the installer leaves: empty, so it writes today's date.
    m_t.settings.setValue(SettingsSection, ObscureSettingText(ReminderKey), ObscureSettingText(QString()));

    startProgram();
    bool ok = check(QStringLiteral("at the start: "));
    for (int i = 0; ok && i < m_actions; ++i) {
        m_user.act(currentWindow());
        settle();
        if (QApplication::activeModalWidget()) {
            m_user.serviceBlockingWindows();
            settle();
        }
        count();
        ok = check(QString());
        if (ok && m_run->ended) {
            endProgram();
            ok = check(QStringLiteral("after the end of the program: "));
            if (ok && i + 1 < m_actions) {
                m_log.detail(QStringLiteral("  the program has ended; it is started again"));
                startProgram();
                ok = check(QStringLiteral("at the start: "));
            }
        }
        m_hangGuard.progress();
    }
    if (ok && m_run) {
        // The end of the run ends the program as the session ends it: every window closes.
        if (!m_run->ended)
            m_run->session->endApplication();
        settle();
        endProgram();
        ok = check(QStringLiteral("after the end of the run: "));
    }
    blockingWatch.stop();
    m_t.clock.duringWait({});
    qInstallMessageHandler(WarningCounter::previous);
    WarningCounter::log = nullptr;
    return m_failure;
}

QString StressRun::summary() const {
    QStringList lines;
    lines << QStringLiteral(
                 "%1 actions (%2 more while readings waited, in %3 waits), %4 runs of the program, "
                 "%5 modal boxes, %6 message boxes")
                 .arg(m_log.actionCount())
                 .arg(m_actionsDuringWaits)
                 .arg(m_waitsWithActions)
                 .arg(m_programRuns)
                 .arg(m_user.modalBoxes())
                 .arg(m_t.messages.shown.size());
    QStringList results;
    for (const auto& [name, times] : m_resultsShown)
        results << QStringLiteral("%1 %2").arg(name).arg(times);
    lines << QStringLiteral("result windows shown: ")
                 + (results.isEmpty() ? QStringLiteral("none") : results.join(QStringLiteral(", ")));
    for (const auto& [message, times] : WarningCounter::counts)
        lines << QStringLiteral("Qt warning, %1 times: %2").arg(times).arg(message);
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

class TestGuiStress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void randomUserActions() {
        QString problem;
        const std::optional<std::uint64_t> given = seedFromEnvironment(problem);
        const int actions = numberFromEnvironment("QUILLON_STRESS_ACTIONS", DefaultActions, problem);
        const int hangSeconds = numberFromEnvironment("QUILLON_STRESS_HANG_SECONDS", DefaultHangSeconds, problem);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        const std::uint64_t seed = given ? *given : std::random_device{}() * 4294967296ull + std::random_device{}();
        std::fprintf(stderr, "GUI stress run: seed %llu, %d actions\n", static_cast<unsigned long long>(seed), actions);

        StressRun run(seed, actions, hangSeconds);
        const QString failure = run.run();
        std::fprintf(stderr, "%s\n", qPrintable(run.summary()));
        if (!failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: ").arg(seed) + failure));
    }
};

QTEST_MAIN(TestGuiStress)
#include "test_gui_stress.moc"
