// The exit sequence with the real main window: however frmMDI is closed, its reading windows go first, then
// the farewell window is left alone on screen, and its Exit ends the program.
#include "shell/frmMDI.h"
#include "tests/doubles/FakeInstanceLock.h"

#include "platform/InstanceLock.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/session/ProgramSession.h"
#include "shell/session/frmFarewell.h"
#include "tests/doubles/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// A reading window as the programs make them: with its menus.
class StandInWindow final : public ReadingWindow {
public:
    explicit StandInWindow(Workspace& workspace)
        : ReadingWindow(workspace, ReadingSlot::OracleMain, QStringLiteral("Oracle"), 6000, 3000) {
        addHelpMenu();
    }
};

QList<QWidget*> visibleTopLevels() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.append(window);
    return shown;
}
}  // namespace

class TestExitSequence : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void closingMainWindowLeavesOnlyTheFarewell_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "cmdMdiExit";
        QTest::newRow("File > Exit") << "mnuExit";
        QTest::newRow("close box") << "close";
    }
    void closingMainWindowLeavesOnlyTheFarewell() {
        QFETCH(QString, how);
        TestServices t;
        FakeInstanceLock lock;
        int quits = 0;
        ProgramSession session(lock, t.services, [&] { ++quits; });

        auto mainWindow = std::make_unique<frmMDI>(t.services);
        QPointer<ReadingWindow> reading;
        mainWindow->setProgramOpener(Program::Oracle, [&reading](Workspace& workspace) -> ReadingWindow* {
            reading = new StandInWindow(workspace);
            return reading;
        });
        bool readingGoneFirst = false;
        mainWindow->setExitHandler([&] {
            readingGoneFirst = !mainWindow->workspace().loaded(ReadingSlot::OracleMain);
            session.mainWindowClosed();
        });
        QVERIFY(session.start([&] { mainWindow->show(); }));
        mainWindow->openProgram(Program::Oracle);
        QVERIFY(reading && reading->isShownWindow());

        if (how == QLatin1String("cmdMdiExit"))
            QTest::mouseClick(mainWindow->findChild<QPushButton*>(how), Qt::LeftButton);
        else if (how == QLatin1String("mnuExit"))
            mainWindow->findChild<QAction*>(how)->trigger();
        else
            mainWindow->close();

        QVERIFY(readingGoneFirst);
        QVERIFY(session.farewell());
        QCOMPARE(visibleTopLevels(), QList<QWidget*>{session.farewell()});
        QVERIFY(!session.farewell()->parentWidget());
        QCOMPARE(quits, 0);  // the program runs on with the farewell window
        QVERIFY(lock.held);

        QPointer<frmFarewell> farewell = session.farewell();
        QTest::mouseClick(farewell->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QCOMPARE(quits, 1);
        QVERIFY(visibleTopLevels().isEmpty());
        // The lock goes with the last window, before the process ends.
        QVERIFY(!lock.held);
        QTRY_VERIFY(!farewell);
        QApplication::setQuitOnLastWindowClosed(true);
    }
};

QTEST_MAIN(TestExitSequence)
#include "test_exit_sequence.moc"
