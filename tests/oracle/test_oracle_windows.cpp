// The oracle's question window, the reading with its wait, and the single-symbol result window in both of
// its kinds, driven through the platform doubles in a workspace over a bare QMdiArea.
#include "numerology/NumerologyResult.h"
#include "oracle/OracleDraw.h"
#include "oracle/OracleResult.h"
#include "oracle/frmSabianOracleMain.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/symbolresult/SymbolResultWindow.h"
#include "tests/doubles/TestServices.h"
#include "tests/doubles/WorkspaceFixture.h"

#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/SvgPicture.h"
#include "shell/symbolresult/InterpretationBox.h"
#include "shell/symbolresult/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

// The two reading programs' result windows, by kind.
enum class ResultKind { Oracle, Numerology };
// Gives the style that tells ShowSymbolReading which kind of window to fill. Each style goes with
// its own display slot, which result() looks up for the same kind.
static const SymbolResultStyle& resultStyle(ResultKind kind) {
    return kind == ResultKind::Oracle ? OracleResult() : NumerologyResult();
}

namespace {
// A string_view need not end in a null character, so the length is passed along instead of letting
// Qt search for the end.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A question window of the numerology reading as its result window sees it: something to go back to.
class QuestionStandIn : public ReadingWindow {
public:
    // Takes the NumerologyMain slot, under which the numerology result window finds its question
    // window when the user goes back. The caption and size play no part in the checks.
    explicit QuestionStandIn(Workspace& workspace)
        : ReadingWindow(workspace, ReadingSlot::NumerologyMain, QStringLiteral("question"), 6570, 4635) {}
    // Counts the calls, so that a test can tell one reset from none or from two.
    void resetForNewQuestion() override { ++resets; }
    int resets = 0;
};
}  // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// starts with a newly started fixture. The tests share nothing else through the class; expected
// values are worked out inside each test.
class TestOracleWindows : public QObject {
    Q_OBJECT

    WorkspaceFixture m_fixture;

    // Both accessors are const and still hand out changeable objects, which lets a const helper
    // such as result() use the workspace.
    MdiWorkspace& workspace() const { return m_fixture.workspace(); }
    TestServices& services() const { return m_fixture.doubles(); }

    // Opens the oracle as the main window does: the question window shown, the welcome panel hidden.
    frmSabianOracleMain* openOracle() {
        // Constructing the window is enough to register it: from here on the workspace returns it
        // for ReadingSlot::OracleMain, whether it is shown or hidden.
        auto* question = new frmSabianOracleMain(workspace());
        question->showWindow();
        workspace().setWelcomePanelVisible(false);
        return question;
    }

    // Returns null when the slot is empty, since qobject_cast passes a null pointer through. The
    // tests use that to check that a result window has been unloaded or was never made.
    SymbolResultWindow* result(ResultKind kind = ResultKind::Oracle) const {
        return qobject_cast<SymbolResultWindow*>(workspace().loaded(
            kind == ResultKind::Oracle ? ReadingSlot::OracleDisplay : ReadingSlot::NumerologyDisplay));
    }

    // A click on the picture; the reading runs from the event loop.
    static void clickPicture(frmSabianOracleMain* question) {
        // The click only queues the reading; processEvents then runs it, wait included. When this
        // helper returns, the result window is up or the reading has been abandoned, so callers
        // can check the outcome at once.
        auto* picture = question->findChild<PictureBox*>(QStringLiteral("picFindSabianSymbol"));
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QCoreApplication::processEvents();
    }

    // isHidden asks whether the control itself was hidden, not whether it can be seen on the
    // screen. The answer therefore stays right while the whole question window is hidden, which
    // the reading test relies on after the result has come up.
    static bool pictureShown(QWidget* question) {
        return !question->findChild<QWidget*>(QStringLiteral("picFindSabianSymbol"))->isHidden();
    }
    static bool messageShown(QWidget* question) {
        return !question->findChild<QWidget*>(QStringLiteral("picMessage"))->isHidden();
    }
    // The type defaults to QLabel because most lookups are for labels; other controls name theirs.
    // A child with the right name but another type counts as not found.
    template <typename T = QLabel>
    static T* control(QWidget* window, const QString& name) {
        T* found = window->findChild<T*>(name);
        // The warning puts the missing name into the test log before the caller fails on the null
        // pointer.
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    // Makes the result window the active one with the focus inside it, as after a click into it.
    void focusInto(SymbolResultWindow* window) {
        // Keyboard focus settles only once the top-level window is active, and activation arrives
        // through the event loop, hence the wait. Without it QApplication::focusWidget() could
        // still be null when a test sends keys to it.
        m_fixture.area().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_fixture.area()));
        window->showWindow();
        // The interpretation, where the window puts the focus itself (a focused button takes Enter for itself).
        control<QWidget>(window, QStringLiteral("txtDesc"))->setFocus();
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
    }

private slots:
    // Runs once before the first test and before any data function, so the application palette
    // read in theTwoKindsDiffer_data is the one in force after the look has been applied.
    void initTestCase() { applyProgramLook(); }

    void init() {
        QVERIFY(m_fixture.start());
        // This is the clipboard of the platform, not the double in services(). It outlives the
        // fixture, so text left by one test would otherwise be seen by the next.
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { m_fixture.stop(); }

    void questionWindowStartsReady() {
        frmSabianOracleMain* question = openOracle();
        QCOMPARE(question->windowTitle(), QStringLiteral("Quillon Sabian Symbols Oracle"));
        QCOMPARE(question->size(), twipsSize(6570, 4635));
        QVERIFY(pictureShown(question));
        QVERIFY(!messageShown(question));
        QVERIFY(!question->isWaiting());
        QLabel* clickMessage = control(question, QStringLiteral("lblClickMessage"));
        QCOMPARE(clickMessage->text(), QStringLiteral("Think Of Your Problem And Click On The Above Image"));
        // The whole line shows, inside the question area and around the centre of its box.
        QVERIFY(!clickMessage->wordWrap());
        // A label narrower than its size hint would cut the text off, and with word wrap off there
        // is no second line to take the rest.
        QVERIFY(clickMessage->width() >= clickMessage->sizeHint().width());
        QVERIFY(clickMessage->parentWidget()->rect().contains(clickMessage->geometry()));
        // The label may be wider than its nominal box, so only the centres are compared. One pixel
        // of play allows for the integer rounding of centres when one width is odd and the other
        // even.
        QVERIFY(qAbs(clickMessage->geometry().center().x() - twipsRect(480, 2820, 5415, 315).center().x()) <= 1);
        // At 15 twips to the pixel the box is 128 by 111 pixels, which is the own size of
        // findsymbol.svg in pictureBoxShowsThePictureAtAnySize. A change to this size would stop
        // the box from using the drawing made by the build.
        QCOMPARE(control<QWidget>(question, QStringLiteral("picFindSabianSymbol"))->geometry(),
                 twipsRect(2400, 1080, 1920, 1665));
        QVERIFY(control<PictureBox>(question, QStringLiteral("picFindSabianSymbol"))->hasPicture());
        // Only the shapes are compared, which is what tells the user that the picture can be
        // clicked.
        QCOMPARE(control<QWidget>(question, QStringLiteral("picFindSabianSymbol"))->cursor().shape(),
                 linkPointer().shape());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(control<QWidget>(question, QStringLiteral("shp%1").arg(i)));
        QCOMPARE(question->findChild<QAction*>(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
        // The ampersand marks the access key and is part of the text. Here it stands before
        // Update, while the result windows have it before Check, so the two captions are not
        // interchangeable.
        QCOMPARE(question->findChild<QAction*>(QStringLiteral("mnuUpdate"))->text(),
                 QStringLiteral("Check for Software &Update"));
    }

    void readingWaitsThreeSecondsThenShowsTheDrawnSymbol() {
        frmSabianOracleMain* question = openOracle();
        // Working on a copy of the generator foretells the draw without using up values of the
        // original. The copy has to be taken before the click, while both stand at the same place.
        UniformRandom expectedRandom = services().random;
        const OracleDrawing expected = DrawOracleSymbol(expectedRandom);

        // Each flag starts with the value that fails its check below. If the callback were never
        // run, the test would fail instead of passing on untouched defaults.
        bool resultDuringWait = true;
        bool messageDuringWait = false;
        bool pictureDuringWait = true;
        bool questionShownDuringWait = false;
        // The test clock calls this in the middle of the wait, the only moment at which the state
        // between click and result can be seen. The flags are merely recorded here and checked
        // after the reading has returned.
        services().clock.duringWait([&] {
            resultDuringWait = result() != nullptr;
            messageDuringWait = messageShown(question) && question->isShownWindow();
            pictureDuringWait = pictureShown(question);
            questionShownDuringWait = question->isShownWindow() && question->isWaiting();
        });
        clickPicture(question);

        // The clock keeps a list of the waits asked for. A single entry of 3 shows both the length
        // and that the reading waited only once.
        QCOMPARE(services().clock.waits, QList<int>{3});
        QVERIFY(!resultDuringWait);
        QVERIFY(messageDuringWait);
        QVERIFY(!pictureDuringWait);
        QVERIFY(questionShownDuringWait);

        SymbolResultWindow* shown = result();
        QVERIFY(shown);
        QVERIFY(shown->isShownWindow());
        // Comparing the whole list also proves that no other reading window is still shown beside
        // the result.
        QCOMPARE(workspace().shownWindows(), QList<ReadingWindow*>{shown});
        QVERIFY(!workspace().welcomePanelVisible());
        // The question window stays loaded and hidden, still showing "Please Wait".
        QCOMPARE(workspace().loaded(ReadingSlot::OracleMain), question);
        QVERIFY(!question->isShownWindow());
        QVERIFY(messageShown(question));
        QVERIFY(!question->isWaiting());

        QCOMPARE(control(shown, QStringLiteral("lblNumber"))->text(), QString::number(expected.symbol));
        QCOMPARE(control(shown, QStringLiteral("lblName"))->text(),
                 QString::fromStdString(DegreeLabel(expected.symbol)));
        // Symbol and picture are both checked against the foretold drawing, so a window that drew
        // again for itself or swapped the two would be noticed.
        QCOMPARE(shown->pictureIndex(), expected.picture);
        QCOMPARE(control<PictureBox>(shown, QStringLiteral("picSabian"))->source(),
                 SabianPicturePath(expected.picture));
    }

    void showSymbolReadingFillsTheWindow_data() {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("label");
        QTest::newRow("30 Aries") << 30 << 1 << QString::fromUtf8("30\u00BA Aries");
        // The label counts degrees within a sign of 30 symbols: 57 - 30 is 27, so symbol 57 is the
        // 27th of the second sign, Taurus. A full sign ends on 30, not on 0, which is why 30 is
        // still Aries and 360 is 30 Pisces.
        QTest::newRow("empty interpretation") << 57 << 4 << QString::fromUtf8("27\u00BA Taurus");
        QTest::newRow("first") << 1 << 8 << QString::fromUtf8("1\u00BA Aries");
        QTest::newRow("last") << 360 << 5 << QString::fromUtf8("30\u00BA Pisces");
    }
    void showSymbolReadingFillsTheWindow() {
        QFETCH(int, symbol);
        QFETCH(int, picture);
        QFETCH(QString, label);
        // The function is called directly, without a question window or a wait, so the symbol and
        // picture can be chosen freely.
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle),
                                                       SymbolNumber(symbol), PictureIndex(picture));
        QVERIFY(window);
        QCOMPARE(result(), window);
        QVERIFY(!window->isShownWindow());  // the caller shows it

        // The expected texts come from the catalogue itself, so this checks that the right entry
        // reaches the right control, not the wording of the entry.
        const SabianEntry& entry = CatalogueEntry(SymbolNumber(symbol));
        QCOMPARE(control(window, QStringLiteral("lblName"))->text(), label);
        QCOMPARE(control(window, QStringLiteral("lblNumber"))->text(), QString::number(symbol));
        QCOMPARE(control(window, QStringLiteral("lblSabianSymbolMeaning"))->text(), text(entry.SymbolText));
        auto* description = control<QPlainTextEdit>(window, QStringLiteral("txtDesc"));
        QCOMPARE(description->toPlainText(), text(entry.Interpretation));
        QVERIFY(description->isReadOnly());
        QCOMPARE(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(description->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        auto* pictureBox = control<PictureBox>(window, QStringLiteral("picSabian"));
        // The resource path is written out here instead of calling SabianPicturePath, so that a
        // mistake in that function would not cancel itself out.
        QCOMPARE(pictureBox->source(), QStringLiteral(":/quillon/picture%1.svg").arg(picture));
        QVERIFY(pictureBox->hasPicture());
        QCOMPARE(window->pictureIndex(), PictureIndex(picture));
        // The labels sized to their text show all of it.
        for (const QString& name : {QStringLiteral("lblName"), QStringLiteral("lblNumber")}) {
            QLabel* sized = control(window, name);
            // The width has to follow the text: a label that kept the width of one digit would cut
            // off 360.
            QVERIFY(sized->width() >= sized->sizeHint().width());
        }
    }

    // The symbol's number stands centred under the heading "Number", in both kinds of result and for one to
    // three digits.
    void numberIsCentredUnderItsHeading_data() {
        // The kind travels as an int, which Qt Test can store in a column as it is, and is cast
        // back to ResultKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("oracle, one digit") << int(ResultKind::Oracle) << 7;
        QTest::newRow("oracle, three digits") << int(ResultKind::Oracle) << 360;
        QTest::newRow("numerology, two digits") << int(ResultKind::Numerology) << 42;
        QTest::newRow("numerology, three digits") << int(ResultKind::Numerology) << 117;
    }
    void numberIsCentredUnderItsHeading() {
        QFETCH(int, kind);
        QFETCH(int, number);
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind(kind)), number, 1);
        auto* heading = window->findChild<QLabel*>(QStringLiteral("Label12"));
        auto* shown = window->findChild<QLabel*>(QStringLiteral("lblNumber"));
        QVERIFY(heading && shown);
        QCOMPARE(shown->text(), QString::number(number));
        // Twice the centre is compared so that odd widths need no fractions. A heading at x 10
        // with width 41 gives 61, a number at x 20 with width 20 gives 60; they differ by 1, which
        // is half a pixel. The limit of 2 therefore allows one whole pixel.
        const int headingCentre = heading->x() * 2 + heading->width();
        const int numberCentre = shown->x() * 2 + shown->width();
        QVERIFY2(std::abs(headingCentre - numberCentre) <= 2,
                 qPrintable(
                     QString("heading centre %1, number centre %2").arg(headingCentre / 2.0).arg(numberCentre / 2.0)));
    }

    void emptyInterpretationLeavesOnlyTheBoxEmpty() {
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 57, 2);
        // Makes sure that entry 57 is still the empty one. If the catalogue gained a text there,
        // the test would have to move to another symbol to mean anything.
        QVERIFY(CatalogueEntry(57).Interpretation.empty());
        QVERIFY(control<QPlainTextEdit>(window, QStringLiteral("txtDesc"))->toPlainText().isEmpty());
        // The missing interpretation must not be taken for a missing entry: the symbol text and
        // the number are still filled in.
        QVERIFY(!control(window, QStringLiteral("lblSabianSymbolMeaning"))->text().isEmpty());
        QCOMPARE(control(window, QStringLiteral("lblNumber"))->text(), QStringLiteral("57"));
    }

    void showSymbolReadingRefillsTheLoadedWindowAndRefusesBadNumbers() {
        SymbolResultWindow* first = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 10, 1);
        SymbolResultWindow* second = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 200, 7);
        // There is one result window for each kind. A second reading fills the loaded window
        // again, so a pointer from the first call stays good as long as the window is not
        // unloaded.
        QCOMPARE(second, first);
        QCOMPARE(control(second, QStringLiteral("lblNumber"))->text(), QStringLiteral("200"));
        QCOMPARE(second->pictureIndex(), PictureIndex(7));

        // 0 and 361 lie just outside the valid range 1 to 360. The call returns null, and the
        // check on the slot shows that it leaves no half-made window behind.
        QVERIFY(!ShowSymbolReading(workspace(), resultStyle(ResultKind::Numerology), 0, 1));
        QVERIFY(!ShowSymbolReading(workspace(), resultStyle(ResultKind::Numerology), 361, 1));
        QVERIFY(!result(ResultKind::Numerology));

        // A picture index outside 1..8 shows no picture and fills the rest.
        SymbolResultWindow* noPicture = ShowSymbolReading(workspace(), resultStyle(ResultKind::Numerology), 5, 9);
        // The index is stored as 0, meaning no picture, and not as the 9 that was passed in. Code
        // that reads pictureIndex() can thus rely on 0 or a number from 1 to 8.
        QCOMPARE(noPicture->pictureIndex(), PictureIndex(0));
        QVERIFY(!control<PictureBox>(noPicture, QStringLiteral("picSabian"))->hasPicture());
        QCOMPARE(control(noPicture, QStringLiteral("lblNumber"))->text(), QStringLiteral("5"));
    }

    void backResetsAndShowsTheQuestionWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Back button") << QStringLiteral("cmdOK");
        QTest::newRow("File > Back") << QStringLiteral("mnuFileBack");
    }
    void backResetsAndShowsTheQuestionWindow() {
        // The fetched name hides the member function template control inside this test, which is
        // why the lookup further down has to be written as this->control.
        QFETCH(QString, control);
        frmSabianOracleMain* question = openOracle();
        clickPicture(question);
        SymbolResultWindow* shown = result();
        QVERIFY(shown);
        // The same name may belong to a button or to a menu action. The button is tried first; if
        // there is none, the row means the action.
        if (auto* button = shown->findChild<QPushButton*>(control))
            button->click();
        else
            shown->findChild<QAction*>(control)->trigger();

        // The slot is empty as soon as the click returns, although the window object itself is
        // destroyed only when its deferred deletion is handled. The pointer in shown must not be
        // used after that.
        QVERIFY(!result());
        QVERIFY(question->isShownWindow());
        // Going back undoes what the reading did to the question window: the picture returns and
        // the waiting message goes. Without the reset the window would still show the message and
        // offer nothing to click.
        QVERIFY(pictureShown(question));
        QVERIFY(!messageShown(question));
        QVERIFY(!workspace().welcomePanelVisible());
        QCOMPARE(workspace().shownWindows(), QList<ReadingWindow*>{question});

        // The next click draws anew and fills a fresh window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The copy is taken anew because the first reading has moved the generator on. A copy from
        // the start of the test would foretell the first drawing again.
        UniformRandom expectedRandom = services().random;
        const OracleDrawing expected = DrawOracleSymbol(expectedRandom);
        clickPicture(question);
        // The list now holds the waits of both readings. The extra parentheses keep the comma
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(services().clock.waits, (QList<int>{3, 3}));
        QVERIFY(result() && result()->isShownWindow());
        QCOMPARE(this->control(result(), QStringLiteral("lblNumber"))->text(), QString::number(expected.symbol));
        QVERIFY(!question->isShownWindow());
    }

    void backWithoutAQuestionWindowLeavesTheWelcomePanel() {
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 12, 3);
        window->showWindow();
        // Hiding the panel first makes the last check meaningful: only back() can have brought it
        // up again.
        workspace().setWelcomePanelVisible(false);
        window->back();
        QVERIFY(!result());
        QVERIFY(workspace().shownWindows().isEmpty());
        QVERIFY(workspace().welcomePanelVisible());
    }

    void exitKeysCloseTheResultAndShowTheWelcomePanel_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        // Qt has separate key codes for the main Enter key and the one on the keypad, so each
        // needs its own row.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void exitKeysCloseTheResultAndShowTheWelcomePanel() {
        QFETCH(int, key);
        frmSabianOracleMain* question = openOracle();
        clickPicture(question);
        SymbolResultWindow* shown = result();
        QVERIFY(shown);
        // Being the default button is what ties Enter to Exit and not to Back, so the Enter rows
        // depend on it.
        QVERIFY(control<QPushButton>(shown, QStringLiteral("cmdExit"))->isDefault());
        focusInto(shown);
        // The key goes to the interpretation box, which has the focus, and not to the window. This
        // shows that the read-only text does not swallow Esc or Enter before the window can act on
        // them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!result());
        QVERIFY(workspace().welcomePanelVisible());
        // The question window stays loaded and hidden; only the main window can start a reading again.
        QCOMPARE(workspace().loaded(ReadingSlot::OracleMain), question);
        QVERIFY(!question->isShownWindow());
    }

    void exitControlsUnloadTheResult_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Exit button") << QStringLiteral("cmdExit");
        QTest::newRow("File > Exit") << QStringLiteral("mnuExit");
    }
    void exitControlsUnloadTheResult() {
        QFETCH(QString, control);
        // No question window is loaded here, so Exit is tested on its own: it has nothing to
        // return to and needs nothing but the welcome panel.
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 100, 6);
        window->showWindow();
        workspace().setWelcomePanelVisible(false);
        // As in the test of Back, a button of this name is looked for first and a menu action
        // second.
        if (auto* button = window->findChild<QPushButton*>(control))
            button->click();
        else
            window->findChild<QAction*>(control)->trigger();
        QVERIFY(!result());
        QVERIFY(workspace().welcomePanelVisible());
    }

    void unloadingDuringTheWaitAbandonsTheReading_data() {
        QTest::addColumn<bool>("everyWindow");
        QTest::addColumn<bool>("destroyed");
        // Whether the event loop gets to destroy the unloaded window before the wait ends depends on the
        // loop; both ways must abandon the reading.
        QTest::newRow("question window closed") << false << false;
        QTest::newRow("question window closed and destroyed") << false << true;
        QTest::newRow("another program opened") << true << false;
        QTest::newRow("another program opened, window destroyed") << true << true;
    }
    void unloadingDuringTheWaitAbandonsTheReading() {
        QFETCH(bool, everyWindow);
        QFETCH(bool, destroyed);
        frmSabianOracleMain* question = openOracle();
        // The callback runs while the reading is still on the call stack of the question window.
        // Whatever it unloads here is gone when the reading goes on after the wait, so the reading
        // has to notice that before it draws or shows anything.
        services().clock.duringWait([&] {
            if (everyWindow) {
                // Opening another program unloads every reading window and hides the welcome
                // panel; these two calls stand for that.
                workspace().unloadReadingWindows();
                workspace().setWelcomePanelVisible(false);
            } else {
                question->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
            }
            // This destroys the question window while its own reading is still waiting. After the
            // wait the reading may then not touch any member of the window, not even to ask
            // whether it is still loaded.
            if (destroyed)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        clickPicture(question);
        // One recorded wait proves that the reading had really begun, so the missing result below
        // comes from abandoning it and not from a click that did nothing.
        QCOMPARE(services().clock.waits.size(), 1);
        QVERIFY(!result());
        QVERIFY(!workspace().loaded(ReadingSlot::OracleMain));
        QVERIFY(workspace().shownWindows().isEmpty());
        // Closing the question window brings the welcome panel back. After opening another program
        // it must stay hidden: the abandoned reading may not show it on top of the new program.
        QCOMPARE(workspace().welcomePanelVisible(), !everyWindow);
    }

    void secondRequestDuringTheWaitIsIgnored() {
        frmSabianOracleMain* question = openOracle();
        UniformRandom expectedRandom = services().random;
        const OracleDrawing expected = DrawOracleSymbol(expectedRandom);
        services().clock.duringWait([&] {
            // The second request comes in both ways, as a direct call and as a click whose queued
            // work is then run. Guarding only the click would leave the direct call free to start
            // a second reading inside the first.
            question->findSymbol();
            auto* picture = question->findChild<PictureBox*>(QStringLiteral("picFindSabianSymbol"));
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
            QCoreApplication::processEvents();
        });
        clickPicture(question);
        QCOMPARE(services().clock.waits, QList<int>{3});
        QVERIFY(result());
        QCOMPARE(control(result(), QStringLiteral("lblNumber"))->text(), QString::number(expected.symbol));
        QCOMPARE(result()->pictureIndex(), expected.picture);
        // Only the one reading drew from the generator.
        QCOMPARE(services().random.next(), expectedRandom.next());
    }

    void clipboardIsEmptiedOnlyOfOwnContent_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("own");
        // Six events with two owners each make twelve rows. The formatted row names keep them
        // apart in the test log.
        for (const char* event : {"text change", "press", "move", "release", "click", "double click"}) {
            QTest::addRow("%s, own content", event) << QString::fromLatin1(event) << true;
            QTest::addRow("%s, another program's content", event) << QString::fromLatin1(event) << false;
        }
    }
    void clipboardIsEmptiedOnlyOfOwnContent() {
        QFETCH(QString, event);
        QFETCH(bool, own);
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 30, 1);
        window->showWindow();
        // In a scrolling text box the mouse events go to the viewport, not to the box around it,
        // so the events have to be sent there.
        QWidget* viewport = control<QPlainTextEdit>(window, QStringLiteral("txtDesc"))->viewport();
        // The clipboard is set up after the window has been filled, because filling is itself a
        // text change and could empty it before the event under test.
        services().clipboard.text = QStringLiteral("on the clipboard");
        services().clipboard.ownContent = own;

        const QPoint inside = viewport->rect().center();
        // A different symbol is needed here: filling in number 31 over number 30 really changes
        // the text of the loaded window.
        if (event == QLatin1String("text change"))
            ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 31, 1);
        else if (event == QLatin1String("press"))
            QTest::mousePress(viewport, Qt::LeftButton, {}, inside);
        else if (event == QLatin1String("move")) {
            // A move with no button held, as the pointer passes over the box.
            QMouseEvent move(QEvent::MouseMove, QPointF(inside), viewport->mapToGlobal(QPointF(inside)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            // Sending the event directly fixes its buttons as none and does not depend on where
            // the real pointer stands.
            QApplication::sendEvent(viewport, &move);
        } else if (event == QLatin1String("release"))
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, inside);
        else if (event == QLatin1String("click"))
            QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
        else
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, inside);

        QCOMPARE(services().clipboard.text.isEmpty(), own);
        // Counting the calls catches what the text alone would miss: with content of another
        // program the clipboard must not be cleared at all.
        QCOMPARE(services().clipboard.clears > 0, own);
    }

    void interpretationCannotBeCopied_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("Ctrl+Insert") << QKeySequence(Qt::CTRL | Qt::Key_Insert);
    }
    void interpretationCannotBeCopied() {
        QFETCH(QKeySequence, keys);
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 30, 1);
        focusInto(window);
        auto* description = control<QPlainTextEdit>(window, QStringLiteral("txtDesc"));
        // With an empty text selectAll() would select nothing, and the copy keys would pass the
        // test for the wrong reason.
        QVERIFY(!description->toPlainText().isEmpty());
        description->setFocus();
        description->selectAll();
        QVERIFY(description->textCursor().hasSelection());
        // This test uses the platform clipboard, because a copy made by the text box itself would
        // go there and not through the double. The text set here is a marker that a successful
        // copy would overwrite.
        QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));

        QTest::keySequence(description, keys);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("another program's text"));
        // The context menu is the other usual way to Copy, so it has to be off as well as the
        // keys.
        QCOMPARE(description->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // Dragging starts from a press on the selection; the press there starts a new selection instead.
    void aPressOnTheSelectionCannotDragItOut() {
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Oracle), 30, 1);
        window->showWindow();
        auto* description = control<QPlainTextEdit>(window, QStringLiteral("txtDesc"));
        description->selectAll();
        // A point on the first letters of the text, which the selection covers.
        const QPoint onText = description->cursorRect(QTextCursor(description->document())).center() + QPoint(4, 0);
        QTest::mousePress(description->viewport(), Qt::LeftButton, {}, onText);
        // The check has to come before the release. A text box that allows dragging keeps the
        // selection on the press and drops it only on a release without a drag, so a later check
        // would pass for it too.
        QVERIFY(!description->textCursor().hasSelection());
        QTest::mouseRelease(description->viewport(), Qt::LeftButton, {}, onText);
    }

    void theTwoKindsDiffer_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("frame1Caption");
        QTest::addColumn<QString>("frame3Caption");
        QTest::addColumn<QRect>("frame3");
        QTest::addColumn<QRect>("frame4");
        QTest::addColumn<QRect>("description");
        QTest::addColumn<QRect>("frame6");
        QTest::addColumn<QPoint>("picture");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("interpretationHeading");
        QTest::addColumn<QColor>("descriptionText");
        QTest::addColumn<QColor>("descriptionBase");
        // The oracle has no caption on its outer frame, underlined headings and its own fixed
        // colours, white text on black. Its interpretation heading is Label7, a plain label.
        QTest::newRow("oracle") << int(ResultKind::Oracle) << QStringLiteral("Quillon Sabian Symbols Oracle")
                                << QStringLiteral("frmSabianOracleDisplay") << QString()
                                << QStringLiteral("Sabian Symbols") << twipsRect(240, 240, 7095, 1575)
                                << twipsRect(240, 1920, 7095, 2895) << twipsRect(120, 1200, 6855, 1455)
                                << twipsRect(7560, 240, 2415, 4575) << twipsPoint(240, 1200) << true
                                << QStringLiteral("Label7") << colours::White << colours::Black;
        const QPalette system = QApplication::palette();
        // The numerology window takes its text and base colours from the application palette, so
        // the expected values are read from there and not written out. Its interpretation heading
        // is Label1, a link.
        QTest::newRow("numerology") << int(ResultKind::Numerology)
                                    << QStringLiteral("Quillon Sabian Symbols Numerology")
                                    << QStringLiteral("frmSabianNumerologyDisplay")
                                    << QStringLiteral("Sabian Symbols Numerology Reading")
                                    << QStringLiteral("Sabian Symbol") << twipsRect(240, 360, 7095, 1575)
                                    << twipsRect(240, 2040, 7095, 2655) << twipsRect(240, 1200, 6615, 1215)
                                    << twipsRect(7560, 360, 2415, 4335) << twipsPoint(240, 1080) << false
                                    << QStringLiteral("Label1") << system.color(QPalette::Text)
                                    << system.color(QPalette::Base);
    }
    void theTwoKindsDiffer() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, objectName);
        QFETCH(QString, frame1Caption);
        QFETCH(QString, frame3Caption);
        QFETCH(QRect, frame3);
        QFETCH(QRect, frame4);
        QFETCH(QRect, description);
        QFETCH(QRect, frame6);
        QFETCH(QPoint, picture);
        QFETCH(bool, underlined);
        QFETCH(QString, interpretationHeading);
        QFETCH(QColor, descriptionText);
        QFETCH(QColor, descriptionBase);

        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind(kind)), 30, 1);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->objectName(), objectName);
        QCOMPARE(window->size(), twipsSize(10200, 6615));
        // Geometry, captions and colours are read from the window as filled but not yet shown, so
        // the style has to be fully applied by then.
        QCOMPARE(control<QGroupBox>(window, QStringLiteral("Frame1"))->title(), frame1Caption);
        QCOMPARE(control<QGroupBox>(window, QStringLiteral("Frame3"))->title(), frame3Caption);
        QCOMPARE(control<QWidget>(window, QStringLiteral("Frame3"))->geometry(), frame3);
        QCOMPARE(control<QWidget>(window, QStringLiteral("Frame4"))->geometry(), frame4);
        QCOMPARE(control<QWidget>(window, QStringLiteral("txtDesc"))->geometry(), description);
        QCOMPARE(control<QWidget>(window, QStringLiteral("Frame6"))->geometry(), frame6);
        QCOMPARE(control<QWidget>(window, QStringLiteral("picSabian"))->pos(), picture);
        QCOMPARE(control(window, QStringLiteral("Label12"))->text(), QStringLiteral("Number"));
        QCOMPARE(control(window, QStringLiteral("Label12"))->font().underline(), underlined);
        // A plain label or a link, as the window makes it.
        QWidget* heading = control<QWidget>(window, interpretationHeading);
        QVERIFY(heading);
        // The heading is a different class in each kind. Reading the text as a property works for
        // both without knowing which one it is.
        QCOMPARE(heading->property("text").toString(), QStringLiteral("Interpretation"));
        QCOMPARE(heading->font().underline(), underlined);
        // This local palette hides the namespace colours for the rest of the test; the expected
        // colours were already fetched from the data row.
        const QPalette colours = control<QWidget>(window, QStringLiteral("txtDesc"))->palette();
        QCOMPARE(colours.color(QPalette::Text), descriptionText);
        QCOMPARE(colours.color(QPalette::Base), descriptionBase);

        // Only the numerology heading is a link, to the full-brand page.
        QTest::mouseClick(heading, Qt::LeftButton, {}, heading->rect().center());
        const bool isLink = ResultKind(kind) == ResultKind::Numerology;
        QCOMPARE(services().browser.opened.size(), isLink ? 1 : 0);
        if (isLink)
            QCOMPARE(services().browser.opened.first(), webAddress(WebLink::FullBrandPage));

        // The chrome and the menus are the same in both.
        QCOMPARE(control<QPushButton>(window, QStringLiteral("cmdOK"))->text(), QStringLiteral("&Back"));
        QCOMPARE(control<QPushButton>(window, QStringLiteral("cmdExit"))->text(), QStringLiteral("&Exit"));
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuFileBack"))->text(), QStringLiteral("&Back"));
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
        // This text is not the one of the question window: there the access key stands before
        // Update.
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuUpdate"))->text(),
                 QStringLiteral("&Check for Software Update"));
        QVERIFY(control<QWidget>(window, QStringLiteral("Label61")));
        QVERIFY(control<QWidget>(window, QStringLiteral("lblFullBrand")));
        QVERIFY(control<QWidget>(window, QStringLiteral("lblCobrand")));
    }

    void numerologyBackReturnsToItsOwnQuestionWindow() {
        auto* question = new QuestionStandIn(workspace());
        // Both question windows are loaded and hidden, so Back has a real choice. A result window
        // that returned to the oracle for either kind would show the wrong one here.
        auto* oracleQuestion = new frmSabianOracleMain(workspace());
        SymbolResultWindow* window = ShowSymbolReading(workspace(), resultStyle(ResultKind::Numerology), 77, 2);
        window->showWindow();
        workspace().setWelcomePanelVisible(false);
        control<QPushButton>(window, QStringLiteral("cmdOK"))->click();
        // Exactly one reset is expected, and it is the result window that asks for it.
        QCOMPARE(question->resets, 1);
        QVERIFY(question->isShownWindow());
        QVERIFY(!oracleQuestion->isShownWindow());
        QVERIFY(!result(ResultKind::Numerology));
        QVERIFY(!workspace().welcomePanelVisible());
    }

    // Every picture is in the program drawn for pixel ratios 1 and 2, and the drawing is what drawing the SVG
    // now gives: a picture changed without the build drawing it again, or drawn another way, shows here.
    void buildTimePicturesMatchTheSvg_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("ratio");
        // With findsymbol.svg and the numbered pictures, each at two ratios, every file gives two
        // rows. A new picture is covered as soon as PictureCount includes it.
        QStringList files{QStringLiteral(":/quillon/findsymbol.svg")};
        for (PictureIndex k = FirstPicture; k <= PictureCount; ++k)
            files << SabianPicturePath(k);
        for (const QString& file : files)
            for (const int ratio : {1, 2})
                QTest::addRow("%s at %dx", qPrintable(file.section('/', -1)), ratio) << file << ratio;
    }
    void buildTimePicturesMatchTheSvg() {
        QFETCH(QString, file);
        QFETCH(int, ratio);
        QImage drawn(prerenderedScreenPictureFile(file, ratio));
        // A null image means that the program holds no drawing for this file and ratio, which is
        // worth telling apart from a drawing that differs.
        QVERIFY(!drawn.isNull());
        drawn.setDevicePixelRatio(ratio);
        QSvgRenderer renderer(file);
        const QImage now = renderSvgPictureForScreen(renderer, ratio);
        // The sizes are in device pixels: a picture of 128 by 111 has to be stored as 256 by 222
        // for ratio 2.
        QCOMPARE(drawn.size(), renderer.defaultSize() * ratio);
        // Both images are brought to one format first, because images stored in different formats
        // can compare as unequal although they show the same colours.
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 now.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // A picture box shows the same pixels whether it has the build's drawing for its size or draws the SVG:
    // at the picture's own size it shows the drawing, at another it draws the vectors. Where a picture is
    // see-through (the crystal ball's rounded corners), the drawing laid over the background may round a
    // colour one step away from the vectors drawn straight onto it.
    void pictureBoxShowsThePictureAtAnySize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // steps is the largest difference allowed in any colour channel, and fromBuild says
        // whether the box is expected to use the build's drawing. Only the row with see-through
        // parts at its own size is allowed a difference.
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("fromBuild");
        const QString ball = QStringLiteral(":/quillon/findsymbol.svg");
        QTest::newRow("findsymbol, own size") << ball << QSize(128, 111) << 1 << true;
        QTest::newRow("findsymbol, larger") << ball << QSize(256, 222) << 0 << false;
        QTest::newRow("picture 3, own size") << SabianPicturePath(3) << QSize(128, 160) << 0 << true;
        QTest::newRow("picture 3, larger") << SabianPicturePath(3) << QSize(192, 240) << 0 << false;
        QTest::newRow("picture 3, smaller") << SabianPicturePath(3) << QSize(64, 80) << 0 << false;
    }
    void pictureBoxShowsThePictureAtAnySize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, steps);
        QFETCH(bool, fromBuild);
        PictureBox box;
        box.setSource(file);
        box.resize(size);
        // A drawing kept from an earlier row would be found below even if this box had drawn the
        // vectors, so the cache has to be empty before the box paints.
        QPixmapCache::clear();
        // grab() paints the box without showing it. The image has the pixel ratio of the box, and
        // the comparison of sizes below expects that to be 1.
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The build's drawing, once read, is kept in the pixmap cache.
        QPixmap kept;
        // The cache shows which way the box took. Equal pixels alone could not tell, since both
        // ways are meant to look the same.
        QCOMPARE(QPixmapCache::find(prerenderedScreenPictureFile(file, 1), &kept), fromBuild);

        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // The box paints its picture over its window colour, so the expected image starts from the
        // same background; otherwise see-through parts would differ.
        expected.fill(box.palette().color(QPalette::Window));
        QPainter painter(&expected);
        QSvgRenderer renderer(file);
        paintSvgPicture(renderer, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // Painting has to be finished before the pixels of the image are read.
        painter.end();
        QCOMPARE(shown.size(), expected.size());
        int largest = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                // Keeps the worst difference of any channel over the whole picture. A red of 200
                // against 201 gives 1, which passes where one step is allowed and fails where none
                // is; many small differences do not add up.
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        QVERIFY2(largest <= steps, qPrintable(QStringLiteral("a colour differs by %1 steps").arg(largest)));
        QVERIFY(box.hasPicture());
    }
};

// Widgets, palette, clipboard and focus need a QApplication, which this macro sets up before the
// tests run.
QTEST_MAIN(TestOracleWindows)
#include "test_oracle_windows.moc"
