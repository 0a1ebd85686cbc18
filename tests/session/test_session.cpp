// Startup, the update reminder, the single-instance lock, the farewell window and the end of the program,
// with the platform doubles on the offscreen platform.
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/chrome/WebLinks.h"
#include "shell/session/ProgramSession.h"
#include "shell/session/SettingText.h"
#include "shell/session/ShortDate.h"
#include "shell/session/UpdateReminder.h"
#include "shell/session/frmFarewell.h"
#include "tests/doubles/FakeInstanceLock.h"
#include "tests/doubles/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <stdexcept>

namespace {
// Passed by name to the code under test, so the text form of a date does not depend on the
// machine's own locale. In this locale the short form puts the month first, as in 11/01/26.
const QLocale US(QLocale::English, QLocale::UnitedStates);

// Built the same way as the record under test: the section name stays readable, only the part
// after the slash is obscured. A test that looked for the plain key would find nothing.
QString recordKey() {
    return SettingsSection + QLatin1Char('/') + ObscureSettingText(ReminderKey);
}

// Puts the record straight into the map behind the settings double. That does not raise
// `settings.writes`, so a test can prepare a record and still expect a count of 0 if the program
// leaves it alone.
void storeDate(TestServices& t, QDate date, const QLocale& locale) {
    t.settings.values.insert(recordKey(), ObscureSettingText(ShortDateText(date, locale)));
}

// The date the record holds, read as the program reads it.
std::optional<QDate> storedDate(TestServices& t, const QLocale& locale) {
    // Undoes the steps of `storeDate` in reverse, with the same locale. A record that cannot be
    // read as a date gives no value, which is why callers compare with an optional.
    return ReadShortDate(RevealSettingText(t.settings.values.value(recordKey())), locale, t.clock.today());
}

// Hidden windows are left out, since a closed window may live on until it is deleted. The order is
// whatever Qt keeps, so the result is compared only with an empty list or a list of one window.
QList<QWidget*> visibleTopLevels() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.append(window);
    return shown;
}

// A clock whose every answer fails, for the steps of startup that must not stop it.
class BrokenClock final : public Clock {
public:
    // The reminder needs the day and the generator needs the seed. Both throw, so one startup
    // meets a failure in each step.
    QDate today() const override { throw std::runtime_error("clock"); }
    std::uint64_t seed() const override { throw std::runtime_error("clock"); }
    void waitSeconds(int) override {}
};

// A window whose closing ends the program, as the farewell window's close box does.
class EndingWindow final : public QWidget {
public:
    // `end` is run from inside the close event, while the window still counts as visible. This
    // lets a test call `EndApplication` again in the middle of its own run.
    explicit EndingWindow(std::function<void()> end) : m_end(std::move(end)) {}

protected:
    // The event is not ignored, so it stays accepted and the window is hidden once `m_end` has
    // returned.
    void closeEvent(QCloseEvent*) override { m_end(); }

private:
    std::function<void()> m_end;
};
}  // namespace

// Each test builds its own `TestServices`, runs one piece of the program against it, and then
// reads what the doubles recorded: boxes in `messages.shown`, records in `settings.values`, the
// count in `settings.writes` and addresses in `browser.opened`. The quit callback given to a
// session only counts, so the test process lives on. Windows and the quit-on-last-window flag
// belong to the whole application: `cleanup` deletes the windows, and a test whose session gets
// the lock sets the flag back to true as its last step.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }
    // Qt Test runs this after each test function and after each data row, also when a check has
    // failed. Without it a window left open would turn up in the next test's `visibleTopLevels`.
    void cleanup() {
        // Windows a test left behind; deleting one may delete others, so each is guarded.
        QList<QPointer<QWidget>> windows;
        // The windows are gathered before the first is deleted. A guarded pointer turns null when
        // its window goes along with another, and deleting null does nothing.
        for (QWidget* window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    // ---- update reminder ----

    void firstRunWritesTodayAndShowsNothing() {
        TestServices t;
        UpdateReminder(t.services, US);
        QVERIFY(t.messages.shown.isEmpty());
        // The store starts without a record, and exactly one write is expected: today's date, from
        // which later starts count.
        QCOMPARE(t.settings.writes, 1);
        QCOMPARE(storedDate(t, US), std::optional<QDate>(t.clock.today()));
        // Key and value are kept obscured, the section plain.
        QVERIFY(!t.settings.values.contains(QStringLiteral("Settings/Duration")));
        QVERIFY(t.settings.values.value(recordKey()) != ShortDateText(t.clock.today(), US));
    }

    // The rows sit on both sides of the limit: 14 days either way stays quiet, 15 days back or 20
    // days ahead reminds. A date far in the future counts too, as a clock that was once set wrong
    // would otherwise silence the reminder for a long time.
    void reminderByAgeOfRecord_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("age");  // days from the stored date to today
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("reminds");
        // German and British dates put the day before the month, the US form the month before the
        // day. The rows thus show that writing and reading agree on the order in each locale.
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        for (const auto& [tag, locale] :
             {std::pair{"en_US", US}, std::pair{"de_DE", german}, std::pair{"en_GB", british}}) {
            // The answer is Yes although no box is expected, so a box shown by mistake would open
            // the browser as well and be caught twice.
            QTest::addRow("%s 14 days ago", tag) << locale << 14 << true << false;
            QTest::addRow("%s 14 days ahead", tag) << locale << -14 << true << false;
            QTest::addRow("%s 15 days ago, Yes", tag) << locale << 15 << true << true;
            QTest::addRow("%s 15 days ago, No", tag) << locale << 15 << false << true;
        }
        QTest::newRow("20 days in the future, Yes") << US << -20 << true << true;
        QTest::newRow("20 days in the future, No") << US << -20 << false << true;
        QTest::newRow("a year ago") << US << 365 << false << true;
    }
    void reminderByAgeOfRecord() {
        QFETCH(QLocale, locale);
        QFETCH(int, age);
        QFETCH(bool, answerYes);
        QFETCH(bool, reminds);
        TestServices t;
        // A negative age lies ahead: for age -20, `addDays(20)` stores a date 20 days after today.
        // For age 15 it stores the day 15 days back.
        const QDate stored = t.clock.today().addDays(-age);
        storeDate(t, stored, locale);
        // The answer must be set before the call, because the message double replies at once while
        // `UpdateReminder` is still running.
        t.messages.setNextAnswer(answerYes ? MessageAnswer::Yes : MessageAnswer::No);

        UpdateReminder(t.services, locale);

        // Without a reminder the record must keep its old date. If each start renewed it, a
        // program started daily would never reach 15 days.
        if (!reminds) {
            QVERIFY(t.messages.shown.isEmpty());
            QCOMPARE(t.settings.writes, 0);
            QCOMPARE(storedDate(t, locale), std::optional<QDate>(stored));
            QVERIFY(t.browser.opened.isEmpty());
            return;
        }
        QCOMPARE(t.messages.shown.size(), 1);
        // The text is compared to the letter, including the single carriage return between its two
        // sentences.
        QCOMPARE(t.messages.shown[0].text, QStringLiteral("There maybe an update to this software available\r"
                                                          "Do you want to check for an update?"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(t.messages.shown[0].buttons, MessageButtons::YesNo);
        // The date is renewed after Yes and after No alike, so a user who declines is not asked
        // again at the next start. Only Yes opens the update page.
        QCOMPARE(storedDate(t, locale), std::optional<QDate>(t.clock.today()));
        QCOMPARE(t.browser.opened, answerYes ? QList<QUrl>{webAddress(WebLink::UpdatePage)} : QList<QUrl>{});
    }

    // The next start after a reminder counts from the day of the reminder.
    void reminderCountsFromItsOwnDay() {
        TestServices t;
        // A record 30 days old brings the first box and is replaced by today's date, call it day
        // 0. The next two starts fall on day 14, which is quiet, and on day 15, which reminds.
        storeDate(t, t.clock.today().addDays(-30), US);
        UpdateReminder(t.services, US);
        QCOMPARE(t.messages.shown.size(), 1);
        t.clock.setToday(t.clock.today().addDays(14));
        UpdateReminder(t.services, US);
        QCOMPARE(t.messages.shown.size(), 1);
        // Adds one day to the day already set above, so this start is 15 days after the first
        // reminder and not 1.
        t.clock.setToday(t.clock.today().addDays(1));
        UpdateReminder(t.services, US);
        QCOMPARE(t.messages.shown.size(), 2);
    }

    // The first two rows can be revealed but are not US short dates. The third is a proper US date
    // that was never obscured, so revealing it does not give the date back.
    void unreadableRecordEndsSilently_data() {
        QTest::addColumn<QString>("record");  // as kept in the store
        QTest::newRow("not a date") << ObscureSettingText(QStringLiteral("soon"));
        QTest::newRow("another format") << ObscureSettingText(QStringLiteral("2026-11-01"));
        QTest::newRow("stored without obscuring") << QStringLiteral("11/01/26");
    }
    void unreadableRecordEndsSilently() {
        QFETCH(QString, record);
        TestServices t;
        t.settings.values.insert(recordKey(), record);
        UpdateReminder(t.services, US);
        QVERIFY(t.messages.shown.isEmpty());
        // The record is neither repaired nor replaced: the store must hold the same text as
        // before, and no write may be tried.
        QCOMPARE(t.settings.writes, 0);
        QCOMPARE(t.settings.values.value(recordKey()), record);
    }

    void failingStoreEndsSilently() {
        TestServices t;
        // Nothing here catches an exception, so the call has to deal with the failing store by
        // itself and return normally.
        t.settings.failing = true;
        UpdateReminder(t.services, US);
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(t.browser.opened.isEmpty());
    }

    // ---- startup ----

    void secondStartIsRefused() {
        TestServices t;
        FakeInstanceLock lock;
        // Makes the fake lock answer as if another instance had it, without a second process.
        lock.heldElsewhere = true;
        int quits = 0;
        bool mainShown = false;
        ProgramSession session(lock, t.services, [&] { ++quits; });

        // The settings are empty here, and a first run of the reminder would write today's date.
        // The write count of 0 below therefore shows that the refusal comes before the reminder
        // step.
        QVERIFY(!session.start([&] { mainShown = true; }));

        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(t.messages.shown[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(t.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(!mainShown);
        QCOMPARE(t.settings.writes, 0);  // no reminder either
        // `start` itself asks for the end when it refuses, so its caller need not quit a second
        // time.
        QCOMPARE(quits, 1);
        QVERIFY(visibleTopLevels().isEmpty());
    }

    void startupRunsItsStepsInOrder() {
        TestServices t;
        FakeInstanceLock lock;
        // Seed and record are chosen so that each step leaves a trace: 777 can be recognised in
        // the generator's next number, and a date 15 days old makes the reminder show a box.
        t.clock.setSeed(777);
        storeDate(t, t.clock.today().addDays(-15), US);
        // `start` takes no locale, so the default one has to match the locale the record was
        // written in. Otherwise the date could be read wrongly or not at all, and the box would
        // not appear.
        QLocale::setDefault(US);
        // Stays at -1 if the main window step never runs, which differs from 0, the value for a
        // main window shown before the reminder.
        qsizetype boxesBeforeMain = -1;
        ProgramSession session(lock, t.services, [] {});

        QVERIFY(session.start([&] { boxesBeforeMain = t.messages.shown.size(); }));
        QLocale::setDefault(QLocale::c());

        QVERIFY(lock.held);
        QCOMPARE(boxesBeforeMain, 1);  // the reminder came before the main window
        // A second generator with the same seed gives the number to expect. The two agree only if
        // startup seeded the shared generator from the clock and nothing has drawn from it since.
        UniformRandom expected(777);
        QCOMPARE(t.random.next(), expected.next());
        // With Qt's default of true, closing the main window could end the program before the
        // farewell window is up. Startup must switch it off, and the test switches it on again for
        // those that follow.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void failingStepsDoNotStopStartup() {
        TestServices t;
        BrokenClock clock;
        // The same doubles as in `t`, with only the clock exchanged for the failing one. Both must
        // outlive the session that uses them.
        Services services = t.withClock(clock);
        FakeInstanceLock lock;
        bool mainShown = false;
        ProgramSession session(lock, services, [] {});
        QVERIFY(session.start([&] { mainShown = true; }));
        QVERIFY(mainShown);

        QApplication::setQuitOnLastWindowClosed(true);
    }

    // A program without its main window would run unseen and hold the lock for ever: it ends instead.
    void failedMainWindowEndsTheProgram() {
        TestServices t;
        FakeInstanceLock lock;
        int quits = 0;
        ProgramSession session(lock, t.services, [&] { ++quits; });
        // The exception must not leave `start`: it is turned into a false result and one call of
        // the quit callback.
        QVERIFY(!session.start([] { throw std::runtime_error("window"); }));
        QCOMPARE(quits, 1);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // Two starts with the real lock file: the second is refused while the first runs, and a later start
    // after the first has ended is allowed.
    void realLockRefusesSecondInstanceUntilReleased() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("QuillonFreeSabianSymbols.lock"));
        TestServices t;
        // Held by pointer so that the test can end this lock in the middle, as the end of the
        // first instance would.
        auto first = std::make_unique<LockFileInstanceLock>(path);
        ProgramSession running(*first, t.services, [] {});
        QVERIFY(running.start([] {}));

        // A second lock object on the same path plays the second instance. Both live in one
        // process, so this shows that a lock naming the running process itself is refused too.
        LockFileInstanceLock secondLock(path);
        int quits = 0;
        ProgramSession second(secondLock, t.services, [&] { ++quits; });
        QVERIFY(!second.start([] {}));
        QCOMPARE(t.messages.lastText(), QStringLiteral("Application is already running"));
        QCOMPARE(quits, 1);

        first.reset();  // the first instance ends
        // Tried without a session, since only the lock is in question here: with the first owner
        // gone, the same path must be free again.
        LockFileInstanceLock third(path);
        QCOMPARE(third.tryAcquire(), LockOutcome::Acquired);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // A lock file left by a process that no longer runs (crashed or killed) does not block the next start.
    void staleLockOfDeadProcessIsTakenOver() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("stale.lock"));

        // A real lock file, then the same file as a process that has since ended would have left it.
        QByteArray contents;
        {
            // The file is read while the lock is held, because the lock lives only to the end of
            // this block.
            LockFileInstanceLock live(path);
            QCOMPARE(live.tryAcquire(), LockOutcome::Acquired);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            contents = file.readAll();
        }
        QProcess gone;
        gone.start(QStringLiteral("/bin/true"), {});
        QVERIFY(gone.waitForStarted());
        // The number must be taken before the process is waited for, as `QProcess` reports 0 once
        // it has ended.
        const qint64 deadPid = gone.processId();
        // Waiting also collects the ended process, so its number no longer belongs to a running or
        // half-ended one.
        QVERIFY(gone.waitForFinished());
        // Only the first line, the process number, is exchanged. If the file holds "1234\nname\n"
        // and the dead process was 987, the first line break is at index 4, `mid(4)` keeps
        // "\nname\n", and the result is "987\nname\n".
        contents = QByteArray::number(deadPid) + contents.mid(contents.indexOf('\n'));
        {
            // Opening for writing empties the old file, and the end of the block closes it, so the
            // lock below sees the complete new contents.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        LockFileInstanceLock next(path);
        QCOMPARE(next.tryAcquire(), LockOutcome::Acquired);
        // And it is now really held.
        LockFileInstanceLock another(path);
        QCOMPARE(another.tryAcquire(), LockOutcome::HeldElsewhere);
    }

    // Only a lock of a running instance of this program counts. Files that name no such process, whatever
    // state they were left in, are taken over; a live instance's lock is refused whatever host name it gives.
    void lockFileLeftBehind_data() {
        // "PID" and "APP" stand for this process and its program, "DEAD" for a process that has ended, "OTHER"
        // for a running process of another program.
        QTest::addColumn<QByteArray>("contents");
        // The expected result of `start`. It is false only where the first line is a live process
        // and the second line is that process's own program; the host on the third line makes no
        // difference.
        QTest::addColumn<bool>("takenOver");
        const QByteArray here = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("random bytes") << QByteArray("\x8f\x03\xff garbage\n\x01\x02\n") << true;
        // No line break, program or host follows the number, as in a file whose writing was cut
        // short.
        QTest::newRow("a number alone") << QByteArray("12") << true;
        QTest::newRow("dead process, another host") << QByteArray("DEAD\nAPP\nelsewhere.example\n") << true;
        // The process lives, but it is `sleep` and not the program named on the second line. This
        // is the case of a process number that the system has handed out again.
        QTest::newRow("another program's live process, another host")
            << QByteArray("OTHER\nQuillonFreeSabianSymbols\nelsewhere.example\n") << true;
        QTest::newRow("this program's live process, another host")
            << QByteArray("PID\nAPP\nelsewhere.example\n") << false;
        QTest::newRow("this program's live process, this host") << QByteArray("PID\nAPP\n" + here + "\n") << false;
    }
    void lockFileLeftBehind() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, takenOver);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("left.lock"));
        QProcess gone;
        gone.start(QStringLiteral("/bin/true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QProcess other;
        // It must still be running when the lock is tried, and 60 seconds leaves ample time for
        // that.
        other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        // A failed check returns from the function at once. The guard then still ends the helper
        // process, so it does not run on after the test.
        const auto stopOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });
        contents.replace("DEAD", QByteArray::number(deadPid));
        contents.replace("OTHER", QByteArray::number(other.processId()));
        contents.replace("PID", QByteArray::number(QCoreApplication::applicationPid()));
        // The running program is the test executable here, so its file name is what a lock of this
        // program has to carry.
        contents.replace("APP", QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        TestServices t;
        LockFileInstanceLock lock(path);
        int quits = 0;
        ProgramSession session(lock, t.services, [&] { ++quits; });
        QCOMPARE(session.start([] {}), takenOver);
        if (takenOver) {
            // The settings are empty, so the reminder only writes its first date and shows
            // nothing. Any box would therefore come from the lock.
            QVERIFY(t.messages.shown.isEmpty());
            LockFileInstanceLock another(path);  // and it is now really held
            QCOMPARE(another.tryAcquire(), LockOutcome::HeldElsewhere);
        } else {
            QCOMPARE(t.messages.lastText(), AlreadyRunningMessage);
        }
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // A lock path that is a folder: the user is told so, not that the program is already running.
    void lockPathThatIsAFolderIsReported() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("QuillonFreeSabianSymbols.lock"));
        // A folder in the place of the file: it can be neither opened as a lock file nor taken
        // over like one left behind.
        QVERIFY(QDir().mkdir(path));
        TestServices t;
        LockFileInstanceLock lock(path);
        int quits = 0;
        bool mainShown = false;
        ProgramSession session(lock, t.services, [&] { ++quits; });
        QVERIFY(!session.start([&] { mainShown = true; }));
        QCOMPARE(t.messages.shown.size(), 1);
        QVERIFY(t.messages.lastText() != AlreadyRunningMessage);
        QVERIFY2(t.messages.lastText().contains(QStringLiteral("is a folder")), qPrintable(t.messages.lastText()));
        // The path is shown with the separators of the platform, so the user can find the folder
        // that is in the way.
        QVERIFY(t.messages.lastText().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Error);
        QVERIFY(!mainShown);
        QCOMPARE(quits, 1);
        QVERIFY(QFileInfo(path).isDir());  // nothing of the user's is removed
    }

    // ---- the farewell window ----

    void farewellWindowLayout() {
        TestServices t;
        // The window is checked in two parts: title, size, flags and colour directly after
        // construction, position and visible controls only after `showFarewell`.
        frmFarewell farewell(t.services, [] {});
        QCOMPARE(farewell.windowTitle(), QStringLiteral("Quillon Sabian Symbols v1.25"));
        QCOMPARE(farewell.size(), twipsSize(11115, 4725));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(farewell.minimumSize(), farewell.maximumSize());
        QVERIFY(farewell.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(farewell.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(farewell.testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(farewell.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!farewell.parentWidget());

        farewell.showFarewell();
        const QRect screen = farewell.screen()->geometry();
        // One pixel of play is allowed, because the centre of a rectangle with an even width or
        // height has to be rounded.
        QVERIFY(qAbs(farewell.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(farewell.frameGeometry().center().y() - screen.center().y()) <= 1);

        // Every visible control lies inside the window; the message box lies outside its frame's view.
        for (const char* name :
             {"picIcon", "lblTitle", "lblMessage", "chkVisit", "fraReferFriend", "txtName", "txtEmail", "txtFriendName",
              "txtFriendEmail", "cmdSubmit", "picOtherPrograms", "lblMorePrograms", "cmdClose"}) {
            auto* control = farewell.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            // A control inside a frame has a position relative to that frame. `mapTo` adds up the
            // offsets: a box at (10, 20) in a frame at (100, 50) is checked at (110, 70) in the
            // window.
            const QRect inWindow(control->mapTo(&farewell, QPoint(0, 0)), control->size());
            QVERIFY2(farewell.rect().contains(inWindow), name);
            QVERIFY2(control->isVisible(), name);
        }
        auto* text = farewell.findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
        // The box starts at or below the lower edge of its parent and so cannot be seen. Its text
        // still matters, since the referral address carries it as the message.
        QVERIFY(text->y() >= text->parentWidget()->height());
        QCOMPARE(text->toPlainText(), QStringLiteral("Your Message\n"));
        QCOMPARE(farewell.findChild<QPushButton*>(QStringLiteral("cmdSubmit"))->text(),
                 QStringLiteral("Refer A Friend &Now"));
        QCOMPARE(farewell.findChild<QPushButton*>(QStringLiteral("cmdClose"))->text(), QStringLiteral("E&xit"));
    }

    // The farewell window seeds the generator again from the clock and shows the message it draws.
    void farewellDrawsMessageFromFreshSeed() {
        const auto& texts = frmFarewell::messages();
        QSet<int> seen;
        // Forty seeds are enough for each of the four messages to turn up at least once, which the
        // count after the loop confirms.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            TestServices t;
            t.clock.setSeed(seed);
            // The generator gets a different seed from the clock's, so a window that drew without
            // seeding again would follow another series of numbers.
            t.random.seed(seed + 1000);  // whatever the generator held before
            frmFarewell farewell(t.services, [] {});
            UniformRandom expected(seed);
            // Cuts the drawn fraction into four equal parts: 0.10 gives 0, 0.60 gives 2 and 0.99
            // gives 3.
            const int index = int(expected.next() * 4);
            QCOMPARE(farewell.messageIndex(), index);
            QCOMPARE(farewell.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), texts[std::size_t(index)]);
            seen.insert(index);
        }
        QCOMPARE(seen.size(), 4);
        // A set drops equal texts, so the size shows that no message is there twice.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 4);
    }

    void forumToggleOpensHomePageAndUnticks() {
        TestServices t;
        frmFarewell farewell(t.services, [] {});
        farewell.showFarewell();
        auto* visit = farewell.findChild<QPushButton*>(QStringLiteral("chkVisit"));
        QVERIFY(visit->isCheckable());
        QTest::mouseClick(visit, Qt::LeftButton);
        // The button has to spring back by itself. If it stayed down, the second click below would
        // only release it.
        QVERIFY(!visit->isChecked());
        QCOMPARE(t.browser.opened, QList<QUrl>{webAddress(WebLink::HomePage)});
        QTest::mouseClick(visit, Qt::LeftButton);
        QCOMPARE(t.browser.opened.size(), 2);

        // This is a label and not a button, so the click has to be handled specially. Two home
        // page visits are already recorded, hence the look at the last address.
        QTest::mouseClick(farewell.findChild<QWidget*>(QStringLiteral("lblMorePrograms")), Qt::LeftButton);
        QCOMPARE(t.browser.opened.last(), webAddress(WebLink::MoreProgramsPage));
    }

    void placeholdersFollowTheFocus() {
        TestServices t;
        frmFarewell farewell(t.services, [] {});
        farewell.showFarewell();
        farewell.activateWindow();
        // Qt gives the keyboard focus only to a control in the active window. Without this wait
        // the focus changes below might not happen at all.
        QVERIFY(QTest::qWaitForWindowActive(&farewell));
        auto* name = farewell.findChild<QLineEdit*>(QStringLiteral("txtName"));
        auto* email = farewell.findChild<QLineEdit*>(QStringLiteral("txtEmail"));
        auto* friendName = farewell.findChild<QLineEdit*>(QStringLiteral("txtFriendName"));

        name->setFocus();
        // The placeholder is real text in the box, so it has to be taken out on entry and put back
        // on leaving.
        QCOMPARE(name->text(), QString());
        email->setFocus();  // name left empty: its placeholder comes back
        QCOMPARE(name->text(), QStringLiteral("Your Name"));
        QCOMPARE(email->text(), QString());
        email->setText(QStringLiteral("   "));
        friendName->setFocus();  // only spaces count as empty
        QCOMPARE(email->text(), QStringLiteral("Your Email Address"));
        QCOMPARE(friendName->text(), QString());
        QTest::keyClicks(friendName, QStringLiteral("Bo"));
        name->setFocus();  // a real entry stays
        QCOMPARE(friendName->text(), QStringLiteral("Bo"));
        // Leaving the box keeps this text, as it is not blank. On coming back it is trimmed to
        // "Your Name", recognised as the placeholder and cleared.
        name->setText(QStringLiteral("  Your Name "));
        email->setFocus();
        name->setFocus();  // the placeholder with spaces around it is still the placeholder
        QCOMPARE(name->text(), QString());
    }

    void emailBoxesRefuseSpaces() {
        TestServices t;
        frmFarewell farewell(t.services, [] {});
        farewell.showFarewell();
        farewell.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&farewell));
        for (const char* boxName : {"txtEmail", "txtFriendEmail"}) {
            auto* box = farewell.findChild<QLineEdit*>(QLatin1String(boxName));
            box->setFocus();
            // Cleared for each box, so that the count of 1 below belongs to this box alone.
            t.messages.shown.clear();
            // The keys arrive one by one: "a" is taken, the space is refused with a box, and "b"
            // still lands behind the "a".
            QTest::keyClicks(box, QStringLiteral("a b"));
            QCOMPARE(box->text(), QStringLiteral("ab"));
            QCOMPARE(t.messages.shown.size(), 1);
            QCOMPARE(t.messages.shown[0].text, QStringLiteral("Email Address Cannot Contain Space"));
            QVERIFY(box->hasFocus());
        }
        auto* name = farewell.findChild<QLineEdit*>(QStringLiteral("txtName"));
        name->setFocus();
        // Names may contain spaces, so the same typing must bring no message here.
        t.messages.shown.clear();
        QTest::keyClicks(name, QStringLiteral("Ann Lee"));
        QCOMPARE(name->text(), QStringLiteral("Ann Lee"));
        QVERIFY(t.messages.shown.isEmpty());
    }

    void submitReportsFirstProblemAndFocusesItsBox() {
        TestServices t;
        frmFarewell farewell(t.services, [] {});
        farewell.showFarewell();
        farewell.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&farewell));
        auto* submit = farewell.findChild<QPushButton*>(QStringLiteral("cmdSubmit"));
        auto* name = farewell.findChild<QLineEdit*>(QStringLiteral("txtName"));
        // Both addresses are filled in while both names keep their placeholders. That leaves two
        // problems, and only the first, the user's own name, may be reported.
        farewell.findChild<QLineEdit*>(QStringLiteral("txtEmail"))->setText(QStringLiteral("ann@example.org"));
        farewell.findChild<QLineEdit*>(QStringLiteral("txtFriendEmail"))->setText(QStringLiteral("bo@example.net"));

        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(t.messages.shown[0].text, QStringLiteral("Please Enter Your Name"));
        QCOMPARE(t.messages.shown[0].icon, MessageIcon::Error);
        QVERIFY(name->hasFocus());
        QCOMPARE(name->text(), QString());  // the placeholder made way for typing
        QVERIFY(t.browser.opened.isEmpty());
    }

    void submitOpensTheReferralAddress() {
        TestServices t;
        frmFarewell farewell(t.services, [] {});
        // These entries hold what an address cannot carry unencoded: "&" would start a new field,
        // "#" would cut off the rest, and "+" may be read as a space. The spaces around the first
        // and last entry have to be trimmed.
        farewell.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("  Ann & Lee "));
        farewell.findChild<QLineEdit*>(QStringLiteral("txtEmail"))->setText(QStringLiteral("ann+1@example.org"));
        farewell.findChild<QLineEdit*>(QStringLiteral("txtFriendName"))->setText(QStringLiteral("Bj\u00f6rn #2"));
        farewell.findChild<QLineEdit*>(QStringLiteral("txtFriendEmail"))->setText(QStringLiteral("bo@example.net "));

        QTest::mouseClick(farewell.findChild<QPushButton*>(QStringLiteral("cmdSubmit")), Qt::LeftButton);

        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(t.browser.opened.size(), 1);
        const QUrl address = t.browser.opened[0];
        const QUrl service = webAddress(WebLink::ReferFriendPage);
        // Without their queries both addresses must be equal, so the entries may change nothing
        // but the query.
        QCOMPARE(address.adjusted(QUrl::RemoveQuery), service.adjusted(QUrl::RemoveQuery));
        const QUrlQuery query(address);
        // In the order of the fields taf1 to taf6. The message is the untouched text of the box
        // outside the view, and the last field is the program's own page.
        const QStringList expected{QStringLiteral("Ann & Lee"),      QStringLiteral("ann+1@example.org"),
                                   QStringLiteral("Your Message\n"), QStringLiteral("Bj\u00f6rn #2"),
                                   QStringLiteral("bo@example.net"), programPageAddress().toString(QUrl::FullyEncoded)};
        // The fields count from 1 and the list from 0: for i = 0 the field taf1 must decode to
        // "Ann & Lee".
        for (int i = 0; i < 6; ++i)
            QCOMPARE(query.queryItemValue(QStringLiteral("taf%1").arg(i + 1), QUrl::FullyDecoded), expected[i]);
    }

    void closingTheFarewellEndsTheProgram() {
        TestServices t;
        int ends = 0;
        // Created with `new` because the window deletes itself after closing; an object on the
        // stack would be destroyed twice.
        auto* farewell = new frmFarewell(t.services, [&] { ++ends; });
        farewell->showFarewell();
        QTest::mouseClick(farewell->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QCOMPARE(ends, 1);
        QPointer<frmFarewell> guard(farewell);
        // The callback only counts and closes nothing, so the same window can be used to try the
        // second way out.
        farewell->close();  // the close box
        QCOMPARE(ends, 2);
        // The deletion waits for the event loop, so the check is repeated while events are
        // handled.
        QTRY_VERIFY(!guard);
    }

    // ---- the end of the program ----

    void endApplicationClosesEveryWindowThenQuits() {
        int quits = 0;
        bool allClosedAtQuit = false;
        auto quit = [&] {
            ++quits;
            // Looks at the windows at the very moment of quitting; a check after the call could
            // not tell which came first.
            allClosedAtQuit = visibleTopLevels().isEmpty();
        };
        auto* plain = new QWidget;
        // Closing this window calls `EndApplication` while the outer call is still going through
        // the windows. The inner call must not lead to a second quit.
        auto* ending = new EndingWindow([&] { EndApplication(quit); });
        auto* dialogOfPlain = new QWidget(plain, Qt::Dialog);
        dialogOfPlain->setAttribute(Qt::WA_DeleteOnClose);
        plain->setAttribute(Qt::WA_DeleteOnClose);  // closing it deletes its dialog too
        // The cast gives the three entries one type, which a list in braces needs here.
        for (QWidget* window : {plain, static_cast<QWidget*>(ending), dialogOfPlain})
            window->show();

        EndApplication(quit);

        // One quit in spite of the nested call, and no use of the dialog after it was deleted
        // along with its parent.
        QCOMPARE(quits, 1);
        QVERIFY(allClosedAtQuit);
    }

    // The exit sequence's part of the session: the farewell window alone, on its own, then the end by its
    // Exit button or its close box.
    void farewellAfterMainWindowThenEnd_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit button") << false;
        QTest::newRow("close box") << true;
    }
    void farewellAfterMainWindowThenEnd() {
        QFETCH(bool, closeBox);
        TestServices t;
        FakeInstanceLock lock;
        int quits = 0;
        ProgramSession session(lock, t.services, [&] { ++quits; });
        auto* main = new QWidget;
        QVERIFY(session.start([main] { main->show(); }));
        // A plain widget is only hidden by closing, so it remains in memory until `cleanup` but no
        // longer counts as visible.
        main->close();
        session.mainWindowClosed();
        session.mainWindowClosed();  // a second call does not make a second window

        QCOMPARE(visibleTopLevels(), QList<QWidget*>{session.farewell()});
        QVERIFY(!session.farewell()->parentWidget());
        // The last ordinary window is gone, yet the program must run on until the farewell window
        // is left.
        QCOMPARE(quits, 0);

        if (closeBox)
            session.farewell()->close();
        else
            QTest::mouseClick(session.farewell()->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        // Ending the program closes the farewell window too, and its closing asks for the end
        // again. Both ways out must still come to a single quit.
        QCOMPARE(quits, 1);
        QVERIFY(visibleTopLevels().isEmpty());
        QApplication::setQuitOnLastWindowClosed(true);
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
