// The numerology input window in a workspace with the platform doubles: the key filter, the refusals, a whole
// reading with Back and a repeat, what happens during the wait, and the main window closing both windows.
#include "catalogue/SabianCatalogue.h"
#include "numerology/frmSabianNumerologyMain.h"
#include "oracle/frmSabianOracleMain.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/frmMDI.h"
#include "tests/doubles/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The refusal tests compare the message box with this text exactly, spacing and capitals included.
const QString EmptyTextMessage = QStringLiteral("Please Enter Your Problem or Name !");

// A workspace over a bare QMdiArea, with the numerology window opened in it as the main window would.
struct Fixture {
    // Order matters: the workspace is built from the two members above it, and C++ destroys
    // members in reverse, so the services and the area outlive the workspace that refers to them.
    TestServices doubles;
    QMdiArea area;
    MdiWorkspace workspace{area, doubles.services, nullptr, nullptr};
    frmSabianNumerologyMain* window = nullptr;

    // The area must be shown and active before a test starts, because typed keys and the focus
    // checks depend on an active window. The welcome panel starts hidden, so a later check that it
    // is visible proves that the workspace brought it back.
    Fixture() {
        area.resize(1400, 900);
        area.show();
        workspace.setWelcomePanelVisible(false);
        window = new frmSabianNumerologyMain(workspace);
        window->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
    }
    // These finders look children up by object name on each call and give null when no child has
    // that name, so renaming a control in the window breaks the tests here.
    QPlainTextEdit* txtName() const { return window->findChild<QPlainTextEdit*>(QStringLiteral("txtName")); }
    QPushButton* cmdNext() const { return window->findChild<QPushButton*>(QStringLiteral("cmdNext")); }
    QWidget* picMessage() const { return window->findChild<QWidget*>(QStringLiteral("picMessage")); }
    QAction* mnuNext() const { return window->findChild<QAction*>(QStringLiteral("mnuNext")); }
    // Null until a reading has been made and again after Back, so the tests also use it to ask
    // whether a result exists.
    ReadingWindow* result() const { return workspace.loaded(ReadingSlot::NumerologyDisplay); }
    // Dereferences the result window and its label unchecked; call it only after result() has been
    // verified.
    QString shownNumber() const { return result()->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(); }
};
}  // namespace

// Each test function builds its own workspace, so no text, recorded wait or message carries over
// from one data row to the next.
class TestNumerologyWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the look is in place before any window is
    // built.
    void initTestCase() { applyProgramLook(); }

    void keyFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small letters become capitals") << QStringLiteral("john") << QStringLiteral("JOHN");
        QTest::newRow("other keys pass unchanged")
            << QStringLiteral("Mary Smith 2!") << QStringLiteral("MARY SMITH 2!");
    }
    void keyFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Fixture f;
        f.txtName()->setFocus();
        // The text goes in as key events because the filter acts on typing; setPlainText would put
        // it in the box without any key press.
        QTest::keyClicks(f.txtName(), typed);
        QCOMPARE(f.txtName()->toPlainText(), expected);
    }

    void enterStartsANewLineAndShortcutsStillWork() {
        Fixture f;
        f.txtName()->setFocus();
        QTest::keyClicks(f.txtName(), QStringLiteral("jo"));
        QTest::keyClick(f.txtName(), Qt::Key_Return);
        QTest::keyClicks(f.txtName(), QStringLiteral("hn"));
        QCOMPARE(f.txtName()->toPlainText(), QStringLiteral("JO\nHN"));
        QVERIFY(f.doubles.clock.waits.isEmpty());  // Enter does not start the reading

        // Ctrl+A is not a typed letter: it selects all, and the next letter replaces the selection.
        QTest::keyClick(f.txtName(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.txtName(), QStringLiteral("x"));
        // Exactly "X" proves the selection was made and replaced: had Ctrl+A done nothing, the box
        // would hold "JO\nHNX".
        QCOMPARE(f.txtName()->toPlainText(), QStringLiteral("X"));
    }

    // None of these texts has a letter from A to Z, so their letter sum is 0, which is no degree
    // from 1 to 360.
    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty box") << QString();
        QTest::newRow("only spaces") << QStringLiteral("    ");
        QTest::newRow("only line breaks") << QStringLiteral("\n\n");
        QTest::newRow("digits and punctuation") << QStringLiteral("12 - 34 !");
    }
    void refusals() {
        QFETCH(QString, text);
        Fixture f;
        f.txtName()->setPlainText(text);
        // Focus is moved to the button first, so finding it in the text box afterwards shows that
        // the refusal put it there.
        f.cmdNext()->setFocus();
        QTest::mouseClick(f.cmdNext(), Qt::LeftButton);

        QCOMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(f.doubles.messages.shown.first().text, EmptyTextMessage);
        QCOMPARE(f.doubles.messages.shown.first().icon, MessageIcon::Information);
        QCOMPARE(f.doubles.messages.shown.first().buttons, MessageButtons::Ok);
        QVERIFY(f.txtName()->hasFocus());
        // A refusal comes before the wait: no wait is recorded, no result is loaded, and the
        // button and the text stay as they were.
        QVERIFY(f.doubles.clock.waits.isEmpty());
        QVERIFY(!f.result());
        QVERIFY(f.cmdNext()->isVisible());
        QVERIFY(!f.picMessage()->isVisible());
        QCOMPARE(f.txtName()->toPlainText(), text);
    }

    void readingBackAndRepeat() {
        Fixture f;
        f.txtName()->setFocus();
        QTest::keyClicks(f.txtName(), QStringLiteral("john"));

        bool waitingShown = false;
        // The hook runs inside the wait, while the click below is still being handled, so it must
        // be set beforehand. It only records what it sees, since a failing QVERIFY in a lambda
        // would leave the lambda and not the test.
        f.doubles.clock.duringWait([&] {
            waitingShown = f.window->isShownWindow() && !f.cmdNext()->isVisible() && f.picMessage()->isVisible()
                           && !f.result();
        });
        QTest::mouseClick(f.cmdNext(), Qt::LeftButton);

        QCOMPARE(f.doubles.clock.waits, QList<int>{3});
        QVERIFY(waitingShown);
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QVERIFY(f.result());
        QVERIFY(f.result()->isShownWindow());
        // The input window is hidden but stays loaded, which is what lets Back show the same
        // window with its text.
        QVERIFY(!f.window->isShownWindow());
        QCOMPARE(f.workspace.shownWindows(), QList<ReadingWindow*>{f.result()});
        QVERIFY(!f.workspace.welcomePanelVisible());
        QCOMPARE(f.result()->windowTitle(), QStringLiteral("Quillon Sabian Symbols Numerology"));
        // J 1 + O 6 + H 8 + N 5 = 20.
        QCOMPARE(f.shownNumber(), QStringLiteral("20"));
        QCOMPARE(f.result()->findChild<QLabel*>(QStringLiteral("lblName"))->text(),
                 QString::fromStdString(DegreeLabel(20)));

        // Back: the input window returns ready, with its text.
        QTest::mouseClick(f.result()->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!f.result());
        QCOMPARE(f.workspace.shownWindows(), QList<ReadingWindow*>{f.window});
        QVERIFY(!f.workspace.welcomePanelVisible());
        QVERIFY(f.cmdNext()->isVisible());
        QVERIFY(!f.picMessage()->isVisible());
        QCOMPARE(f.txtName()->toPlainText(), QStringLiteral("JOHN"));

        // The same text again, this time from the File menu, gives the same number.
        f.doubles.clock.duringWait({});
        f.mnuNext()->trigger();
        // The clock keeps the earlier wait in its list, so the second reading makes it two. The
        // extra parentheses stop the macro from splitting its arguments at the comma inside the
        // braces.
        QCOMPARE(f.doubles.clock.waits, (QList<int>{3, 3}));
        QVERIFY(f.result());
        QVERIFY(f.result()->isShownWindow());
        QCOMPARE(f.shownNumber(), QStringLiteral("20"));
    }

    void duringTheWait_data() {
        QTest::addColumn<int>("action");
        QTest::newRow("window unloaded") << 0;
        QTest::newRow("window unloaded and destroyed") << 1;
        QTest::newRow("second request from the menu") << 2;
    }
    void duringTheWait() {
        QFETCH(int, action);
        Fixture f;
        f.txtName()->setPlainText(QStringLiteral("MARY SMITH"));
        // A QPointer turns null when its object is destroyed, which the plain pointer in the
        // fixture cannot show.
        QPointer<frmSabianNumerologyMain> window = f.window;
        // Counts the hook's runs so that a nested wait returns at once instead of triggering the
        // menu again without end.
        int hookRuns = 0;
        f.doubles.clock.duringWait([&] {
            if (++hookRuns > 1)
                return;  // a second request that was not ignored would wait again
            if (action == 2) {
                f.mnuNext()->trigger();
                return;
            }
            f.workspace.unloadReadingWindows();
            // Carries out the pending deletion here, in the middle of the wait, so the window is
            // gone when its own click handling resumes. Without this step the window is unloaded
            // but the object still exists.
            if (action == 1)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QTest::mouseClick(f.cmdNext(), Qt::LeftButton);

        if (action == 2) {
            QCOMPARE(f.doubles.clock.waits.size(), 1);
            QVERIFY(f.result());
            // MARY is 4 + 1 + 9 + 7 = 21 and SMITH is 1 + 4 + 9 + 2 + 8 = 24, together 45.
            QCOMPARE(f.shownNumber(), QStringLiteral("45"));
            QCOMPARE(f.workspace.shownWindows(), QList<ReadingWindow*>{f.result()});
        } else {
            // Checks both ways: destroyed in the second case, still alive though unloaded in the
            // first.
            QCOMPARE(action == 1, window.isNull());
            QVERIFY(!f.result());
            QVERIFY(!f.workspace.loaded(ReadingSlot::NumerologyMain));
            QVERIFY(f.workspace.shownWindows().isEmpty());
            QVERIFY(f.workspace.welcomePanelVisible());
        }
    }

    // Clicking "Sabian Symbols Oracle" in the main window while the numerology result is shown unloads both
    // numerology windows, the hidden input window included, and opens a fresh oracle question window.
    void oracleButtonClosesBothNumerologyWindows() {
        TestServices doubles;
        frmMDI main(doubles.services);
        // The openers must be registered before the option buttons are clicked, as they create the
        // windows those buttons open.
        main.setProgramOpener(Program::Numerology,
                              [](Workspace& w) -> ReadingWindow* { return new frmSabianNumerologyMain(w); });
        main.setProgramOpener(Program::Oracle,
                              [](Workspace& w) -> ReadingWindow* { return new frmSabianOracleMain(w); });
        main.resize(1400, 950);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        MdiWorkspace& workspace = main.workspace();

        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("cmdSelectOption1")), Qt::LeftButton);
        QPointer<ReadingWindow> input = workspace.loaded(ReadingSlot::NumerologyMain);
        QVERIFY(input);
        input->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))->setPlainText(QStringLiteral("JOHN"));
        QTest::mouseClick(input->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
        QPointer<ReadingWindow> result = workspace.loaded(ReadingSlot::NumerologyDisplay);
        QVERIFY(result);
        QCOMPARE(workspace.shownWindows(), QList<ReadingWindow*>{result.data()});

        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("cmdSelectOption2")), Qt::LeftButton);
        // Both windows are asked while their objects still exist; the deletion itself is awaited
        // at the end of the test.
        QVERIFY(input->isUnloaded());
        QVERIFY(result->isUnloaded());
        QVERIFY(!workspace.loaded(ReadingSlot::NumerologyMain));
        QVERIFY(!workspace.loaded(ReadingSlot::NumerologyDisplay));
        ReadingWindow* oracle = workspace.loaded(ReadingSlot::OracleMain);
        QVERIFY(oracle);
        QCOMPARE(workspace.shownWindows(), QList<ReadingWindow*>{oracle});
        QVERIFY(oracle->findChild<QWidget*>(QStringLiteral("picFindSabianSymbol"))->isVisible());
        QVERIFY(!main.welcomePanelVisible());
        // Deletion is deferred to the event loop, so this keeps processing events until both
        // pointers are null or the time runs out.
        QTRY_VERIFY(!input && !result);
    }

    void label2OpensTheFullBrandPage() {
        Fixture f;
        QTest::mouseClick(f.window->findChild<LinkLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
        // Comparing the whole list also proves that one click opens one page.
        QCOMPARE(f.doubles.browser.opened, QList<QUrl>{webAddress(WebLink::FullBrandPage)});
    }
};

// Creates the QApplication that widgets need, unlike the QTEST_APPLESS_MAIN of the calculation
// tests.
QTEST_MAIN(TestNumerologyWindow)
#include "test_numerology_window.moc"
