// The astrology windows end to end over a real workspace and the platform doubles: the birth-data window's
// lists, key filters, validation with its messages and focus, place search, and the result window's 21 panels,
// tabs, links, Back and Exit.
#include "astrology/windows/KeyFilter.h"
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "tests/astrology_windows/AstrologyWindowsTest.h"
#include "tests/doubles/TestServices.h"
#include "tests/doubles/WorkspaceFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// Test tables pass their values by metatype, so addColumn and QFETCH need MessageIcon declared as
// one. The macro specialises a Qt template and therefore has to stay at global scope, outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(MessageIcon)

namespace {
// Copies by pointer and length, so the view need not end in a null character.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The values of one request, as the user would enter them.
struct Birth {
    // The defaults are the worked example: 1 January 2000, 12:00, zone row 29 (GMT), 0°0'. Tests
    // change just the fields they are about, so changing a default moves the expected numbers of
    // many of them.
    QString name = QStringLiteral("SMITH");
    // Degrees and minutes are text, not numbers, so that a test can enter an empty box, "007" or
    // "12a".
    QString lonDeg = QStringLiteral("0"), lonMin = QStringLiteral("0");
    QString latDeg = QStringLiteral("0"), latMin = QStringLiteral("0");
    // monthIndex and zoneRow are list rows counted from 0 (5 is June), while day and year are the
    // real values; enter() turns those two into rows.
    int monthIndex = 0, day = 1, year = 2000, hour = 12, minute = 0, zoneRow = 29;
    bool west = false, south = false, dst = false;
};

// The middle part of the panels' control names, as in lblKarmicSabianName0. The order matters: the
// panel at index k shows the symbol k degrees after the body's Karmic one.
const char* const PanelWords[] = {"Karmic", "Focus", "Quest"};
}  // namespace

// Qt Test runs init(), one test function with one data row, then cleanup(), so rows share no
// window and no recorded message. The helpers above the slots drive the windows through their
// named controls, as a user would; the doubles record the messages, searches and opened addresses
// that the tests then compare.
class TestAstrologyWindows : public QObject {
    Q_OBJECT

    WorkspaceFixture fixture;
    // Borrowed from the fixture and set again by init() before each test; nothing here deletes
    // them.
    TestServices* doubles = nullptr;
    QMdiArea* area = nullptr;
    MdiWorkspace* workspace = nullptr;

    // Creates a new window on each call. A test that wants a second one first unloads the earlier
    // one with unloadReadingWindows() and flushDeletes().
    frmSabianSymbolAstrologyMain* openMain() { return openAstrologyMain(*workspace); }

    // Null when the slot is empty. A hidden window still counts as loaded, which is how the tests
    // find the birth-data window while the result window stands in its place.
    frmSabianSymbolAstrologyMain* loadedMain() const {
        return qobject_cast<frmSabianSymbolAstrologyMain*>(workspace->loaded(ReadingSlot::AstrologyMain));
    }
    frmSabianSymbolAstrologyDisplay* loadedDisplay() const { return loadedAstrologyDisplay(*workspace); }

    // Sets the controls directly, without key events, so the key filters do not see the text and
    // wrong values can be put in as a paste would. A box's length limit still applies: "1 2" in a
    // box of two characters becomes "1 ". Seconds and the place boxes are left alone because Birth
    // has no fields for them.
    static void enter(QWidget* main, const Birth& birth) {
        child<QLineEdit>(main, "txtName")->setText(birth.name);
        child<QLineEdit>(main, "txtLonD")->setText(birth.lonDeg);
        child<QLineEdit>(main, "txtLonM")->setText(birth.lonMin);
        child<QLineEdit>(main, "txtLatD")->setText(birth.latDeg);
        child<QLineEdit>(main, "txtLatM")->setText(birth.latMin);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(birth.monthIndex);
        // Rows count from 0, so day 31 is row 30.
        child<QComboBox>(main, "cboDate")->setCurrentIndex(birth.day - 1);
        // The list starts at 1900, so 2000 is row 100. The year must lie in 1900 to 2050; outside
        // that there is no row to select.
        child<QComboBox>(main, "cboYear")->setCurrentIndex(birth.year - 1900);
        child<QComboBox>(main, "cboHH")->setCurrentIndex(birth.hour);
        child<QComboBox>(main, "cboMM")->setCurrentIndex(birth.minute);
        child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(birth.zoneRow);
        // Checks the wanted option instead of unchecking the other one, because Qt ignores an
        // attempt to uncheck the checked button of an exclusive pair.
        child<QRadioButton>(main, birth.west ? "optLong1" : "optLong0")->setChecked(true);
        child<QRadioButton>(main, birth.south ? "optLat1" : "optLat0")->setChecked(true);
        child<QCheckBox>(main, "chkDST")->setChecked(birth.dst);
    }

    // Every value a user can set in the birth-data window, by control name.
    static QStringList snapshot(QWidget* main) {
        // Each entry is "name=value", so a failed comparison names the control that changed. The
        // order is that of the window's child objects, which makes two snapshots comparable when
        // they come from the same window.
        QStringList values;
        for (auto* box : main->findChildren<QLineEdit*>())
            values << box->objectName() + '=' + box->text();
        for (auto* list : main->findChildren<QComboBox*>())
            values << list->objectName() + '=' + QString::number(list->currentIndex());
        for (auto* check : main->findChildren<QCheckBox*>())
            values << check->objectName() + '=' + QString::number(check->isChecked());
        for (auto* option : main->findChildren<QRadioButton*>())
            values << option->objectName() + '=' + QString::number(option->isChecked());
        return values;
    }

    // Turns to a body's tab, as a click on it does; its panels are there from then on.
    static void showTab(QWidget* display, int body) { child<QTabBar>(display, "TabScripts")->setCurrentIndex(body); }

    // What the 21 panels show, in tab and panel order; each tab is turned to in turn, and the tab in front
    // before stays in front.
    static QStringList panelTexts(QWidget* display) {
        // Remembered because the loop below changes the tab in front, and callers check afterwards
        // which tab the window had opened at.
        const int front = child<QTabBar>(display, "TabScripts")->currentIndex();
        // Ends with 7 bodies x 3 panels x 3 labels = 63 texts.
        QStringList texts;
        for (int b = 0; b < 7; ++b) {
            // Has to come before the lookups: a tab's panels exist once it has been turned to, and
            // child() ends the program on a missing control.
            showTab(display, b);
            for (const char* word : PanelWords)
                for (const char* part : {"Name", "Meaning", "Number"})
                    texts
                        << child<QLabel>(display, QStringLiteral("lbl%1Sabian%2%3").arg(word).arg(part).arg(b))->text();
        }
        showTab(display, front);
        return texts;
    }

    // Opens the birth-data window, enters the default Birth and presses Find. It ends the program
    // with qFatal when no result window appears, since QVERIFY returns without a value and cannot
    // be used in a function that returns a pointer. The text of the last message is printed
    // because a refused value is the likeliest cause.
    frmSabianSymbolAstrologyDisplay* readWorkedExample() {
        frmSabianSymbolAstrologyMain* main = openMain();
        enter(main, Birth{});
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedDisplay();
        if (!display)
            qFatal("the worked example gave no result window: %s", qPrintable(doubles->messages.lastText()));
        return display;
    }

    // Types each character as one key press; characters beyond ASCII as a key event carrying that text.
    static void type(QWidget* widget, const QString& text) {
        // Goes by 16-bit units, so a character beyond 16 bits would arrive as two separate key
        // events.
        for (const QChar ch : text) {
            // The char overload of keyClick knows ASCII only. For other letters the key code is
            // that of the upper-case letter while the text keeps the case typed: é (U+00E9) is
            // sent with key U+00C9 and the text "é".
            if (ch.unicode() < 128)
                QTest::keyClick(widget, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
        }
    }

    // deleteLater() takes effect when control returns to the event loop, which does not happen in
    // the middle of a test function. This delivers the pending deletions at once, for all objects,
    // so that a QPointer to a closed window can be checked for null.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // Runs once, ahead of the first init(), so the program's look is in place before any window is
    // built.
    void initTestCase() {
        applyProgramLook();
        qRegisterMetaType<MessageIcon>();
    }

    // Runs before each test function and again for each data row, giving it a started workspace.
    // Tests count messages and opened addresses from zero because of this.
    void init() {
        // A failure returns from here before the pointers are taken, and Qt Test then skips the
        // test function.
        QVERIFY(fixture.start());
        doubles = &fixture.doubles();
        area = &fixture.area();
        workspace = &fixture.workspace();
    }

    // Also runs after a failed test, so a test that returned early at a QVERIFY leaves no windows
    // for the next.
    void cleanup() { fixture.stop(); }

    // The lists: their items in order and the item selected when the window opens.
    void lists_data() {
        // The values streamed into a row must follow the order and the types of these columns; Qt
        // Test checks both when the program runs.
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("selected");
        QTest::newRow("month") << "cboMonth" << 12 << "January"
                               << "December"
                               << "January";
        QTest::newRow("day, 31 whatever the month") << "cboDate" << 31 << "1"
                                                    << "31"
                                                    << "1";
        // 2050 - 1900 + 1 = 151 items. enter() relies on the list starting at 1900 without gaps.
        QTest::newRow("year") << "cboYear" << 151 << "1900"
                              << "2050"
                              << "1900";
        // Hours and minutes start at 0, so row and value are the same number and enter() passes
        // them on unchanged.
        QTest::newRow("hour") << "cboHH" << 24 << "0"
                              << "23"
                              << "0";
        QTest::newRow("minute") << "cboMM" << 60 << "0"
                                << "59"
                                << "0";
        QTest::newRow("second") << "cboSS" << 60 << "0"
                                << "59"
                                << "0";
        // The one list that does not open at its first row: it starts at GMT.
        QTest::newRow("zone") << "cmbTimeZone" << 71 << "Alaska/Hawaii Daylight Time,AHDT,-9.0"
                              << "Yukon War Time,YWT,-8.0"
                              << "Greenwich Mean Time,GMT,0.0";
    }
    void lists() {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, selected);
        QComboBox* box = child<QComboBox>(openMain(), list);
        // Checked first, since the lookup of the last item below uses the count as an index.
        QCOMPARE(box->count(), count);
        QCOMPARE(box->itemText(0), first);
        QCOMPARE(box->itemText(count - 1), last);
        QCOMPARE(box->currentText(), selected);
        // Besides keeping users to the listed values, this means the lists contain no inner
        // QLineEdit, which the searches for all line edits in snapshot() and startValues() would
        // otherwise pick up.
        QVERIFY(!box->isEditable());
        for (int i = 1; i < count; ++i)  // no gaps, no doubles: every item differs from the one before
            QVERIFY2(box->itemText(i) != box->itemText(i - 1), qPrintable(box->itemText(i)));
    }

    // An open list shows at most 20 rows, with a scroll bar for the rest, inside the screen and in the
    // list's own colours.
    void openListShowsAtMost20Rows_data() {
        QTest::addColumn<QString>("list");
        // Rows expected in view: the item count or 20, whichever is smaller. The 12 months give
        // 12, the 151 years give 20.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("month") << "cboMonth" << 12 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("year") << "cboYear" << 20 << QColor(Qt::black) << QColor(Qt::white);
        // The time zone list is the other way round from the others: white text on black.
        QTest::newRow("zone") << "cmbTimeZone" << 20 << QColor(Qt::white) << QColor(Qt::black);
    }
    void openListShowsAtMost20Rows() {
        QFETCH(QString, list);
        QFETCH(int, rows);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QComboBox* box = child<QComboBox>(openMain(), list);
        box->showPopup();
        QAbstractItemView* view = box->view();
        // Runs the event loop until the list is up or the time limit passes, as it need not be
        // visible as soon as showPopup() returns.
        QTRY_VERIFY(view->isVisible());
        // Closes the list on every way out, including the early return of a failed check; an open
        // popup would otherwise keep the mouse and keyboard.
        const auto closeList = qScopeGuard([box] { box->hidePopup(); });

        // Whole-number division, so a few spare pixels do not count as a row: with rows 16 pixels
        // high, a height of 325 gives 20.
        QCOMPARE(view->viewport()->height() / view->sizeHintForRow(0), rows);
        // The scroll bar has to be absent when all items fit: 12 months in 12 rows show none, 151
        // years in 20 rows do.
        QCOMPARE(view->verticalScrollBar()->isVisible(), box->count() > rows);
        // Both rectangles are in global coordinates. The popup is a window of its own, so its
        // frame is what has to stay on the screen.
        QVERIFY(box->screen()->geometry().contains(view->window()->frameGeometry()));

        // A row other than the highlighted one: its background, and its text drawn in the text colour (the
        // strokes of smoothed text reach it at least nearly).
        const QImage shot = view->viewport()->grab().toImage();
        // The highlighted row has other colours, so a neighbour is measured: the row above, or the
        // row below when the first item is current. Zone row 29 gives 28, January gives February.
        const int current = box->currentIndex();
        const QRect row = view->visualRect(view->model()->index(current > 0 ? current - 1 : current + 1, 0));
        // The row must be scrolled into view, otherwise the pixels read below would lie outside
        // the picture.
        QVERIFY(view->viewport()->rect().contains(row));
        // Sampled close to the right edge at mid-height, away from the text. Comparing rgb()
        // values leaves out how each QColor stores its colour.
        QCOMPARE(shot.pixelColor(row.right() - 2, row.center().y()).rgb(), background.rgb());
        // Starts at the largest distance two grey values can have. The scan keeps the smallest
        // distance found: for black text on white, a row without any text stays at 255 and fails,
        // while a stroke pixel of grey 40 gives 40 and passes.
        int nearest = 255;
        for (int x = row.left(); x < row.right(); ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                nearest = std::min(nearest, std::abs(qGray(shot.pixel(x, y)) - qGray(text.rgb())));
        QVERIFY2(nearest < 64, qPrintable(QString::number(nearest)));
    }

    // The row number is what ties a list item to its table entry, so the order must match and not
    // just the content. This loop runs over the table and would not notice surplus list items; the
    // count of 71 in lists() covers those.
    void zoneListFollowsTheTable() {
        QComboBox* zones = child<QComboBox>(openMain(), "cmbTimeZone");
        for (int row = 0; row < int(TimeZoneTable.size()); ++row)
            QCOMPARE(zones->itemText(row), utf8(TimeZoneTable[std::size_t(row)].ListText));
    }

    void startValues() {
        frmSabianSymbolAstrologyMain* main = openMain();
        QCOMPARE(main->windowTitle(), QStringLiteral("Quillon Sabian Symbols Astrology"));
        // Includes the place boxes: no text box of the window starts with a value.
        for (auto* box : main->findChildren<QLineEdit*>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        // Both options of each pair are checked, so that a pair with neither or both selected
        // fails as well.
        QVERIFY(child<QRadioButton>(main, "optLong0")->isChecked());
        QVERIFY(!child<QRadioButton>(main, "optLong1")->isChecked());
        QVERIFY(child<QRadioButton>(main, "optLat0")->isChecked());
        QVERIFY(!child<QRadioButton>(main, "optLat1")->isChecked());
        QVERIFY(!child<QCheckBox>(main, "chkDST")->isChecked());
        // A single & marks a keyboard shortcut in a button's text; the doubled one is shown as a
        // plain "&".
        QCOMPARE(child<QPushButton>(main, "cmdBrowser")->text(),
                 QStringLiteral("Click Here To Find Latitude && Longitude"));
        QCOMPARE(child<QPushButton>(main, "cmdRashi")->text(),
                 QStringLiteral("Find My Sabian Symbol Astrology Reading"));
    }

    // Typing into the filtered boxes: what ends up in the box and which messages were shown on the way.
    void keyFilters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        // Compared with each message shown, so in rows that expect no message its value has no
        // effect.
        QTest::addColumn<MessageIcon>("icon");
        const QString letters = QStringLiteral("Please Enter only Letters");
        const QString numbers = QStringLiteral("Only Numbers Are Accepted");
        QTest::newRow("lower case turns upper") << "txtName"
                                                << "smith"
                                                << "SMITH" << QStringList() << MessageIcon::Information;
        // A space counts as a permitted character in the name; the same key is refused in the
        // number boxes further down.
        QTest::newRow("space passes") << "txtName"
                                      << "Mary ann"
                                      << "MARY ANN" << QStringList() << MessageIcon::Information;
        QTest::newRow("digit in name") << "txtName"
                                       << "7"
                                       << "" << QStringList{letters} << MessageIcon::Information;
        // Refused keys are dropped one by one and typing goes on: a gives A, 1 and - give a
        // message each, b gives B, leaving "AB" and two messages.
        QTest::newRow("one message per refused key")
            << "txtName"
            << "a1-b"
            << "AB" << QStringList{letters, letters} << MessageIcon::Information;
        // Letters are the unaccented ones; é is refused just like a digit.
        QTest::newRow("accented letter") << "txtName" << QString::fromUtf8("\u00e9") << "" << QStringList{letters}
                                         << MessageIcon::Information;
        QTest::newRow("minus in degrees") << "txtLonD"
                                          << "-"
                                          << "" << QStringList{numbers} << MessageIcon::Critical;
        // The text already in the box survives a refused key: 4 stays, a is dropped.
        QTest::newRow("letter in minutes") << "txtLatM"
                                           << "4a"
                                           << "4" << QStringList{numbers} << MessageIcon::Critical;
        QTest::newRow("space in degrees") << "txtLatD"
                                          << "1 "
                                          << "1" << QStringList{numbers} << MessageIcon::Critical;
        // The fourth digit passes the filter, being a number, and is then stopped by the box's
        // length of three. That is why the text is cut without a message. The other number boxes
        // hold two digits.
        QTest::newRow("fourth digit of longitude degrees") << "txtLonD"
                                                           << "1234"
                                                           << "123" << QStringList() << MessageIcon::Critical;
        QTest::newRow("third digit of longitude minutes") << "txtLonM"
                                                          << "123"
                                                          << "12" << QStringList() << MessageIcon::Critical;
        QTest::newRow("third digit of latitude degrees") << "txtLatD"
                                                         << "123"
                                                         << "12" << QStringList() << MessageIcon::Critical;
        QTest::newRow("third digit of latitude minutes") << "txtLatM"
                                                         << "123"
                                                         << "12" << QStringList() << MessageIcon::Critical;
        // The place boxes have no filter: case, digits and punctuation stay as typed.
        QTest::newRow("city takes anything") << "txtMCity"
                                             << "st. john's 2"
                                             << "st. john's 2" << QStringList() << MessageIcon::Critical;
        QTest::newRow("name has no length limit")
            << "txtName" << QString(300, 'a') << QString(300, 'A') << QStringList() << MessageIcon::Information;
    }
    void keyFilters() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(MessageIcon, icon);
        QLineEdit* edit = child<QLineEdit>(openMain(), box);
        edit->setFocus();
        type(edit, typed);
        // The text is compared before the messages, so a failure first shows what ended up in the
        // box.
        QCOMPARE(edit->text(), text);
        QStringList shown;
        // The message double records what would have been shown, so the test is not held up by an
        // open message box. The order of the records is the order of the refused keys.
        for (const auto& message : doubles->messages.shown) {
            shown << message.text;
            QCOMPARE(message.icon, icon);
            QCOMPARE(message.buttons, MessageButtons::Ok);
        }
        QCOMPARE(shown, messages);
    }

    // Keys that are not plain characters: editing keys pass untouched; Enter and control combinations are
    // characters too and go through the filter.
    void keyFilterSpecialKeys_data() {
        QTest::addColumn<QString>("box");
        // After typing, the cursor stands at the end, where Delete has nothing to remove; the row
        // for it therefore needs the cursor moved to the start.
        QTest::addColumn<bool>("cursorAtStart");
        // Key and modifiers travel as plain integers and are turned back into Qt's types at the
        // key click.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString letters = QStringLiteral("Please Enter only Letters");
        const QString numbers = QStringLiteral("Only Numbers Are Accepted");
        // The box holds "12" before the key, so Backspace leaves "1". Backspace is a character to
        // the filter (code 8) and has to be let through.
        QTest::newRow("backspace in degrees") << "txtLonD" << false << int(Qt::Key_Backspace) << 0 << "1"
                                              << "";
        QTest::newRow("backspace in name") << "txtName" << false << int(Qt::Key_Backspace) << 0 << "A"
                                           << "";
        // With the cursor in front of "12", Delete removes the 1.
        QTest::newRow("delete in degrees") << "txtLonD" << true << int(Qt::Key_Delete) << 0 << "2"
                                           << "";
        QTest::newRow("arrow key in name") << "txtName" << false << int(Qt::Key_Left) << 0 << "AB"
                                           << "";
        // Enter counts as character 13, which is not a digit, so a number box refuses it with a
        // message.
        QTest::newRow("enter in degrees") << "txtLonD" << false << int(Qt::Key_Return) << 0 << "12" << numbers;
        // The name box differs from the number boxes here: it lets Enter through in silence.
        QTest::newRow("enter in name") << "txtName" << false << int(Qt::Key_Return) << 0 << "AB"
                                       << "";
        // Ctrl+V arrives as a control character and is refused, so nothing is pasted: the text
        // stays "12" and the message appears.
        QTest::newRow("ctrl+v in degrees")
            << "txtLonD" << false << int(Qt::Key_V) << int(Qt::ControlModifier) << "12" << numbers;
        // Ctrl+A is refused by the name box in the same way; of the control characters in this
        // table, it lets Enter and Backspace through.
        QTest::newRow("ctrl+a in name") << "txtName" << false << int(Qt::Key_A) << int(Qt::ControlModifier) << "AB"
                                        << letters;
    }
    void keyFilterSpecialKeys() {
        QFETCH(QString, box);
        QFETCH(bool, cursorAtStart);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // A paste that got through would show: the longitude degrees box has room for a third
        // digit and would read "123".
        QApplication::clipboard()->setText(QStringLiteral("3"));
        QLineEdit* edit = child<QLineEdit>(openMain(), box);
        edit->setFocus();
        // The name box turns "ab" into "AB", which is what its rows start from.
        QTest::keyClicks(edit, box == "txtName" ? "ab" : "12");
        if (cursorAtStart)
            QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->text(), text);
        QStringList shown;
        for (const auto& box : doubles->messages.shown)
            shown << box.text;
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Characters composed by an input method reach the box as one committed string and pass the same filter.
    void keyFilterComposedInput() {
        QLineEdit* name = child<QLineEdit>(openMain(), "txtName");
        QInputMethodEvent composed;
        // Three characters in one event: the filter takes them singly, so é is dropped with one
        // message while a and b stay and turn upper-case. Refusing or accepting the string as a
        // whole would fail here.
        composed.setCommitString(QString::fromUtf8("a\u00e9b"));
        // Delivered directly and at once; no key event is involved, so a filter that watched key
        // presses alone would miss this text.
        QCoreApplication::sendEvent(name, &composed);
        QCOMPARE(name->text(), QStringLiteral("AB"));
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.lastText(), QStringLiteral("Please Enter only Letters"));
    }

    void typedCharacter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // The character the key press stands for, or 0 when it types none and the filter has
        // nothing to judge.
        QTest::addColumn<uint>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << uint('a');
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8u;
        // Some key events carry no text. The code then has to come from the key itself: 13 for
        // Enter, here and below 3 for Ctrl+C, C being the third letter.
        QTest::newRow("enter without text") << int(Qt::Key_Enter) << 0 << "" << 13u;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27u;
        QTest::newRow("ctrl+c without text") << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << 3u;
        // The event's text says "1", yet the result is 0: with Ctrl held, a digit does not count
        // as typed.
        QTest::newRow("ctrl+digit types nothing") << int(Qt::Key_1) << int(Qt::ControlModifier) << "1" << 0u;
        QTest::newRow("alt+x is a menu key") << int(Qt::Key_X) << int(Qt::AltModifier) << "x" << 0u;
        // Tab and Delete do carry text (codes 9 and 127), but they move the focus or edit, so they
        // must not reach the filter as characters. Backspace above is treated differently and
        // yields 8.
        QTest::newRow("tab moves the focus") << int(Qt::Key_Tab) << 0 << "\t" << 0u;
        QTest::newRow("delete edits") << int(Qt::Key_Delete) << 0 << "\x7f" << 0u;
        // Such a character takes two 16-bit units in a QString; both must be joined into one code,
        // where reading just the first would give half of the pair.
        QTest::newRow("character beyond 16 bits") << 0 << 0 << QString::fromUcs4(U"\U0001F600") << 0x1F600u;
    }
    void typedCharacter() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(uint, code);
        QCOMPARE(uint(KeyFilter::typedCharacter(key, Qt::KeyboardModifiers(modifiers), text)), code);
    }

    // The checks in their order, through the window: the message of the first failing one, its icon, and
    // the box that gets the focus (empty: the focus stays where it was).
    void validation_data() {
        // In the order of the window's checks. The values are text so that empty and malformed
        // input can be listed.
        QTest::addColumn<QStringList>("boxes");  // name, lon deg, lon min, lat deg, lat min
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("focus");
        const QString name = QStringLiteral("Please Enter Name");
        const QString lonDeg = QStringLiteral("Please Enter Value Between 0 And 179 in the Degree of Longitude");
        // The two spaces before "Minute" belong to the expected text, here and in the latitude
        // message: the comparison is exact.
        const QString lonMin = QStringLiteral("Please Enter Value Between 0 And 59 in the  Minute of Longitude");
        const QString latDeg = QStringLiteral("Please Enter Value Between 0 And 89 in the Degree of Latitude");
        const QString latMin = QStringLiteral("Please Enter Value Between 0 And 59 in the  Minute of Latitude");
        // The two date messages differ by one space before the exclamation mark. That difference
        // shows which check fired, the one for February or the one for months of 30 days, so it
        // must not be evened out.
        const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
        const auto critical = MessageIcon::Critical;
        const auto information = MessageIcon::Information;
        // Fills one table row. An empty message stands for input that passes; the icon and focus
        // given with it are then not looked at.
        auto row = [](const char* title, QStringList boxes, int month, int day, int year, const QString& message,
                      MessageIcon icon, const char* focus) {
            QTest::newRow(title) << boxes << month << day << year << message << icon << QString::fromLatin1(focus);
        };
        row("all empty: the name comes first", {"", "", "", "", ""}, 0, 1, 1900, name, critical, "txtName");
        // Two wrong boxes, one message: the name is checked before the longitude.
        row("wrong name and wrong longitude", {"", "180", "", "", ""}, 0, 1, 2000, name, critical, "txtName");
        // A name made of spaces counts as missing, although spaces around or inside a real name
        // are accepted and kept, as the next row shows.
        row("name of three spaces", {"   ", "10", "0", "10", "0"}, 0, 1, 2000, name, critical, "txtName");
        row("name with a trailing space passes", {"SMITH ", "10", "0", "10", "0"}, 0, 1, 2000, "", critical, "");
        row("longitude degrees 179 pass", {"A", "179", "0", "0", "0"}, 0, 1, 2000, "", critical, "");
        row("longitude degrees 180", {"A", "180", "0", "0", "0"}, 0, 1, 2000, lonDeg, critical, "txtLonD");
        row("longitude degrees empty", {"A", "", "0", "0", "0"}, 0, 1, 2000, lonDeg, critical, "txtLonD");
        // The whole text has to be a number; reading the leading 12 and ignoring the rest would
        // let this pass.
        row("pasted 12a", {"A", "12a", "0", "0", "0"}, 0, 1, 2000, lonDeg, critical, "txtLonD");
        // A leading zero does not make the number octal, and "07" stays within the box's two
        // characters.
        row("leading zeros: 007 is 7", {"A", "007", "07", "07", "07"}, 0, 1, 2000, "", critical, "");
        row("longitude minutes 59 pass", {"A", "0", "59", "0", "0"}, 0, 1, 2000, "", critical, "");
        row("longitude minutes 60", {"A", "0", "60", "0", "0"}, 0, 1, 2000, lonMin, critical, "txtLonM");
        row("longitude minutes empty", {"A", "0", "", "0", "0"}, 0, 1, 2000, lonMin, critical, "txtLonM");
        row("latitude degrees 89 pass", {"A", "0", "0", "89", "0"}, 0, 1, 2000, "", critical, "");
        row("latitude degrees 90", {"A", "0", "0", "90", "0"}, 0, 1, 2000, latDeg, critical, "txtLatD");
        // Three characters fit in the longitude degrees box, so the space between the digits
        // remains and the value is refused.
        row("pasted 1 2", {"A", "1 2", "0", "0", "0"}, 0, 1, 2000, lonDeg, critical, "txtLonD");
        // The same text goes into the latitude degrees box, which holds two characters: "1 " is
        // left, and it is accepted as 1.
        row("pasted text longer than the box is cut to its length", {"A", "0", "0", "1 2", "0"}, 0, 1, 2000, "",
            critical, "");
        row("latitude minutes 59 pass", {"A", "0", "0", "0", "59"}, 0, 1, 2000, "", critical, "");
        row("latitude minutes 60", {"A", "0", "0", "0", "60"}, 0, 1, 2000, latMin, critical, "txtLatM");
        row("latitude minutes empty", {"A", "0", "0", "0", ""}, 0, 1, 2000, latMin, critical, "txtLatM");
        // Both the empty latitude minutes and 30 February are wrong; the boxes are checked before
        // the date.
        row("a box error comes before a date error", {"A", "0", "0", "0", ""}, 1, 30, 2000, latMin, critical,
            "txtLatM");
        row("29 February 2000 passes", {"A", "0", "0", "0", "0"}, 1, 29, 2000, "", critical, "");
        // 1900 can be divided by 100 but not by 400 and is no leap year, while 2000 in the row
        // above is one. A rule of every fourth year would let this date pass.
        row("29 February 1900", {"A", "0", "0", "0", "0"}, 1, 29, 1900, february, information, "");
        row("29 February 1999", {"A", "0", "0", "0", "0"}, 1, 29, 1999, february, information, "");
        // 2004 is a leap year, so the refusal here is due to the day alone.
        row("30 February", {"A", "0", "0", "0", "0"}, 1, 30, 2004, february, information, "");
        row("31 February", {"A", "0", "0", "0", "0"}, 1, 31, 2004, february, information, "");
        row("29 April 1900 passes: only February's 29th needs a leap year", {"A", "0", "0", "0", "0"}, 3, 29, 1900, "",
            critical, "");
        // Month index 3 is April. Its error is the one for months of 30 days, shown like
        // February's with the information icon and without moving the focus.
        row("31 April", {"A", "0", "0", "0", "0"}, 3, 31, 2000, thirty, information, "");
        row("31 November 2050", {"A", "0", "0", "0", "0"}, 10, 31, 2050, thirty, information, "");
        row("30 April passes", {"A", "0", "0", "0", "0"}, 3, 30, 2000, "", critical, "");
        row("31 January passes", {"A", "0", "0", "0", "0"}, 0, 31, 2000, "", critical, "");
    }
    void validation() {
        QFETCH(QStringList, boxes);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);
        QFETCH(QString, focus);
        frmSabianSymbolAstrologyMain* main = openMain();
        Birth birth;
        birth.name = boxes[0];
        birth.lonDeg = boxes[1];
        birth.lonMin = boxes[2];
        birth.latDeg = boxes[3];
        birth.latMin = boxes[4];
        birth.monthIndex = month;
        birth.day = day;
        birth.year = year;
        enter(main, birth);
        // The seconds list takes part in none of the checks, so when the focus is still there
        // afterwards, no check has moved it.
        QComboBox* seconds = child<QComboBox>(main, "cboSS");
        seconds->setFocus();
        // Taken after enter(), so it holds the values as the boxes accepted them, for instance
        // after cutting to length.
        const QStringList before = snapshot(main);

        child<QPushButton>(main, "cmdRashi")->click();

        if (message.isEmpty()) {
            QVERIFY2(doubles->messages.shown.isEmpty(), qPrintable(doubles->messages.lastText()));
            // A passing request puts the result window in place of the birth-data window, which is
            // hidden but stays loaded.
            QVERIFY(loadedDisplay() && loadedDisplay()->isShownWindow());
            QVERIFY(!main->isShownWindow());
            QCOMPARE(QString::fromStdString(main->birthData().Name), boxes[0]);  // kept exactly as typed
            return;
        }
        // Exactly one message: the checks stop at the first failure instead of reporting them all.
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.lastText(), message);
        QCOMPARE(doubles->messages.shown.last().icon, icon);
        QCOMPARE(doubles->messages.shown.last().buttons, MessageButtons::Ok);
        // focusWidget() gives the child that last took the focus within this window, even if the
        // window is not the active one. The cast gives both branches of the conditional the same
        // type.
        QCOMPARE(main->focusWidget(), focus.isEmpty() ? static_cast<QWidget*>(seconds) : child<QWidget>(main, focus));
        QVERIFY(!loadedDisplay());
        QVERIFY(main->isShownWindow());
        QVERIFY(!workspace->welcomePanelVisible());
        // A refused request may not clear, trim or correct anything the user has entered.
        QCOMPARE(snapshot(main), before);
    }

    void fileMenuOfTheBirthDataWindow() {
        frmSabianSymbolAstrologyMain* main = openMain();
        QAction* next = child<QAction>(main, "mnuNext");
        QCOMPARE(next->text(), QStringLiteral("Find My Sabian Symbol Astrology Reading"));
        QCOMPARE(child<QAction>(main, "mnuExit")->text(), QStringLiteral("E&xit"));
        QCOMPARE(child<QAction>(main, "mnuUpdate")->text(), QStringLiteral("Check for Software &Update"));

        next->trigger();  // validates like the button
        // The window has just been opened with empty boxes, so the first check, the name, is the
        // one that answers.
        QCOMPARE(doubles->messages.lastText(), QStringLiteral("Please Enter Name"));
        enter(main, Birth{});
        next->trigger();
        QVERIFY(loadedDisplay());

        // The first window has to be unloaded and deleted before another is opened, as both belong
        // in the same workspace slot.
        workspace->unloadReadingWindows();
        flushDeletes();
        QPointer<frmSabianSymbolAstrologyMain> second = openMain();
        child<QAction>(second, "mnuExit")->trigger();
        flushDeletes();
        QVERIFY(!second);
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyMain));
        // openMain() had hidden the welcome panel, so Exit must have brought it back.
        QVERIFY(workspace->welcomePanelVisible());
    }

    // File > Precise Planet Positions: checkable, off by default, after a separator, the first of the choices
    // before Exit.
    void preciseMenuItem() {
        frmSabianSymbolAstrologyMain* main = openMain();
        QAction* precise = child<QAction>(main, "mnuPrecise");
        QCOMPARE(precise->text(), QStringLiteral("&Precise Planet Positions"));
        QVERIFY(precise->isCheckable());
        QVERIFY(!precise->isChecked());
        // The menu item and the engine have to agree from the start: not ticked means mean orbits.
        QCOMPARE(main->positionEngine(), PositionEngine::MeanOrbit);
        // actions() lists separators as entries too, so they count in the positions below.
        const QList<QAction*> items = child<QMenu>(main, "mnuFile")->actions();
        QCOMPARE(items[0]->objectName(), QStringLiteral("mnuNext"));
        // After a separator; the full chart's two choices and the Houses submenu follow it (their own tests
        // cover them), then a separator and Exit.
        const qsizetype at = items.indexOf(precise);
        // From the tick onwards: two full-chart choices at +1 and +2, Houses at +3, a separator at
        // +4 and Exit at +5, the last entry. If the item were missing, indexOf would give -1 and
        // the first condition would fail before any lookup at a wrong index.
        QVERIFY(at > 1 && at + 5 == items.size() - 1);
        QVERIFY(items[at - 1]->isSeparator());
        QVERIFY(items[at + 4]->isSeparator());
        QCOMPARE(items.last()->objectName(), QStringLiteral("mnuExit"));
    }

    // The tick is kept in the settings store under its own plain key and read back by the next window.
    void preciseChoicePersists_data() {
        // A null string stands for a store without the key, which is not the same as a stored
        // value.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("nothing stored") << QString() << false;
        QTest::newRow("ticked before") << QStringLiteral("1") << true;
        QTest::newRow("unticked before") << QStringLiteral("0") << false;
        // Of the values tried here, "1" alone ticks the item; an unknown text counts as off.
        QTest::newRow("not a recognised value") << QStringLiteral("yes") << false;
    }
    void preciseChoicePersists() {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        const QString key = QStringLiteral("Settings/PrecisePositions");
        // Has to be in the store before the window opens, since the tick is read at that moment.
        if (!stored.isNull())
            doubles->settings.values.insert(key, stored);
        frmSabianSymbolAstrologyMain* main = openMain();
        QAction* precise = child<QAction>(main, "mnuPrecise");
        QCOMPARE(precise->isChecked(), ticked);

        // One trigger flips the tick, and the new state is in the store right away as "1" or "0",
        // without waiting for the window to close.
        precise->trigger();
        QCOMPARE(doubles->settings.values.value(key), ticked ? QStringLiteral("0") : QStringLiteral("1"));
        // The settings double outlives the window within this test, so the next window reads what
        // this one wrote.
        workspace->unloadReadingWindows();
        flushDeletes();
        QCOMPARE(child<QAction>(openMain(), "mnuPrecise")->isChecked(), !ticked);
    }

    // The engine ticked when Find is pressed places the bodies; every panel names the body's exact position
    // and the positions used, in its tooltip and after its symbol text for screen readers.
    void preciseChoiceSwitchesTheEngine_data() {
        QTest::addColumn<bool>("precise");
        // The number is the whole degree round the zodiac. Aquarius begins at 300°, so 17°00′
        // Aquarius is 317, while 16°57′ is 316.95 and gives 316. With this birth the two engines
        // fall on different sides of a degree boundary, so the number alone tells which one was
        // used.
        QTest::addColumn<int>("jupiterKarmic");
        QTest::addColumn<QString>("jupiterPosition");
        QTest::newRow("mean orbits") << false << 317
                                     << QString::fromUtf8(
                                            "Jupiter at 17\u00b000\u2032 Aquarius, positions from mean orbits");
        QTest::newRow("precise") << true << 316
                                 << QString::fromUtf8("Jupiter at 16\u00b057\u2032 Aquarius, precise positions");
    }
    void preciseChoiceSwitchesTheEngine() {
        QFETCH(bool, precise);
        QFETCH(int, jupiterKarmic);
        QFETCH(QString, jupiterPosition);
        frmSabianSymbolAstrologyMain* main = openMain();
        Birth birth;
        birth.year = 1985;
        birth.monthIndex = 5;
        birth.day = 7;
        birth.hour = 10;
        birth.zoneRow = 27;
        birth.dst = true;
        enter(main, birth);
        // Must come before the button is pressed, because the positions are worked out for that
        // request.
        child<QAction>(main, "mnuPrecise")->setChecked(precise);
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedDisplay();
        QVERIFY(display);
        // The body's number serves as tab index and as the ending of its control names.
        const int jupiter = int(ReadingBody::Jupiter);
        showTab(display, jupiter);
        QCOMPARE(child<QLabel>(display, QStringLiteral("lblKarmicSabianNumber%1").arg(jupiter))->text().toInt(),
                 jupiterKarmic);
        // These three group boxes are Jupiter's panels; the body's number is appended to the name.
        for (const char* frame : {"Frame3", "Frame1", "Frame4"}) {
            auto* panel = child<QGroupBox>(display, QString::fromLatin1(frame) + QString::number(jupiter));
            QCOMPARE(panel->toolTip(), jupiterPosition);
            // In the spoken description the position ends the text as a sentence, hence the added
            // full stop that the tooltip lacks.
            QVERIFY2(panel->accessibleDescription().endsWith(jupiterPosition + '.'),
                     qPrintable(panel->accessibleDescription()));
        }
        const QString positions = precise ? QStringLiteral(", precise positions")
                                          : QStringLiteral(", positions from mean orbits");
        // The choice applies to the whole reading, not to Jupiter alone: all seven tooltips name
        // their own body and the same source of positions.
        for (int b = 0; b < 7; ++b) {
            showTab(display, b);
            const QString tip = child<QGroupBox>(display, QStringLiteral("Frame3%1").arg(b))->toolTip();
            QVERIFY2(tip.startsWith(utf8(ReadingBodyNames[std::size_t(b)]) + " at ") && tip.endsWith(positions),
                     qPrintable(tip));
        }
    }

    // The worked example: 1 January 2000, 12:00 GMT, 0°0'. Each tab's Karmic Condition, Focus and Quest.
    void workedExampleFillsAll21Panels() {
        // Karmic Condition numbers in tab order; Focus and Quest follow at +1 and +2. A sign
        // covers 30 numbers, so 280 = 270 + 10 is the tenth of Capricorn, and the Sun's panels
        // show 280, 281 and 282.
        const int degrees[7] = {280, 223, 271, 241, 327, 25, 40};
        // The labels use the ordinal sign º (U+00BA), not the degree sign ° (U+00B0) of the
        // tooltips. The two look alike, but the comparison tells them apart.
        const char* karmicLabels[7] = {"10\u00BA Capricorn",  "13\u00BA Scorpio",  "1\u00BA Capricorn",
                                       "1\u00BA Sagittarius", "27\u00BA Aquarius", "25\u00BA Aries",
                                       "10\u00BA Taurus"};
        frmSabianSymbolAstrologyDisplay* display = readWorkedExample();
        QVERIFY(doubles->messages.shown.isEmpty());
        // Shown in place of the birth-data window, at the Sun, with the welcome panel hidden.
        QVERIFY(display->isShownWindow());
        QVERIFY(!loadedMain()->isShownWindow());
        QVERIFY(!workspace->welcomePanelVisible());
        QCOMPARE(child<QTabBar>(display, "TabScripts")->currentIndex(), 0);
        QCOMPARE(display->frontBody(), 0);

        for (int b = 0; b < 7; ++b) {
            showTab(display, b);
            QVERIFY(child<QGroupBox>(display, QStringLiteral("fraSabian%1").arg(b))->isVisible());
            QCOMPARE(child<QLabel>(display, QStringLiteral("lblKarmicSabianName%1").arg(b))->text(),
                     QString::fromUtf8(karmicLabels[b]));
            for (int k = 0; k < 3; ++k) {
                // The highest number here is 327 + 2 = 329, so this example does not pass 360;
                // degreeZeroShowsSymbol360() covers that step.
                const SymbolNumber n = SymbolNumber(degrees[b] + k);
                // The expected texts come from the catalogue itself, so this test checks that the
                // right entry reaches the right panel, not how the entries are worded.
                const SabianEntry& entry = CatalogueEntry(n);
                const QString word = QString::fromLatin1(PanelWords[k]);
                // Names the panel in a failure report, since the same checks run 21 times.
                const QString where = QStringLiteral("%1 of body %2").arg(word).arg(b);
                QCOMPARE(child<QGroupBox>(display, QStringLiteral("fraSabian%1").arg(b))->title(),
                         QStringLiteral("Sabian Symbol For ") + utf8(ReadingBodyNames[std::size_t(b)]));
                QVERIFY2(child<QLabel>(display, QStringLiteral("lbl%1SabianName%2").arg(word).arg(b))->text()
                             == QString::fromStdString(DegreeLabel(n)),
                         qPrintable(where));
                QVERIFY2(child<QLabel>(display, QStringLiteral("lbl%1SabianMeaning%2").arg(word).arg(b))->text()
                             == utf8(entry.SymbolText),
                         qPrintable(where));
                QVERIFY2(child<QLabel>(display, QStringLiteral("lbl%1SabianNumber%2").arg(word).arg(b))->text()
                             == QString::number(n),
                         qPrintable(where));
                auto* desc = child<QPlainTextEdit>(display, QStringLiteral("txt%1SabianDesc%2").arg(word).arg(b));
                QVERIFY2(desc->toPlainText() == utf8(entry.Interpretation), qPrintable(where));
                QVERIFY(desc->isReadOnly());
            }
        }
    }

    // A tab's frame shows only with its three panels filled, to the eye and to a screen reader: the frame
    // of each tab, at the moment it is shown, already holds its symbols and their spoken names.
    void eachTabIsFilledBeforeItShows() {
        // An event filter sees an event before its receiver does, so the contents are examined at
        // the instant the frame is about to show. Problems are collected and checked at the end,
        // because QVERIFY cannot be used in a function that returns bool.
        struct ShowWatch final : QObject {
            QStringList problems;
            QSet<QString> shown;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() != QEvent::Show || !watched->objectName().startsWith("fraSabian"))
                    return false;
                // "fraSabian" has nine letters, so what remains is the body's number: "fraSabian3"
                // gives "3".
                const QString body = watched->objectName().mid(9);
                shown.insert(body);
                for (const char* word : PanelWords) {
                    // Uses findChild and not child(): a missing control has to be noted as a
                    // problem here, not end the program.
                    auto* number = watched->findChild<QLabel*>(QStringLiteral("lbl%1SabianNumber%2").arg(word, body));
                    auto* desc = watched->findChild<QPlainTextEdit*>(
                        QStringLiteral("txt%1SabianDesc%2").arg(word, body));
                    // (Some symbols have no interpretation: the box may be empty, but not its name.)
                    if (!number || number->text().isEmpty() || !desc
                        || !desc->accessibleName().contains(QStringLiteral(", number ") + number->text())
                        || !desc->parentWidget()->accessibleName().contains(QStringLiteral(", number ")))
                        problems << QStringLiteral("%1 of body %2").arg(word, body);
                }
                // Returning false passes the event on; true would swallow it and disturb the
                // window under test.
                return false;
            }
        } watch;
        // Installed on the application before the result window exists, so the Sun's frame is
        // caught at its first showing too.
        qApp->installEventFilter(&watch);
        frmSabianSymbolAstrologyDisplay* display = readWorkedExample();
        // Out of order, and with a return to the Sun, so that filling does not depend on going
        // through the tabs from left to right.
        for (int b : {3, 6, 0, 1, 2, 4, 5})
            showTab(display, b);
        qApp->removeEventFilter(&watch);
        // Proves that the watch saw all seven frames; without this, an empty list of problems
        // could also mean that nothing was watched.
        QCOMPARE(watch.shown.size(), 7);
        QVERIFY2(watch.problems.isEmpty(), qPrintable(watch.problems.join(QStringLiteral(", "))));
    }

    // Date, time, zone row and daylight saving travel from the lists into the reading: the Karmic Condition
    // numbers of the seven tabs for births of the reference table.
    void readingsThroughTheWindow_data() {
        QTest::addColumn<QList<int>>("when");  // year, month index, day, hour, minute, zone row, daylight saving
        QTest::addColumn<QList<int>>("karmic");
        QTest::newRow("2000-01-01 12:00 GMT")
            << QList<int>{2000, 0, 1, 12, 0, 29, 0} << QList<int>{280, 223, 271, 241, 327, 25, 40};
        QTest::newRow("1947-08-15 00:00 IST")
            << QList<int>{1947, 7, 15, 0, 0, 34, 0} << QList<int>{141, 117, 126, 135, 90, 229, 133};
        // Jupiter's 317 is the sixth number; this is the birth for which precise positions give
        // 316. Mean orbits are in use here, as the tick is off by default.
        QTest::newRow("1985-06-07 10:00 EST, daylight saving")
            << QList<int>{1985, 5, 7, 10, 0, 27, 1} << QList<int>{76, 314, 76, 31, 88, 317, 233};
        QTest::newRow("1990-06-10 09:15 BST")
            << QList<int>{1990, 5, 10, 9, 15, 16, 0} << QList<int>{79, 280, 57, 42, 7, 104, 294};
    }
    void readingsThroughTheWindow() {
        QFETCH(QList<int>, when);
        QFETCH(QList<int>, karmic);
        frmSabianSymbolAstrologyMain* main = openMain();
        Birth birth;
        birth.year = when[0];
        birth.monthIndex = when[1];
        birth.day = when[2];
        birth.hour = when[3];
        birth.minute = when[4];
        birth.zoneRow = when[5];
        birth.dst = when[6] != 0;
        enter(main, birth);
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedDisplay();
        QVERIFY(display);
        // Collected first and compared as one list, so a failure points to the first body that
        // differs.
        QList<int> shown;
        for (int b = 0; b < 7; ++b) {
            showTab(display, b);
            shown << child<QLabel>(display, QStringLiteral("lblKarmicSabianNumber%1").arg(b))->text().toInt();
        }
        QCOMPARE(shown, karmic);
    }

    // A body from 0° up to 1° (the Sun at the March equinox of 2000) starts at 30º Pisces, number 360.
    void degreeZeroShowsSymbol360() {
        frmSabianSymbolAstrologyMain* main = openMain();
        Birth birth;
        // 21 March 2000 at 0:00 GMT is less than a day after the equinox, so the Sun is between 0°
        // and 1° of Aries. Its whole degree is 0, for which 360 is shown; Focus and Quest then go
        // on with 1 and 2, not 361 and 362.
        birth.monthIndex = 2;
        birth.day = 21;
        birth.hour = 0;
        enter(main, birth);
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedDisplay();
        QVERIFY(display);
        QCOMPARE(child<QLabel>(display, "lblKarmicSabianNumber0")->text(), QStringLiteral("360"));
        QCOMPARE(child<QLabel>(display, "lblKarmicSabianName0")->text(), QString::fromUtf8("30\u00BA Pisces"));
        QCOMPARE(child<QLabel>(display, "lblFocusSabianNumber0")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(display, "lblQuestSabianNumber0")->text(), QStringLiteral("2"));
    }

    void tabsBringTheirFrameToTheFront() {
        frmSabianSymbolAstrologyDisplay* display = readWorkedExample();
        auto* tabs = child<QTabBar>(display, "TabScripts");
        QCOMPARE(tabs->count(), 7);
        for (int t = 0; t < 7; ++t)
            QCOMPARE(tabs->tabText(t), QStringLiteral("Sabian Symbol For ") + utf8(ReadingBodyNames[std::size_t(t)]));

        // Tells which frame really lies on top, independently of what the tab strip and
        // frontBody() report.
        auto frontFrame = [&] {
            // The frame that a click in the middle of the frame area lands on.
            QWidget* hit = display->childAt(display->width() / 2, child<QWidget>(display, "fraSabian0")->y() + 5);
            // childAt() gives the innermost control at the point, such as a label inside a panel,
            // so the search climbs to the frame around it. It ends with an empty name if no frame
            // is there.
            while (hit && !hit->objectName().startsWith("fraSabian"))
                hit = hit->parentWidget();
            return hit ? hit->objectName() : QString();
        };
        QCOMPARE(frontFrame(), QStringLiteral("fraSabian0"));
        // Goes from the first frame to the last, to the middle and back, so a frame must also come
        // forward again after others have covered it.
        for (int t : {6, 3, 0}) {
            // A real click on the tab, where showTab() sets the index in code: this also covers
            // the strip's response to the mouse.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
            QCOMPARE(tabs->currentIndex(), t);
            QCOMPARE(frontFrame(), QStringLiteral("fraSabian%1").arg(t));
            QCOMPARE(display->frontBody(), t);
        }
        // The tabs all fit side by side in the strip.
        QVERIFY(tabs->tabRect(6).right() <= tabs->width());
        // In a strip that had been scrolled for lack of room, the first tab would start left of 0.
        QVERIFY(tabs->tabRect(0).left() >= 0);
    }

    // Saturn's Focus panel is the one panel with its own colours; every other panel is silver.
    void saturnFocusColours() {
        frmSabianSymbolAstrologyDisplay* display = readWorkedExample();
        // Reads the colour from the label's palette, not from the drawn pixels.
        auto colourOf = [&](const QString& name) {
            return child<QLabel>(display, name)->palette().color(QPalette::WindowText);
        };
        // The labels of a tab exist once it has been turned to, so all seven are visited before
        // any colour is read.
        for (int b = 0; b < 7; ++b)
            showTab(display, b);
        QCOMPARE(colourOf("lblFocusSabianName6"), colours::White);
        QCOMPARE(colourOf("lblFocusSabianMeaning6"), colours::LightGrey);
        QCOMPARE(colourOf("lblFocusSabianNumber6"), colours::LightGrey);
        for (int b = 0; b < 7; ++b)
            for (const char* word : PanelWords) {
                // Wrapped in QLatin1String because comparing two char pointers with == would
                // compare addresses, not letters.
                if (b == 6 && QLatin1String(word) == QLatin1String("Focus"))
                    continue;
                QCOMPARE(colourOf(QStringLiteral("lbl%1SabianName%2").arg(word).arg(b)), colours::Grey);
                QCOMPARE(colourOf(QStringLiteral("lbl%1SabianMeaning%2").arg(word).arg(b)), colours::Grey);
            }
    }

    // Of the 21 "Interpretation" headings, Mars's Karmic Condition and the Sun's Focus are links.
    void interpretationHeadings_data() {
        QTest::addColumn<int>("body");
        QTest::addColumn<QString>("heading");
        // Empty for a heading that is plain text: clicking it must open nothing.
        QTest::addColumn<QString>("opened");
        // The two links have names of their own; the plain headings are named after panel and
        // body.
        QTest::newRow("Mars Karmic Condition") << 4 << "Label19" << webAddress(WebLink::CoBrandPage).toString();
        QTest::newRow("Sun Focus") << 0 << "Label1" << webAddress(WebLink::FullBrandPage).toString();
        QTest::newRow("Sun Karmic Condition") << 0 << "lblKarmicInterpretation0"
                                              << "";
        QTest::newRow("Mars Focus") << 4 << "lblFocusInterpretation4"
                                    << "";
        QTest::newRow("Saturn Quest") << 6 << "lblQuestInterpretation6"
                                      << "";
    }
    void interpretationHeadings() {
        QFETCH(int, body);
        QFETCH(QString, heading);
        QFETCH(QString, opened);
        frmSabianSymbolAstrologyDisplay* display = readWorkedExample();
        // Show its frame, as a click on its tab does, so the heading can be clicked.
        showTab(display, body);
        // Plain headings are LinkLabels as well, so the class does not tell whether one is a link;
        // the opened address and the cursor do.
        auto* label = child<LinkLabel>(display, heading);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Interpretation"));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QStringList addresses;
        for (const QUrl& url : doubles->browser.opened)
            addresses << url.toString();
        // Compares the whole list, so a link that opened its page twice would fail too.
        QCOMPARE(addresses, opened.isEmpty() ? QStringList() : QStringList{opened});
        // The attribute is set when a widget has a cursor of its own. Links must have one, and
        // plain headings must not look clickable.
        QCOMPARE(label->testAttribute(Qt::WA_SetCursor), !opened.isEmpty());
        QVERIFY(display->isShownWindow());
    }

    void backKeepsEveryValue() {
        frmSabianSymbolAstrologyMain* main = openMain();
        // Almost all values differ from those of a fresh window, so a box that was reset would be
        // noticed. The trailing space of the name and the leading zero of "074" would be lost if
        // the boxes were refilled from parsed values.
        Birth birth;
        birth.name = QStringLiteral("ADA KING ");
        birth.lonDeg = QStringLiteral("074");
        birth.lonMin = QStringLiteral("5");
        birth.latDeg = QStringLiteral("40");
        birth.latMin = QStringLiteral("42");
        birth.monthIndex = 5;
        birth.day = 7;
        birth.year = 1985;
        birth.hour = 10;
        birth.minute = 30;
        birth.zoneRow = 27;
        birth.west = true;
        birth.south = true;
        birth.dst = true;
        enter(main, birth);
        // Seconds and the place boxes are set separately, as Birth does not have them; snapshot()
        // covers them as well.
        child<QComboBox>(main, "cboSS")->setCurrentIndex(45);
        child<QLineEdit>(main, "txtMCity")->setText(QStringLiteral("New York"));
        child<QLineEdit>(main, "txtMState")->setText(QStringLiteral("NY"));
        child<QLineEdit>(main, "txtMCountry")->setText(QStringLiteral("USA"));
        const QStringList entered = snapshot(main);

        child<QPushButton>(main, "cmdRashi")->click();
        QPointer<frmSabianSymbolAstrologyDisplay> first = loadedDisplay();
        QVERIFY(first);
        // Read now, because the window is deleted when Back is pressed. panelTexts() goes through
        // all tabs and returns to the one in front.
        const QStringList firstPanels = panelTexts(first);
        // Leaves the window at Saturn, so that finding the next one at the Sun shows that the tab
        // was not carried over.
        child<QTabBar>(first, "TabScripts")->setCurrentIndex(6);

        child<QPushButton>(first, "cmdOK")->click();
        flushDeletes();
        QVERIFY(!first);
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyDisplay));
        // The same window object as before, not a new one filled with the old values.
        QCOMPARE(loadedMain(), main);
        QVERIFY(main->isShownWindow());
        QVERIFY(!workspace->welcomePanelVisible());
        QCOMPARE(snapshot(main), entered);

        // The same request again: a new window, the same 21 panels, at the Sun again.
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* second = loadedDisplay();
        QVERIFY(second);
        QCOMPARE(panelTexts(second), firstPanels);
        // Still meaningful after panelTexts(), which restores the tab it found in front.
        QCOMPARE(child<QTabBar>(second, "TabScripts")->currentIndex(), 0);
        QCOMPARE(second->frontBody(), 0);

        // File > Back does the same as the button.
        child<QAction>(second, "mnuFileBack")->trigger();
        flushDeletes();
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyDisplay));
        QVERIFY(main->isShownWindow());
        QCOMPARE(snapshot(main), entered);
    }

    // Every way out of the result window closes it and shows the welcome panel; the birth-data window stays
    // loaded and hidden.
    void exitClosesTheResultWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Exit button") << "cmdExit";
        QTest::newRow("File > Exit") << "mnuExit";
        QTest::newRow("close box") << "close";
    }
    void exitClosesTheResultWindow() {
        QFETCH(QString, way);
        QPointer<frmSabianSymbolAstrologyDisplay> display = readWorkedExample();
        QCOMPARE(child<QAction>(display, "mnuUpdate")->text(), QStringLiteral("&Check for Software Update"));
        if (way == "Esc" || way == "Enter") {
            // The key goes to whatever control has the focus when the result window opens, as a
            // user's would. The check that it lies inside that window keeps a stray focus
            // elsewhere from making the test pass.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && display->isAncestorOf(focus));
            QTest::keyClick(focus, way == "Esc" ? Qt::Key_Escape : Qt::Key_Return);
        } else if (way == "cmdExit") {
            QTest::mouseClick(child<QPushButton>(display, "cmdExit"), Qt::LeftButton);
        } else if (way == "mnuExit") {
            child<QAction>(display, "mnuExit")->trigger();
        } else {
            // In the workspace the window sits inside an MDI frame, its parent widget, and the
            // close box belongs to that frame.
            qobject_cast<QMdiSubWindow*>(display->parentWidget())->close();
        }
        // Each of these ways leaves the deletion pending until here.
        flushDeletes();
        QVERIFY(!display);
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyDisplay));
        QVERIFY(workspace->welcomePanelVisible());
        // Unlike Back, these ways do not show the birth-data window again.
        QVERIFY(loadedMain());
        QVERIFY(!loadedMain()->isShownWindow());
    }

    // Leaving by the workspace differs from the result window's own Exit: the birth-data window
    // goes too, instead of staying loaded and hidden.
    void navigationClosesBothWindows() {
        QPointer<frmSabianSymbolAstrologyDisplay> display = readWorkedExample();
        QPointer<frmSabianSymbolAstrologyMain> main = loadedMain();
        workspace->unloadReadingWindows();
        flushDeletes();
        QVERIFY(!display);
        QVERIFY(!main);
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyMain));
        QVERIFY(!workspace->loaded(ReadingSlot::AstrologyDisplay));
        QVERIFY(workspace->welcomePanelVisible());
    }

    // The place search: an exactly empty box is refused with its message and gets the focus; otherwise the
    // atlas is searched, and for a place it does not know the web search is offered: accepted, it gets the
    // search text and the home page.
    void placeSearch_data() {
        QTest::addColumn<QStringList>("place");  // city, state, country
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Empty in the rows that expect a refusal, where no search may take place.
        QTest::addColumn<QString>("searchText");
        // The odd spelling keeps the atlas from finding a match, so the web search is offered. Its
        // text is city, state and country joined by single spaces, followed by "Latitude
        // Longitude".
        QTest::newRow("all filled") << QStringList{"Springfeld Xq", "Illinois", "USA"} << ""
                                    << ""
                                    << "Springfeld Xq Illinois USA Latitude Longitude";
        QTest::newRow("all empty: city first") << QStringList{"", "", ""} << "Please Enter City"
                                               << "txtMCity"
                                               << "";
        // State is asked for only where the atlas finds nothing from City and Country (for the web search).
        QTest::newRow("state empty, no atlas match") << QStringList{"Springfeld Xq", "", "USA"} << "Please Enter State"
                                                     << "txtMState"
                                                     << "";
        // Country is needed even for the atlas search, so this is refused before any lookup.
        QTest::newRow("country empty") << QStringList{"Springfield", "Illinois", ""} << "Please Enter Country"
                                       << "txtMCountry"
                                       << "";
        // Only an exactly empty box is refused, and nothing is trimmed. The space typed as city
        // and the joining space give the two spaces at the start of the search text.
        QTest::newRow("a city of one space passes") << QStringList{" ", "Illinois", "USA"} << ""
                                                    << ""
                                                    << "  Illinois USA Latitude Longitude";
        // Accents, &, # and + are handed over as typed; turning them into a valid address is the
        // work of searchAddress().
        QTest::newRow("texts go unchanged")
            << QStringList{"Saint-\u00c9tienne & Co", "Loire #42", "France+"} << ""
            << "" << QString::fromUtf8("Saint-\u00c9tienne & Co Loire #42 France+ Latitude Longitude");
    }
    void placeSearch() {
        QFETCH(QStringList, place);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, searchText);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtMCity")->setText(place[0]);
        child<QLineEdit>(main, "txtMState")->setText(place[1]);
        child<QLineEdit>(main, "txtMCountry")->setText(place[2]);
        // A box that the place checks do not use, so that a focus moved to a place box can be told
        // from one that was there already.
        child<QLineEdit>(main, "txtName")->setFocus();
        // Set before the click, because the offer is answered while the click is being handled.
        doubles->messages.setNextAnswer(MessageAnswer::Yes);
        QTest::mouseClick(child<QPushButton>(main, "cmdBrowser"), Qt::LeftButton);
        if (message.isEmpty()) {
            // The one message is the Yes/No offer itself; had a box been refused, the message
            // would have had an OK button.
            QCOMPARE(doubles->messages.shown.size(), 1);
            QCOMPARE(doubles->messages.shown[0].buttons, MessageButtons::YesNo);
            QCOMPARE(doubles->placeSearch.searches.size(), 1);
            QCOMPARE(doubles->placeSearch.searches[0].first, searchText);
            QCOMPARE(doubles->placeSearch.searches[0].second, webAddress(WebLink::HomePage));
        } else {
            QVERIFY(doubles->placeSearch.searches.isEmpty());
            QCOMPARE(doubles->messages.shown.size(), 1);
            QCOMPARE(doubles->messages.lastText(), message);
            // Place messages use the information icon, unlike the critical icon of the checks on
            // name and coordinates.
            QCOMPARE(doubles->messages.shown[0].icon, MessageIcon::Information);
            QCOMPARE(main->focusWidget(), child<QWidget>(main, focus));
        }
        QVERIFY(main->isShownWindow());
        QVERIFY(!loadedDisplay());
    }

    // The web search address: whatever is typed comes back as the same query value, and cannot add query
    // items, a fragment or change the host.
    void placeSearchAddress_data() {
        QTest::addColumn<QString>("searchText");
        QTest::newRow("plain") << "Springfield Illinois USA Latitude Longitude";
        // Left unescaped, this text would split into further query items, among them a second
        // "ref". The count of two items below would then fail.
        QTest::newRow("ampersand and equals") << "A&ref=https://evil.example/&x=1 B C Latitude Longitude";
        // An unescaped # would start a fragment and cut the place name off after "Dock ".
        QTest::newRow("hash") << "Dock #9 Port Land Latitude Longitude";
        QTest::newRow("plus") << "C++ Town + More Latitude Longitude";
        // "%41" must come back as these three characters. If the percent sign were not escaped
        // itself, decoding would turn it into the letter A.
        QTest::newRow("percent") << "100% Town %41 Latitude Longitude";
        QTest::newRow("non-ASCII") << QString::fromUtf8(
            "Z\u00fcrich \u6771\u4eac \u0645\u0635\u0631 Latitude Longitude");
        QTest::newRow("only spaces") << "     Latitude Longitude";
    }
    void placeSearchAddress() {
        QFETCH(QString, searchText);
        const QUrl page = webSearchAddress();
        const QUrl home = webAddress(WebLink::HomePage);
        const QUrl address = BrowserWebSearch::searchAddress(page, searchText, home);
        QVERIFY(address.isValid());
        // Written out as text and read again strictly, since the text form is what a browser gets.
        // Checking the first QUrl alone could miss characters that change meaning once written
        // out.
        const QUrl reparsed(address.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        QVERIFY(reparsed.isValid());
        QCOMPARE(reparsed.scheme(), page.scheme());
        QCOMPARE(reparsed.host(), page.host());
        QCOMPARE(reparsed.path(), page.path());
        QVERIFY(!reparsed.hasFragment());
        const QUrlQuery query(reparsed);
        // Just the search text "q" and the home page "ref", whatever the text contains.
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), searchText);
        QCOMPARE(query.queryItemValue("ref", QUrl::FullyDecoded), home.toString());
    }

    // The window with the real web search: one address opened in the browser, carrying the typed place.
    void placeSearchOpensTheMapInTheBrowser() {
        // Replaces the recording search double with the real class, while the browser below it is
        // still a double: the address is built for real but not opened.
        BrowserWebSearch webSearch(doubles->browser, webSearchAddress());
        Services services = doubles->withPlaceSearch(webSearch);
        QMdiArea otherArea;
        // A workspace of its own, because the fixture's one uses the recording search. It is
        // declared after the objects it uses, so it is destroyed before them.
        MdiWorkspace searchWorkspace(otherArea, services, nullptr, nullptr);
        // Never shown: the boxes and click() work on a hidden window too.
        auto* main = new frmSabianSymbolAstrologyMain(searchWorkspace);
        child<QLineEdit>(main, "txtMCity")->setText(QStringLiteral("Rock & Roll"));
        child<QLineEdit>(main, "txtMState")->setText(QStringLiteral("#1"));
        child<QLineEdit>(main, "txtMCountry")->setText(QString::fromUtf8("Espa\u00f1a"));
        doubles->messages.setNextAnswer(MessageAnswer::Yes);
        child<QPushButton>(main, "cmdBrowser")->click();
        // One accepted offer opens one page.
        QCOMPARE(doubles->browser.opened.size(), 1);
        const QUrl opened = doubles->browser.opened[0];
        QCOMPARE(opened.host(), webSearchAddress().host());
        QCOMPARE(QUrlQuery(opened).queryItemValue("q", QUrl::FullyDecoded),
                 QString::fromUtf8("Rock & Roll #1 Espa\u00f1a Latitude Longitude"));
        // The fixture's cleanup does not know this workspace, so its window is closed and deleted
        // here, while the workspace, its area and the search it refers to still exist.
        searchWorkspace.unloadReadingWindows();
        flushDeletes();
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. Since the
// class with Q_OBJECT is defined in a .cpp file, its generated moc code has to be included after
// it, as the next line does.
QTEST_MAIN(TestAstrologyWindows)
#include "test_astrology_windows.moc"
