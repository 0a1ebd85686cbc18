// The main window: navigation between the programs and the welcome panel, the hover underline, the
// placing by screen width, the menus and links, the About box and the exit. The three programs are stood in
// for by small fake reading windows that log their unloading.
#include "shell/frmMDI.h"

#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/chrome/Twips.h"
#include "shell/chrome/WebLinks.h"
#include "tests/doubles/TestServices.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Every unload of a fake window, in order.
QStringList unloadLog;
// Counts on through the whole run, since init() does not reset it, so a window made later has a
// higher serial than one made before it.
int windowsMade = 0;

// A reading window with just enough to be told apart: its name for the log and its serial for its
// age. The tests create it with new and find it again through the workspace by its slot.
class FakeWindow : public ReadingWindow {
public:
    FakeWindow(Workspace& workspace, ReadingSlot slot, const QString& name)
        : ReadingWindow(workspace, slot, name, 6000, 3000), name(name), serial(++windowsMade) {
        // File > Exit is wired to unload(), so a test can close the window through its menu as a
        // user would. The object names are the ones the main window's own menus carry too.
        QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
        connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
                &ReadingWindow::unload);
        addHelpMenu();
    }
    const QString name;
    const int serial;

protected:
    // Called by the base class while the window unloads. Hiding a window adds nothing to the log,
    // so an entry means a real unload.
    void unloading() override { unloadLog.append(name); }
};

// The two slots a program can fill: one for its question window, one for the result window that
// replaces it on screen.
struct FakeProgram {
    QString name;
    ReadingSlot questionSlot;
    ReadingSlot resultSlot;
};

// The enum value is the index, so the rows must stay in the order of Program. The table is static,
// which keeps the returned reference valid after the call.
const FakeProgram& fakeProgram(Program program) {
    static const FakeProgram programs[] = {
        {QStringLiteral("astrology"), ReadingSlot::AstrologyMain, ReadingSlot::AstrologyDisplay},
        {QStringLiteral("numerology"), ReadingSlot::NumerologyMain, ReadingSlot::NumerologyDisplay},
        {QStringLiteral("oracle"), ReadingSlot::OracleMain, ReadingSlot::OracleDisplay},
    };
    return programs[static_cast<int>(program)];
}

// A question window whose reading shows the program's result window in its place.
class FakeQuestion final : public FakeWindow {
public:
    // Fills the program's question slot, which is where question() looks for it later.
    FakeQuestion(Workspace& workspace, Program program)
        : FakeWindow(workspace, fakeProgram(program).questionSlot, fakeProgram(program).name), m_program(program) {}

    // The welcome panel is hidden after the windows change, or (panelFirst) before.
    FakeWindow* showResult(bool panelFirst = false) {
        // The result is a second window in its own slot. The question window is only hidden, so
        // both are loaded afterwards and the next navigation has to unload two windows.
        auto* result = new FakeWindow(workspace(), fakeProgram(m_program).resultSlot, name + QStringLiteral(" result"));
        if (panelFirst)
            workspace().setWelcomePanelVisible(false);
        // Hiding comes before showing, so for a moment no reading window is shown. The main window
        // has to bear that gap with the welcome panel still up and, when panelFirst is set, with
        // it already gone.
        hideWindow();
        result->showWindow();
        if (!panelFirst)
            workspace().setWelcomePanelVisible(false);
        return result;
    }

private:
    Program m_program;
};

// A menu bar lists the action of each menu, not the menu itself. Comparing these pointers tells
// whose menus are on the bar even when two windows have menus with the same captions.
QList<QAction*> menuActions(const QList<QMenu*>& menus) {
    QList<QAction*> actions;
    for (QMenu* menu : menus)
        actions.append(menu->menuAction());
    return actions;
}

// QMdiArea puts a frame widget around a window, and that frame is what has a position in the area.
// The result is null if the window's parent is not such a frame.
QMdiSubWindow* subWindowOf(QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}
}  // namespace

// Each test, and each row of a test with data, gets a new main window, new services and empty logs
// from init(), so no test depends on what another left open. The tests act through real clicks,
// menu actions and mouse moves, and then look at the workspace, the unload log and the recorded
// browser calls.
class TestFrmMdi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonOrCaptionOpensItsProgram_data();
    void buttonOrCaptionOpensItsProgram();
    void navigationUnloadsTheOpenProgramInSlotOrder_data();
    void navigationUnloadsTheOpenProgramInSlotOrder();
    void reopeningTheOpenProgramGivesAFreshWindow();
    void plainCaptionsOnlyUnload_data();
    void plainCaptionsOnlyUnload();
    void unloadingAReadingWindowShowsTheWelcomePanel();
    void programWithoutWindowKeepsTheWelcomePanel();
    void hidingOrClosingAReadingWindowEmptiesThePixmapCache();
    void menuBarFollowsTheShownReadingWindow_data();
    void menuBarFollowsTheShownReadingWindow();
    void menuLeftOpenClosesWhenItsWindowGivesWay();
    void hoverUnderline_data();
    void hoverUnderline();
    void placingFollowsTheScreenWidth_data();
    void placingFollowsTheScreenWidth();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void linkPointerOnClickableLabels_data();
    void linkPointerOnClickableLabels();
    void aboutBoxIsModalAndClosesWithEnterOrEsc_data();
    void aboutBoxIsModalAndClosesWithEnterOrEsc();
    void exitUnloadsReadingWindowsThenRunsTheExitHandler_data();
    void exitUnloadsReadingWindowsThenRunsTheExitHandler();
    void bottomStripStaysInsideTheWindow_data();
    void bottomStripStaysInsideTheWindow();
    void aboutBoxIsCentredOnTheScreen_data();
    void aboutBoxIsCentredOnTheScreen();
    void aboutBoxShowsItsTextsWholeAndLinksTheBugTracker();

private:
    // Finds a control by its object name at any depth and ends the run if there is none, so
    // callers can use the result without a null check. A QVERIFY could not be used here, as it
    // returns without a value.
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        T* found = m_mdi->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Searches only the main window's direct children for the menu, because the fake windows
    // further down have a menu called mnuFile as well.
    QAction* ownAction(const QString& menu, const QString& name) const {
        return m_mdi->findChild<QMenu*>(menu, Qt::FindDirectChildrenOnly)->findChild<QAction*>(name);
    }
    // The cast holds because the tests put nothing but a FakeQuestion into a question slot. An
    // empty slot gives null.
    FakeQuestion* question(Program program) const {
        return static_cast<FakeQuestion*>(m_mdi->workspace().loaded(fakeProgram(program).questionSlot));
    }
    // Asks every slot, so hidden windows count as loaded too, which a look at the shown windows
    // would miss.
    bool nothingLoaded() const {
        for (int slot = 0; slot < ReadingSlotCount; ++slot)
            if (m_mdi->workspace().loaded(static_cast<ReadingSlot>(slot)))
                return false;
        return true;
    }
    // A default QPoint is null, and Qt Test then clicks the middle of the widget.
    void click(QWidget* widget, QPoint at = {}) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    // A mouse move with no button pressed, delivered as the window system delivers it: to the widget under
    // the pointer, then up through its parents while they ignore it.
    void moveOver(QWidget* widget, QPoint at) {
        // With no button down, Qt gives a move only to widgets that have mouse tracking on, so
        // this also fails if a caption loses its tracking.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // Declared before m_mdi because members are destroyed in reverse order: the main window is
    // built on these services and must go first.
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<frmMDI> m_mdi;
    QList<Program> m_opened;  // every call of an opener
};

// Runs once, before the first window is made, so that every test measures its controls in the look
// the program uses.
void TestFrmMdi::initTestCase() {
    applyProgramLook();
}

void TestFrmMdi::init() {
    // The log is a global and outlives the main window, so entries from the previous test have to
    // be cleared here.
    unloadLog.clear();
    m_opened.clear();
    m_services = std::make_unique<TestServices>();
    m_mdi = std::make_unique<frmMDI>(m_services->services);
    // The opener notes the call before it makes the window, so m_opened shows a program being
    // asked for independently of what the workspace holds afterwards.
    for (Program program : {Program::Astrology, Program::Numerology, Program::Oracle})
        m_mdi->setProgramOpener(program, [this, program](Workspace& workspace) -> ReadingWindow* {
            m_opened.append(program);
            return new FakeQuestion(workspace, program);
        });
    m_mdi->setGeometry(m_mdi->screen()->availableGeometry());
    m_mdi->show();
    // Clicks, pop-up menus and geometry are only reliable once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_mdi.get()));
}

void TestFrmMdi::cleanup() {
    // The main window goes while its services still exist; the reverse order would leave it with
    // references to destroyed objects.
    m_mdi.reset();
    m_services.reset();
}

// Each program can be reached in two ways: buttons 0 to 2 and captions 3 to 5 lead to the same
// three programs in the same order.
void TestFrmMdi::buttonOrCaptionOpensItsProgram_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Program>("program");
    QTest::newRow("astrology button") << "cmdSelectOption0"
                                      << "Sabian Symbols Astrology" << Program::Astrology;
    QTest::newRow("numerology button") << "cmdSelectOption1"
                                       << "Sabian Symbols Numerology" << Program::Numerology;
    QTest::newRow("oracle button") << "cmdSelectOption2"
                                   << "Sabian Symbols Oracle" << Program::Oracle;
    QTest::newRow("astrology caption") << "lblCaption3"
                                       << "Sabian Symbols Astrology" << Program::Astrology;
    QTest::newRow("numerology caption") << "lblCaption4"
                                        << "Sabian Symbols Numerology" << Program::Numerology;
    QTest::newRow("oracle caption") << "lblCaption5"
                                    << "Sabian Symbols Oracle" << Program::Oracle;
}

void TestFrmMdi::buttonOrCaptionOpensItsProgram() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(Program, program);
    QWidget* clicked = widget(control);
    const auto* button = qobject_cast<QPushButton*>(clicked);
    // The captions are not push buttons, so their text is read through the Qt property. A control
    // without that property gives an empty string and fails here.
    QCOMPARE(button ? button->text() : clicked->property("text").toString(), text);

    click(clicked);

    // Comparing the whole list also catches a click that opens the program twice.
    QCOMPARE(m_opened, QList<Program>{program});
    FakeQuestion* window = question(program);
    QVERIFY(window);
    QVERIFY(window->isShownWindow());
    QVERIFY(!m_mdi->welcomePanelVisible());
    QCOMPARE(m_mdi->workspace().shownWindows(), QList<ReadingWindow*>{window});
    // The workspace takes the welcome panel's place, right under the button strip, and the window sits at its
    // top, centred on the screen.
    QCOMPARE(m_mdi->workspace().area().geometry().top(), widget("Picture1")->geometry().bottom() + 1);
    QMdiSubWindow* sub = subWindowOf(window);
    // The centring is horizontal only. On a screen 1600 wide, a frame 600 wide belongs at x =
    // (1600 - 600) / 2 = 500, with y at 0.
    QCOMPARE(sub->pos(), QPoint((m_mdi->screen()->geometry().width() - sub->width()) / 2, 0));
    QCOMPARE(m_mdi->menuBar()->actions(), menuActions(window->menus()));
}

void TestFrmMdi::navigationUnloadsTheOpenProgramInSlotOrder_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("oracle button") << "cmdSelectOption2";
    QTest::newRow("oracle caption") << "lblCaption5";
}

// The setup has a shown result window and a hidden question window of the same program, so the
// test shows that navigation unloads by slot and not by what is visible.
void TestFrmMdi::navigationUnloadsTheOpenProgramInSlotOrder() {
    QFETCH(QString, control);
    click(widget("cmdSelectOption1"));
    FakeWindow* result = question(Program::Numerology)->showResult();
    // A QPointer turns null when its object is deleted, so the check further down holds whether
    // the window is deleted at once or only marked as unloaded for now.
    QPointer<FakeWindow> numerologyResult(result);
    QVERIFY(!question(Program::Numerology)->isShownWindow());

    click(widget(control));

    // Both numerology windows, the hidden question window included, go in slot order.
    QCOMPARE(unloadLog, (QStringList{"numerology", "numerology result"}));
    QVERIFY(!m_mdi->workspace().loaded(ReadingSlot::NumerologyMain));
    QVERIFY(!m_mdi->workspace().loaded(ReadingSlot::NumerologyDisplay));
    QVERIFY(!numerologyResult || numerologyResult->isUnloaded());
    FakeQuestion* oracle = question(Program::Oracle);
    QVERIFY(oracle);
    QCOMPARE(m_mdi->workspace().shownWindows(), QList<ReadingWindow*>{oracle});
    QVERIFY(!m_mdi->welcomePanelVisible());
}

// Clicking the button of the program that is already open must not bring its old question window
// back: both of its windows unload and a new one is made.
void TestFrmMdi::reopeningTheOpenProgramGivesAFreshWindow() {
    click(widget("cmdSelectOption2"));
    QPointer<FakeQuestion> first(question(Program::Oracle));
    // The serial is copied now because the window may already be gone when it is compared.
    const int firstSerial = first->serial;
    first->showResult();

    click(widget("cmdSelectOption2"));

    QCOMPARE(unloadLog, (QStringList{"oracle", "oracle result"}));
    QVERIFY(!first || first->isUnloaded());
    FakeQuestion* fresh = question(Program::Oracle);
    QVERIFY(fresh);
    // The serial proves that this is a new window. A pointer comparison would not, as the new
    // object may get the address of the deleted one.
    QVERIFY(fresh->serial > firstSerial);
    QVERIFY(fresh->isShownWindow());
    QVERIFY(!m_mdi->workspace().loaded(ReadingSlot::OracleDisplay));
    QVERIFY(!m_mdi->welcomePanelVisible());
}

void TestFrmMdi::plainCaptionsOnlyUnload_data() {
    QTest::addColumn<int>("caption");
    QTest::addColumn<bool>("windowsLoaded");
    // Captions 0 to 2 have no program. Each is tried with an empty workspace, where the click must
    // do no harm, and with every slot filled.
    for (int caption : {0, 1, 2}) {
        QTest::addRow("caption %d, welcome panel only", caption) << caption << false;
        QTest::addRow("caption %d, all six windows loaded", caption) << caption << true;
    }
}

void TestFrmMdi::plainCaptionsOnlyUnload() {
    QFETCH(int, caption);
    QFETCH(bool, windowsLoaded);
    if (windowsLoaded) {
        // One window in every slot, made in reverse order, so that only the unloading decides the order.
        Workspace& workspace = m_mdi->workspace();
        // The windows go into their slots without being shown, so the welcome panel stays up. The
        // expected log has the three question windows first and then the three results.
        new FakeWindow(workspace, ReadingSlot::OracleDisplay, "oracle result");
        new FakeWindow(workspace, ReadingSlot::NumerologyDisplay, "numerology result");
        new FakeWindow(workspace, ReadingSlot::AstrologyDisplay, "astrology result");
        new FakeQuestion(workspace, Program::Oracle);
        new FakeQuestion(workspace, Program::Numerology);
        new FakeQuestion(workspace, Program::Astrology);
    }

    click(widget(QStringLiteral("lblCaption%1").arg(caption)));

    if (windowsLoaded)
        QCOMPARE(unloadLog, (QStringList{"astrology", "numerology", "oracle", "astrology result", "numerology result",
                                         "oracle result"}));
    else
        QVERIFY(unloadLog.isEmpty());
    QVERIFY(nothingLoaded());
    // Unloading is all these captions do: no program opens, and the browser check below shows that
    // no page does either.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_mdi->welcomePanelVisible());
    QVERIFY(m_services->browser.opened.isEmpty());
}

// Unloading the shown result does not bring the question window back into view; the welcome panel
// takes its place and the question window waits, hidden, for the next navigation.
void TestFrmMdi::unloadingAReadingWindowShowsTheWelcomePanel() {
    click(widget("cmdSelectOption2"));
    FakeQuestion* oracle = question(Program::Oracle);
    FakeWindow* result = oracle->showResult();
    QVERIFY(!m_mdi->welcomePanelVisible());

    result->unload();

    // The question window stays loaded, hidden; the welcome panel is back and the workspace under it again.
    QVERIFY(m_mdi->welcomePanelVisible());
    // The same pointer as before: the question window has been kept, not made anew.
    QCOMPARE(question(Program::Oracle), oracle);
    QVERIFY(!oracle->isShownWindow());
    QCOMPARE(m_mdi->workspace().area().geometry().top(), widget("picMain")->geometry().bottom() + 1);

    // A caption without a program unloads the hidden question window and changes nothing else.
    click(widget("lblCaption0"));
    // The result comes first here because it was unloaded on its own before the caption was
    // clicked. Slot order applies only within one navigation.
    QCOMPARE(unloadLog, (QStringList{"oracle result", "oracle"}));
    QVERIFY(nothingLoaded());
    QVERIFY(m_mdi->welcomePanelVisible());
}

void TestFrmMdi::programWithoutWindowKeepsTheWelcomePanel() {
    click(widget("cmdSelectOption1"));
    // Replaces the opener that init() set. The change lasts for this test only, since the next one
    // gets a new main window.
    m_mdi->setProgramOpener(Program::Oracle, [](Workspace&) -> ReadingWindow* { return nullptr; });

    click(widget("cmdSelectOption2"));

    // The numerology window went; with nothing to show, the welcome panel stays rather than a blank workspace.
    QCOMPARE(unloadLog, QStringList{"numerology"});
    QVERIFY(nothingLoaded());
    QVERIFY(m_mdi->welcomePanelVisible());
}

void TestFrmMdi::hidingOrClosingAReadingWindowEmptiesThePixmapCache() {
    click(widget("cmdSelectOption2"));
    FakeQuestion* oracle = question(Program::Oracle);
    // The pixmap stands for a button face. The cache is shared by the whole process, so an entry
    // drawn for one window would otherwise stay after that window is gone.
    QPixmap face(40, 20);
    face.fill(Qt::gray);
    const QString key = QStringLiteral("a button face drawn for the oracle window");

    QPixmap found;

    // A window that gives way to another, hidden, leaves nothing drawn for it behind...
    QPixmapCache::insert(key, face);
    FakeWindow* result = oracle->showResult();
    // The lookup must fail, which shows that hiding alone was enough to empty the cache. The entry
    // is then inserted again so that the second half tests the unloading by itself.
    QVERIFY(!QPixmapCache::find(key, &found));

    // ...nor does a window that closes.
    QPixmapCache::insert(key, face);
    result->unload();
    QVERIFY(!QPixmapCache::find(key, &found));
}

// Both orders in which a program may swap its windows. With the panel gone first there is a moment
// with neither panel nor shown window, and the bar must still end up with the result's menus.
void TestFrmMdi::menuBarFollowsTheShownReadingWindow_data() {
    QTest::addColumn<bool>("panelFirst");
    QTest::newRow("welcome panel hidden after the result shows") << false;
    QTest::newRow("welcome panel hidden before the result shows") << true;
}

void TestFrmMdi::menuBarFollowsTheShownReadingWindow() {
    QFETCH(bool, panelFirst);
    // In each menu this finds the action that has the menu's own name, which is the one the bar
    // lists. These two are the bar's contents while no reading window is shown.
    const QList<QAction*> own{ownAction("mnuFile", "mnuFile"), ownAction("mnuHelp", "mnuHelp")};
    QCOMPARE(m_mdi->menuBar()->actions(), own);

    click(widget("lblCaption4"));
    FakeQuestion* numerology = question(Program::Numerology);
    QCOMPARE(m_mdi->menuBar()->actions(), menuActions(numerology->menus()));

    FakeWindow* result = numerology->showResult(panelFirst);
    QCOMPARE(m_mdi->menuBar()->actions(), menuActions(result->menus()));

    // The result window's own File > Exit unloads it; the hidden question window has no say in the menu bar.
    result->findChild<QAction*>("mnuExit")->trigger();
    // With the result gone, the bar returns to the main window's menus and not to those of the
    // question window, which is still loaded but hidden.
    QCOMPARE(m_mdi->menuBar()->actions(), own);
}

void TestFrmMdi::menuLeftOpenClosesWhenItsWindowGivesWay() {
    // A reading's wait keeps the event loop running: the user may open the question window's File menu and
    // leave it open while the result window takes the question window's place. Its Exit would then unload
    // the hidden question window and bring the welcome panel back over the result.
    click(widget("lblCaption5"));
    FakeQuestion* oracle = question(Program::Oracle);
    QMenu* file = oracle->menus().first();
    QMenuBar* bar = m_mdi->menuBar();
    // A real click on the bar opens the menu as a pop-up and returns at once, so the test can go
    // on while the menu is open.
    click(bar, bar->actionGeometry(file->menuAction()).center());
    // Without this check the test would also pass if the menu had never opened.
    QVERIFY(file->isVisible());

    FakeWindow* result = oracle->showResult();
    QVERIFY(!file->isVisible());
    QCOMPARE(bar->actions(), menuActions(result->menus()));
    QVERIFY(result->isShownWindow());
    QVERIFY(!m_mdi->welcomePanelVisible());
}

void TestFrmMdi::hoverUnderline_data() {
    QTest::addColumn<int>("caption");
    QTest::newRow("astrology") << 3;
    QTest::newRow("numerology") << 4;
    QTest::newRow("oracle") << 5;
}

// The underline is set by passing over a program caption and stays until the pointer reaches the
// bare welcome panel, so two captions can be underlined at once. The last move goes near the
// panel's lower left corner, clear of the captions.
void TestFrmMdi::hoverUnderline() {
    QFETCH(int, caption);
    // Looks at all six captions and returns the underlined ones in ascending order, so an
    // underline on a wrong caption shows up too.
    auto underlined = [this] {
        QList<int> captions;
        for (int i = 0; i < 6; ++i)
            if (widget(QStringLiteral("lblCaption%1").arg(i))->font().underline())
                captions.append(i);
        return captions;
    };
    QWidget* link = widget(QStringLiteral("lblCaption%1").arg(caption));

    moveOver(link, link->rect().center());
    QCOMPARE(underlined(), QList<int>{caption});

    // Leaving for the button strip, the bottom band, or passing over a plain caption keeps the underline.
    moveOver(widget("Picture1"), QPoint(5, 5));
    moveOver(widget("PicCoBrand"), QPoint(widget("PicCoBrand")->width() / 2, 5));
    moveOver(widget("lblCaption0"), widget("lblCaption0")->rect().center());
    moveOver(widget("lblCaption1"), widget("lblCaption1")->rect().center());
    QCOMPARE(underlined(), QList<int>{caption});

    // Another program caption underlines too, without clearing the first.
    const int other = caption == 5 ? 3 : caption + 1;
    // The second caption is the next one, or 3 after 5: from 3 it is 4, from 4 it is 5.
    QWidget* otherLink = widget(QStringLiteral("lblCaption%1").arg(other));
    moveOver(otherLink, otherLink->rect().center());
    QCOMPARE(underlined().size(), 2);

    // Only the bare welcome panel clears the underlines.
    moveOver(widget("picMain"), QPoint(5, widget("picMain")->height() - 5));
    QCOMPARE(underlined(), QList<int>{});
}

void TestFrmMdi::placingFollowsTheScreenWidth_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1600 wide") << 1600;
    QTest::newRow("1024 wide") << 1024;
}

void TestFrmMdi::placingFollowsTheScreenWidth() {
    QFETCH(int, width);
    QScreen* target = nullptr;
    QScreen* other = nullptr;
    // The conditional yields one of the two pointers as the target of the assignment, so each
    // screen lands in one of them. If several screens match, the last one wins.
    for (QScreen* screen : QGuiApplication::screens())
        (screen->geometry().width() == width ? target : other) = screen;
    // Both screens are needed: without a move from one width to another, only the first placing
    // would be tested and not the placing anew.
    if (!target || !other)
        QSKIP("the platform offers no second screen of another width");
    // The window starts on the other screen and moves to this one, as when the user drags it there.
    m_mdi->setScreen(other);
    m_mdi->setGeometry(other->availableGeometry());
    // The window system may report the change of screen later, so the test waits for it. Without
    // the wait, the second move could start before the first had taken effect.
    QTRY_COMPARE(m_mdi->screen(), other);
    m_mdi->setScreen(target);
    m_mdi->setGeometry(target->availableGeometry());
    QTRY_COMPARE(m_mdi->screen(), target);

    QWidget* exit = widget("cmdMdiExit");
    // right() is the last pixel inside the button, so one more gives its outer edge, which must be
    // twips(120) short of the screen's width.
    QCOMPARE(exit->geometry().right() + 1, width - twips(120));
    for (QString name : {"lblVeldtmoorBanner", "picButtonContainer", "lblCaption0", "lblCaption1", "lblCaption2",
                         "lblCaption3", "lblCaption4", "lblCaption5"}) {
        QWidget* named = widget(name);
        // Doubling avoids half pixels. A control 301 wide on a screen 1600 wide sits at x = 649,
        // and 2 * 649 + 301 = 1599 is one short, which the tolerance of 1 allows.
        QVERIFY2(qAbs(2 * named->x() + named->width() - width) <= 1, qPrintable(name));
    }
}

void TestFrmMdi::linksOpenTheirAddresses_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");  // for menu items
    QTest::addColumn<WebLink>("link");
    QTest::newRow("Help > Online Help") << "mnuOnline"
                                        << "&Online Help" << WebLink::OnlineHelpPage;
    QTest::newRow("Help > Visit Us Online") << "mnuVisit"
                                            << "&Visit Us Online" << WebLink::HomePage;
    QTest::newRow("Help > Check for Software Update") << "mnuUpdate"
                                                      << "Check for Software &Update" << WebLink::UpdatePage;
    QTest::newRow("banner") << "lblVeldtmoorBanner" << QString() << WebLink::HomePage;
    QTest::newRow("banner strip") << "Picture6" << QString() << WebLink::HomePage;
    QTest::newRow("branding link") << "Label7" << QString() << WebLink::FullBrandPage;
}

// Names that begin with mnu are triggered as menu actions and have their caption checked; the
// others are clicked as controls.
void TestFrmMdi::linksOpenTheirAddresses() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(WebLink, link);

    if (control.startsWith("mnu")) {
        QAction* action = ownAction("mnuHelp", control);
        QCOMPARE(action->text(), caption);
        action->trigger();
    } else {
        // The strip is clicked on its bare left end, away from the banner.
        click(widget(control), control == "Picture6" ? QPoint(3, 3) : QPoint());
    }

    // Exactly one address is expected. The banner lies on the strip and both lead to the same
    // page, so a click handled by both would show up as a second entry.
    QCOMPARE(m_services->browser.opened, QList<QUrl>{webAddress(link)});
    QVERIFY(m_mdi->welcomePanelVisible());
    QVERIFY(nothingLoaded());
}

void TestFrmMdi::linkPointerOnClickableLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("link");
    for (QString name : {"Picture6", "lblVeldtmoorBanner", "lblCaption3", "lblCaption4", "lblCaption5", "Label7"})
        QTest::newRow(qPrintable(name)) << name << true;
    for (QString name : {"lblCaption0", "lblCaption1", "lblCaption2"})
        QTest::newRow(qPrintable(name)) << name << false;
}

// One comparison covers both kinds of row: clickable labels must have the link pointer, and plain
// captions must not.
void TestFrmMdi::linkPointerOnClickableLabels() {
    QFETCH(QString, control);
    QFETCH(bool, link);
    QCOMPARE(widget(control)->cursor() == linkPointer(), link);
}

void TestFrmMdi::aboutBoxIsModalAndClosesWithEnterOrEsc_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestFrmMdi::aboutBoxIsModalAndClosesWithEnterOrEsc() {
    QFETCH(int, key);
    QString shownName;
    QString shownTitle;
    bool closedByKey = false;
    // The box runs its own event loop and trigger() returns only when it has closed, so the timer
    // is set beforehand and fires inside that loop. The locals captured by reference are still
    // alive then.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // If no box is up, the names stay empty and the comparisons after the trigger fail.
        if (!box)
            return;
        shownName = box->objectName();
        shownTitle = box->windowTitle();
        QTest::keyClick(box, Qt::Key(key));
        // Read before the fallback below, so a box that had to be closed by the test does not
        // count as closed by its key.
        closedByKey = !box->isVisible();
        if (!closedByKey)
            box->close();  // so that a failing key does not hang the test
    });

    ownAction("mnuHelp", "mnuAbout")->trigger();

    QCOMPARE(shownName, QStringLiteral("frmAbout"));
    QCOMPARE(shownTitle, QStringLiteral("Quillon Sabian Symbols v1.25"));
    QVERIFY(closedByKey);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_services->browser.opened.isEmpty());
}

void TestFrmMdi::exitUnloadsReadingWindowsThenRunsTheExitHandler_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cmdMdiExit") << "cmdMdiExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

// All three ways out must follow one order: unload the reading windows, hidden ones included, and
// only then run the exit handler, once.
void TestFrmMdi::exitUnloadsReadingWindowsThenRunsTheExitHandler() {
    QFETCH(QString, how);
    click(widget("cmdSelectOption1"));
    question(Program::Numerology)->showResult();
    int handlerRuns = 0;
    QStringList unloadedBeforeHandler;
    // Starts as true so that a handler that does not run cannot look like a success.
    bool windowsLeft = true;
    m_mdi->setExitHandler([&] {
        ++handlerRuns;
        // The log is copied at the moment of the call; read after the exit, it could not tell
        // whether the windows went before or after the handler.
        unloadedBeforeHandler = unloadLog;
        windowsLeft = !nothingLoaded();
    });

    if (how == "cmdMdiExit")
        click(widget(how));
    else if (how == "mnuExit")
        ownAction("mnuFile", how)->trigger();
    else
        m_mdi->close();

    QCOMPARE(handlerRuns, 1);
    QCOMPARE(unloadedBeforeHandler, (QStringList{"numerology", "numerology result"}));
    QVERIFY(!windowsLeft);
    QVERIFY(!m_mdi->isVisible());
}

void TestFrmMdi::bottomStripStaysInsideTheWindow_data() {
    QTest::addColumn<int>("height");  // of the window's inside, title bar excluded
    QTest::addColumn<bool>("readingShown");
    // 30 is taken off for the title bar, so an available height of 700 leaves 670 for the inside
    // of the window.
    QTest::newRow("available height 700, welcome panel") << 700 - 30 << false;
    QTest::newRow("available height 600, welcome panel") << 600 - 30 << false;
    QTest::newRow("available height 700, reading window") << 700 - 30 << true;
    QTest::newRow("tall screen, welcome panel") << 1000 << false;
}

void TestFrmMdi::bottomStripStaysInsideTheWindow() {
    QFETCH(int, height);
    QFETCH(bool, readingShown);
    m_mdi->setGeometry(0, 0, m_mdi->screen()->geometry().width(), height);
    // A resize may take effect later, and the strip's position means nothing until the window has
    // its new height.
    QTRY_COMPARE(m_mdi->height(), height);
    if (readingShown)
        click(widget("cmdSelectOption2"));
    QCOMPARE(m_mdi->welcomePanelVisible(), !readingShown);

    QWidget* strip = widget("PicCoBrand");
    // The strip's position is converted into the window's coordinates, so the check does not
    // depend on which widget is its parent.
    const QRect inWindow(strip->mapTo(m_mdi.get(), QPoint(0, 0)), strip->size());
    QVERIFY2(m_mdi->rect().contains(inWindow), qPrintable(QStringLiteral("strip at %1..%2 in a window %3 high")
                                                              .arg(inWindow.top())
                                                              .arg(inWindow.bottom())
                                                              .arg(height)));
    // The strip is drawn above the welcome panel it overlaps: its link and its button take the clicks.
    for (QString name : {"Label7", "cmdMdiExit"}) {
        QWidget* control = widget(name);
        const QPoint middle = control->mapTo(m_mdi.get(), control->rect().center());
        // childAt returns the topmost visible child at a point. If the welcome panel covered the
        // strip, it would be found here instead of the control.
        QVERIFY2(m_mdi->childAt(middle) == control, qPrintable(name));
    }
    QVERIFY(widget("workspace")->height() >= 0);
}

void TestFrmMdi::aboutBoxIsCentredOnTheScreen_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::newRow("1600 wide") << 1600;
    QTest::newRow("1024 wide") << 1024;
}

// Centred on the screen of the window it is asked from, not over that window.
void TestFrmMdi::aboutBoxIsCentredOnTheScreen() {
    QFETCH(int, screenWidth);
    QScreen* target = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().width() == screenWidth)
            target = screen;
    if (!target)
        QSKIP("the platform offers no screen of that width");
    // A small main window in the screen's top left corner.
    m_mdi->setScreen(target);
    // The window is placed far off the middle on purpose: at 700 by 500 its centre is about 370,
    // 270 from the corner, so a box centred over the window would miss the screen's centre
    // clearly.
    m_mdi->setGeometry(QRect(target->availableGeometry().topLeft() + QPoint(20, 20), QSize(700, 500)));
    QTRY_COMPARE(m_mdi->screen(), target);

    // A default QRect is not valid, so the check after the trigger fails if no box has appeared.
    QRect shownAt;
    QTimer::singleShot(0, this, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shownAt = box->frameGeometry();
            box->close();
        }
    });
    ownAction("mnuHelp", "mnuAbout")->trigger();

    QVERIFY(shownAt.isValid());
    const QPoint offCentre = shownAt.center() - target->geometry().center();
    // Halving a width and a height can each lose a pixel, so an offset of 1, -1, whose length is
    // 2, still counts as centred.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
}

// The texts the box was made taller for (licence, warranty, data credits) show whole in the font the program
// uses, none reaches past the box or into another, and the bug link opens the bug tracker.
void TestFrmMdi::aboutBoxShowsItsTextsWholeAndLinksTheBugTracker() {
    // Faults are collected and checked after the box has closed. A failing QVERIFY inside the
    // lambda would leave only the lambda, with the box still open and the test waiting for it.
    QStringList problems;
    QString legalText;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const char* added : {"lblLicence", "lblDataCredits", "lblBugTracker"}) {
            QWidget* label = box->findChild<QWidget*>(QLatin1String(added));
            if (!label) {
                problems << QStringLiteral("no %1").arg(QLatin1String(added));
                continue;
            }
            // A child's geometry is relative to its parent, and the labels are direct children of
            // the box, so it can be compared with the box's own rectangle.
            if (!box->rect().contains(label->geometry()))
                problems << QStringLiteral("%1 reaches past the box").arg(QLatin1String(added));
            auto* text = qobject_cast<QLabel*>(label);
            // A wrapped text needs a height that depends on the width it has, so it is measured at
            // the label's present width. Other labels must fit the size they ask for.
            const QSize needed = text && text->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                          : label->sizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                problems << QStringLiteral("%1 needs %2x%3 but has %4x%5")
                                .arg(QLatin1String(added))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height());
            // Every other direct child is compared, hidden ones included. Rectangles that only
            // touch do not intersect.
            for (QWidget* other : controls)
                if (other != label && other->geometry().intersects(label->geometry()))
                    problems << QStringLiteral("%1 overlaps %2").arg(QLatin1String(added), other->objectName());
            if (text)
                legalText += text->text() + QLatin1Char(' ');
        }
        // The click must come while the box is still open; the address it opens is checked at the
        // end, once the box has returned.
        if (auto* bugs = box->findChild<LinkLabel*>(QStringLiteral("lblBugTracker")))
            QTest::mouseClick(bugs, Qt::LeftButton, {}, bugs->rect().center());
        box->close();
    });
    ownAction("mnuHelp", "mnuAbout")->trigger();

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The texts of all the labels are searched together, so a phrase may stand in any of them.
    for (const char* words : {"GNU General Public License", "NO WARRANTY", "GeoNames", "CC BY 4.0", "abridged"})
        QVERIFY2(legalText.contains(QLatin1String(words)), words);
    QCOMPARE(m_services->browser.opened, QList<QUrl>{webAddress(WebLink::BugTrackerPage)});
}

// These tests need widgets, so the macro creates a full QApplication before it runs them.
QTEST_MAIN(TestFrmMdi)
#include "test_frmMDI.moc"
