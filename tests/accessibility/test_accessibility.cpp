// Keyboard and screen-reader use of every window: the accessibility tree names every control a user can
// act on; links and the oracle's picture say what they do; the result panels name their symbol; Tab runs
// in reading order; the captions' mnemonics work; links, captions and the picture take the focus, show it
// and act on Enter or Space; the astrology result changes tab from the keyboard.
#include "tests/accessibility/ProgramWindows.h"

#include "astrology/windows/SymbolPanel.h"
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "catalogue/SabianCatalogue.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/WebLinks.h"
#include "shell/symbolresult/PictureBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {
QString nameOf(const QObject* object) {
    if (!object)
        return QStringLiteral("(no object)");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// The roles of the controls a user acts on.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::MenuItem: return true;
    default: return false;
    }
}

// A control that takes a click, whatever role it reports.
bool isClickable(const QObject* object) {
    if (const auto* link = qobject_cast<const LinkLabel*>(object))
        return link->actsAsLink();
    if (const auto* picture = qobject_cast<const PictureBox*>(object))
        return picture->isClickable();
    return false;
}

// Walks the accessibility tree below `node` and lists what a screen reader could not tell the user.
// `fields` collects the names of the boxes and lists, which must tell them apart.
void walk(QAccessibleInterface* node, const QString& path, QStringList& problems,
          QMultiHash<QString, QString>& fields) {
    if (!node || !node->isValid())
        return;
    const QAccessible::Role role = node->role();
    const QString here = path + QLatin1Char('/') + nameOf(node->object());
    // The entries of a drop-down list are named by their texts; the list itself is what needs a name.
    if (role == QAccessible::List && qobject_cast<const QAbstractItemView*>(node->object()))
        return;
    const bool clickable = isClickable(node->object());
    const QString name = node->text(QAccessible::Name).trimmed();
    if ((isInteractive(role) || clickable) && name.isEmpty())
        problems << here + QStringLiteral(" (role %1) has no name").arg(int(role));
    // A box or list needs a name of its own (or a caption tied to it): its text or value says nothing of
    // what it asks for. (On Linux a drop-down list reports its value as its name and its caption through
    // the label relation.)
    if (role == QAccessible::ComboBox || role == QAccessible::EditableText) {
        const auto* widget = qobject_cast<const QWidget*>(node->object());
        const QString given = widget ? widget->accessibleName() : QString();
        if (given.isEmpty() && node->relations(QAccessible::Label).isEmpty())
            problems << here + QStringLiteral(" has neither a name of its own nor a caption tied to it");
        fields.insert(given.isEmpty() ? name : given, here);
    }
    if (clickable) {
        if (role != QAccessible::Link && role != QAccessible::Button)
            problems << here + QStringLiteral(" takes a click but is role %1").arg(int(role));
        if (node->text(QAccessible::Description).trimmed().isEmpty())
            problems << here + QStringLiteral(" does not say what it does");
        if (!node->actionInterface()
            || !node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            problems << here + QStringLiteral(" offers no press action");
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, problems, fields);
}

QStringList unnamed(QWidget* window) {
    QStringList problems;
    QMultiHash<QString, QString> fields;
    walk(QAccessible::queryAccessibleInterface(window), QString(), problems, fields);
    for (const QString& name : fields.uniqueKeys())
        if (fields.count(name) > 1)
            problems << QStringLiteral("%1 boxes or lists are all named \"%2\": %3")
                            .arg(fields.count(name))
                            .arg(name, QStringList(fields.values(name)).join(QStringLiteral(", ")));
    return problems;
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// Presses Tab (or Shift+Tab) `count` times from the focus and lists where the focus went.
QStringList tabThrough(int count, bool forward = true) {
    QStringList stops;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(focused(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        stops << nameOf(focused());
    }
    return stops;
}

template <typename T = QWidget>
T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s in %s", T::staticMetaObject.className(), qPrintable(name), qPrintable(nameOf(window)));
    return found;
}

QString degreeLabel(int n) {
    return QString::fromStdString(DegreeLabel(SymbolNumber(n)));
}
}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    // Screen readers: no control a user acts on is without a name, in any window.
    void everyInteractiveElementIsNamed_data() {
        QTest::addColumn<ProgramWindow>("window");
        for (const auto& [name, window] : programWindows())
            QTest::newRow(name) << window;
    }
    void everyInteractiveElementIsNamed() {
        QFETCH(ProgramWindow, window);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        QVERIFY(shown);
        const QStringList problems = unnamed(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The main window's tree reaches the reading window shown in its workspace too.
        if (window != ProgramWindow::Main && shown->window() == program.mainWindow.get()) {
            const QStringList whole = unnamed(program.mainWindow.get());
            QVERIFY2(whole.isEmpty(), qPrintable(whole.join(QLatin1Char('\n'))));
        }
    }

    void linksSayWhereTheyLead() {
        ProgramWindows program;
        QWidget* result = program.show(ProgramWindow::OracleResult);
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(
            control(result, QStringLiteral("lblCobrand")));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Description), webPageDescription(WebLink::CoBrandPage));
        QVERIFY(link->text(QAccessible::Name).startsWith(QStringLiteral("Co-brand this software")));
        // Pressing it through the accessibility interface opens its page, as a click does.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program.doubles.browser.opened, QList<QUrl>{webAddress(WebLink::CoBrandPage)});
        // Headings that are not links read as plain text.
        program.show(ProgramWindow::AstrologyResult);
        QWidget* display = program.loaded(ReadingSlot::AstrologyDisplay);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(control(display, QStringLiteral("lblQuestInterpretation0")))->role(),
            QAccessible::StaticText);
        // Mars's tab holds the other heading link.
        control<QTabBar>(display, QStringLiteral("TabScripts"))->setCurrentIndex(4);
        QCOMPARE(QAccessible::queryAccessibleInterface(control(display, QStringLiteral("Label19")))->role(),
                 QAccessible::Link);
    }

    void astrologyPanelsNameBodyPanelAndSymbol() {
        ProgramWindows program;
        QWidget* display = program.show(ProgramWindow::AstrologyResult);
        QVERIFY(display);
        const char* const bodies[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
        const struct {
            const char* word;
            const char* caption;
        } panels[] = {{"Karmic", "Karmic Condition"}, {"Focus", "Focus"}, {"Quest", "Quest"}};
        for (int b = 0; b < 7; ++b) {
            // A tab's panels are there once it is turned to.
            control<QTabBar>(display, QStringLiteral("TabScripts"))->setCurrentIndex(b);
            for (const auto& panel : panels) {
                const int n = control<QLabel>(
                                  display, QStringLiteral("lbl%1SabianNumber%2").arg(QLatin1String(panel.word)).arg(b))
                                  ->text()
                                  .toInt();
                QVERIFY(n >= 1 && n <= 360);
                const QString expected = QStringLiteral("%1, %2: %3, number %4")
                                             .arg(QLatin1String(bodies[b]), QLatin1String(panel.caption),
                                                  degreeLabel(n))
                                             .arg(n);
                auto* interpretation = control<QPlainTextEdit>(
                    display, QStringLiteral("txt%1SabianDesc%2").arg(QLatin1String(panel.word)).arg(b));
                auto* frame = qobject_cast<SymbolPanel*>(interpretation->parentWidget());
                QVERIFY(frame);
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(frame);
                QCOMPARE(node->text(QAccessible::Name), expected);
                const SabianEntry& entry = CatalogueEntry(SymbolNumber(n));
                // The symbol text, then the body's exact position and the positions used.
                const QString description = node->text(QAccessible::Description);
                const QString symbolText = QString::fromUtf8(entry.SymbolText.data(),
                                                             qsizetype(entry.SymbolText.size()));
                QVERIFY2(description.startsWith(symbolText + QStringLiteral(" ") + QLatin1String(bodies[b])
                                                + QStringLiteral(" at "))
                             && description.endsWith(QStringLiteral(", positions from mean orbits.")),
                         qPrintable(description));
                QCOMPARE(QAccessible::queryAccessibleInterface(interpretation)->text(QAccessible::Name),
                         QStringLiteral("Interpretation, ") + expected);
            }
        }
    }

    void singleSymbolWindowNamesItsSymbolWhenRefilled() {
        ProgramWindows program;
        program.show(ProgramWindow::OracleResult);
        for (int n : {280, 5}) {
            SymbolResultWindow* result = ShowSymbolReading(program.workspace(), resultStyle(ResultKind::Oracle),
                                                           SymbolNumber(n), 2);
            const QString symbol = QStringLiteral("%1, number %2").arg(degreeLabel(n)).arg(n);
            QCOMPARE(QAccessible::queryAccessibleInterface(control(result, QStringLiteral("Frame3")))
                         ->text(QAccessible::Name),
                     QStringLiteral("Sabian symbol: ") + symbol);
            QCOMPARE(QAccessible::queryAccessibleInterface(control(result, QStringLiteral("txtDesc")))
                         ->text(QAccessible::Name),
                     QStringLiteral("Interpretation of ") + symbol);
        }
    }

    // Keyboard: each window opens with the focus where Enter does the window's main thing.
    void windowsOpenWithTheFocusOnTheirMainControl_data() {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("main window") << ProgramWindow::Main << "cmdSelectOption2";
        QTest::newRow("About box") << ProgramWindow::About << "cmdOK";
        QTest::newRow("oracle question") << ProgramWindow::OracleQuestion << "picFindSabianSymbol";
        QTest::newRow("oracle result") << ProgramWindow::OracleResult << "txtDesc";
        QTest::newRow("numerology question") << ProgramWindow::NumerologyQuestion << "txtName";
        QTest::newRow("astrology birth data") << ProgramWindow::AstrologyBirthData << "txtName";
        QTest::newRow("astrology result") << ProgramWindow::AstrologyResult << "TabScripts";
    }
    void windowsOpenWithTheFocusOnTheirMainControl() {
        QFETCH(ProgramWindow, window);
        QFETCH(QString, control);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        shown->activateWindow();
        QTRY_VERIFY(shown->isActiveWindow());
        QCOMPARE(nameOf(focused()), control);
        QVERIFY(shown == focused() || shown->isAncestorOf(focused()));
    }

    void mainWindowTabsInReadingOrder() {
        ProgramWindows program;
        QCOMPARE(nameOf(focused()), QStringLiteral("cmdSelectOption2"));
        const QStringList cycle{"cmdSelectOption0", "cmdSelectOption1",   "lblCaption5",
                                "lblCaption3",      "lblCaption4",        "Label7",
                                "cmdMdiExit",       "lblVeldtmoorBanner", "cmdSelectOption2"};
        QCOMPARE(tabThrough(int(cycle.size())), cycle);
    }

    // The birth-data window from top to bottom, left to right (a frame's controls together, the tall place
    // search button after the three place boxes beside it); past its last control Tab goes round to its first,
    // never into the main window's link and Exit button around it.
    void birthDataWindowTabsInReadingOrder() {
        ProgramWindows program;
        QWidget* birthData = program.show(ProgramWindow::AstrologyBirthData);
        control(birthData, QStringLiteral("Label61"))->setFocus(Qt::TabFocusReason);
        const QStringList window{"txtName",    "cboMonth", "cboDate",     "cboYear",  "cboHH",     "cboMM",
                                 "cboSS",      "chkDST",   "cmbTimeZone", "txtLonD",  "txtLonM",   "optLong0",
                                 "txtLatD",    "txtLatM",  "optLat0",     "txtMCity", "txtMState", "txtMCountry",
                                 "cmdBrowser", "cmdRashi", "lblCobrand"};
        QCOMPARE(tabThrough(int(window.size() + 2)), (window + QStringList{"Label61", "txtName"}));

        // Shift+Tab walks the same way back, and round from the first control to the last.
        control(birthData, QStringLiteral("lblCobrand"))->setFocus(Qt::TabFocusReason);
        QStringList back = QStringList{"Label61"} + window;
        std::reverse(back.begin(), back.end());
        back.removeFirst();
        back << "lblCobrand"
             << "cmdRashi";
        QCOMPARE(tabThrough(int(back.size()), false), back);
        // The arrow keys move between the two options of a pair, and Tab leaves the pair from either.
        control(birthData, QStringLiteral("txtLonM"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabThrough(1), QStringList{"optLong0"});
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(nameOf(focused()), QStringLiteral("optLong1"));
        QVERIFY(control<QAbstractButton>(birthData, QStringLiteral("optLong1"))->isChecked());
        QCOMPARE(tabThrough(1), QStringList{"txtLatD"});
        QCOMPARE(tabThrough(1, false), QStringList{"optLong1"});
    }

    // Tab and Shift+Tab into a pair of options stop on the ticked one, in a fresh window too (before either
    // option has had the focus) and after the program ticked the other (an opened birth south of the equator).
    void tabIntoAPairStopsOnTheTickedOption_data() {
        QTest::addColumn<QString>("tick");  // the option the program ticks first; none for the window's own
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fresh, Shift+Tab into the latitude") << QString() << "txtMCity" << false << "optLat0";
        QTest::newRow("fresh, Tab into the latitude") << QString() << "txtLatM" << true << "optLat0";
        QTest::newRow("fresh, Shift+Tab into the longitude") << QString() << "txtLatD" << false << "optLong0";
        QTest::newRow("South ticked, Shift+Tab") << QString("optLat1") << "txtMCity" << false << "optLat1";
        QTest::newRow("South ticked, Tab") << QString("optLat1") << "txtLatM" << true << "optLat1";
        QTest::newRow("West ticked, Shift+Tab") << QString("optLong1") << "txtLatD" << false << "optLong1";
    }
    void tabIntoAPairStopsOnTheTickedOption() {
        QFETCH(QString, tick);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        ProgramWindows program;
        QWidget* birthData = program.show(ProgramWindow::AstrologyBirthData);
        if (!tick.isEmpty())
            control<QAbstractButton>(birthData, tick)->setChecked(true);
        control(birthData, from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabThrough(1, forward), QStringList{expected});
    }

    // Every reading window keeps Tab and Shift+Tab to itself: a full round from its last control comes back to
    // it without passing a control of the main window (whose Exit button would end the program).
    void tabGoesRoundInsideEachReadingWindow_data() {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<bool>("forward");
        for (const auto& [name, window] : programWindows()) {
            if (window == ProgramWindow::Main || window == ProgramWindow::About || window == ProgramWindow::Farewell)
                continue;
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral(", Tab"))) << window << true;
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral(", Shift+Tab"))) << window << false;
        }
    }
    void tabGoesRoundInsideEachReadingWindow() {
        QFETCH(ProgramWindow, window);
        QFETCH(bool, forward);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        QVERIFY(shown);
        QWidget* last = control(shown, QStringLiteral("lblCobrand"));
        last->setFocus(Qt::TabFocusReason);
        QStringList round;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(focused(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY2(shown->isAncestorOf(focused()), qPrintable(round.join(", ") + " -> " + nameOf(focused())));
            round << nameOf(focused());
            if (focused() == last)
                break;
        }
        QCOMPARE(focused(), last);
        QVERIFY(round.size() > 2);
        QVERIFY(program.mainWindow->isVisible());
    }

    // Back (the button, or Alt+B) puts the focus into the box the user was last in, or the window's first box:
    // never onto the co-brand link, where Enter would open a web page.
    void backReturnsToTheLastBox_data() {
        QTest::addColumn<ProgramWindow>("result");
        QTest::addColumn<QString>("box");       // the box the user was in before the reading ("" for none)
        QTest::addColumn<QString>("expected");  // where the focus is after Back
        QTest::addColumn<bool>("byKey");
        QTest::newRow("astrology, from the country box, button") << ProgramWindow::AstrologyResult << "txtMCountry"
                                                                 << "txtMCountry" << false;
        QTest::newRow("astrology, from the zone list, Alt+B") << ProgramWindow::AstrologyResult << "cmbTimeZone"
                                                              << "cmbTimeZone" << true;
        QTest::newRow("astrology, from the Find button only") << ProgramWindow::AstrologyResult << ""
                                                              << "txtName" << false;
        QTest::newRow("numerology, Alt+B") << ProgramWindow::NumerologyResult << ""
                                           << "txtName" << true;
        QTest::newRow("oracle, button") << ProgramWindow::OracleResult << ""
                                        << "picFindSabianSymbol" << false;
    }
    void backReturnsToTheLastBox() {
        QFETCH(ProgramWindow, result);
        QFETCH(QString, box);
        QFETCH(QString, expected);
        QFETCH(bool, byKey);
        ProgramWindows program;
        if (result == ProgramWindow::AstrologyResult) {
            QWidget* birthData = program.show(ProgramWindow::AstrologyBirthData);
            if (!box.isEmpty())
                control(birthData, box)->setFocus(Qt::MouseFocusReason);
            // The reading asked for with the button, which takes the focus on a click.
            control(birthData, QStringLiteral("cmdRashi"))->setFocus(Qt::MouseFocusReason);
        }
        QWidget* shown = program.show(result);
        QVERIFY(shown);
        const ReadingSlot question = result == ProgramWindow::AstrologyResult    ? ReadingSlot::AstrologyMain
                                     : result == ProgramWindow::NumerologyResult ? ReadingSlot::NumerologyMain
                                                                                 : ReadingSlot::OracleMain;
        QVERIFY(!program.loaded(question)->isVisible());
        if (byKey) {
            shown->activateWindow();
            QTRY_VERIFY(shown->isActiveWindow());
            QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier);
        } else {
            QTest::mouseClick(control<QAbstractButton>(shown, QStringLiteral("cmdOK")), Qt::LeftButton);
        }
        // A button's mnemonic presses it after a moment.
        QTRY_VERIFY(program.loaded(question)->isVisible());
        QCOMPARE(nameOf(focused()), expected);
    }

    void astrologyResultTabsPanelByPanel() {
        ProgramWindows program;
        QWidget* display = program.show(ProgramWindow::AstrologyResult);
        QCOMPARE(nameOf(focused()), QStringLiteral("TabScripts"));
        const QStringList stops{"txtKarmicSabianDesc0",
                                "Label1",
                                "txtFocusSabianDesc0",
                                "txtQuestSabianDesc0",
                                "lblCobrand",
                                "cmdOK",
                                "cmdExit"};
        QCOMPARE(tabThrough(int(stops.size())), stops);
        QVERIFY(display->isAncestorOf(focused()));

        // A tab turned to later runs the same way through its own panels (Mars: its Karmic heading is a link).
        auto* tabs = control<QTabBar>(display, QStringLiteral("TabScripts"));
        tabs->setCurrentIndex(4);
        tabs->setFocus(Qt::TabFocusReason);
        const QStringList marsStops{
            "Label19", "txtKarmicSabianDesc4", "txtFocusSabianDesc4", "txtQuestSabianDesc4", "lblCobrand", "cmdOK",
            "cmdExit"};
        QCOMPARE(tabThrough(int(marsStops.size())), marsStops);
    }

    // Mnemonics of the captions: Alt and the underlined letter.
    void mnemonicsActOnTheirControl_data() {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("effect");
        QTest::newRow("main window E&xit button") << ProgramWindow::Main << 'E' << "main window closed";
        QTest::newRow("main window &File menu") << ProgramWindow::Main << 'F' << "menu mnuFile";
        QTest::newRow("main window &Help menu") << ProgramWindow::Main << 'H' << "menu mnuHelp";
        QTest::newRow("oracle question &File menu") << ProgramWindow::OracleQuestion << 'F' << "menu mnuFile";
        QTest::newRow("result &Back") << ProgramWindow::OracleResult << 'B' << "question shown";
        QTest::newRow("result &Exit, not the main window's") << ProgramWindow::OracleResult << 'E' << "result closed";
        QTest::newRow("numerology result &Exit") << ProgramWindow::NumerologyResult << 'E' << "result closed";
        QTest::newRow("astrology result &Back") << ProgramWindow::AstrologyResult << 'B' << "question shown";
        QTest::newRow("Find My &Sabian Symbol Numerology Reading")
            << ProgramWindow::NumerologyQuestion << 'S' << "reading shown";
        QTest::newRow("About box &OK") << ProgramWindow::About << 'O' << "About closed";
        QTest::newRow("Refer A Friend &Now") << ProgramWindow::Farewell << 'N' << "referral checked";
        QTest::newRow("farewell E&xit") << ProgramWindow::Farewell << 'X' << "program ended";
    }
    void mnemonicsActOnTheirControl() {
        QFETCH(ProgramWindow, window);
        QFETCH(char, letter);
        QFETCH(QString, effect);
        ProgramWindows program;
        bool mainClosed = false;
        program.mainWindow->setExitHandler([&mainClosed] { mainClosed = true; });
        bool ended = false;
        if (window == ProgramWindow::Farewell) {
            program.farewell = new frmFarewell(program.doubles.services, [&ended] { ended = true; });
            program.farewell->show();
        }
        QWidget* shown = window == ProgramWindow::Farewell ? program.farewell.data() : program.show(window);
        if (window == ProgramWindow::NumerologyQuestion)
            QTest::keyClicks(control(shown, QStringLiteral("txtName")), QStringLiteral("ada"));
        shown->activateWindow();
        QTRY_VERIFY(shown->isActiveWindow());
        QTest::keyClick(focused(), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);

        // A button's mnemonic presses it the way a click would, after a moment; menus open at once.
        if (effect.startsWith(QLatin1String("menu "))) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), effect.mid(5));
            // The menu is the shown window's own: the reading window's when one is shown.
            QCOMPARE(menu->parentWidget(),
                     window == ProgramWindow::Main ? static_cast<QWidget*>(program.mainWindow.get()) : shown);
            menu->close();
        } else if (effect == QLatin1String("main window closed")) {
            QTRY_VERIFY(mainClosed);
        } else if (effect == QLatin1String("result closed")) {
            const ReadingSlot slot = window == ProgramWindow::OracleResult ? ReadingSlot::OracleDisplay
                                                                           : ReadingSlot::NumerologyDisplay;
            QTRY_VERIFY(!program.loaded(slot));
            QVERIFY(!mainClosed);
            QVERIFY(program.mainWindow->welcomePanelVisible());
        } else if (effect == QLatin1String("question shown")) {
            const ReadingSlot question = window == ProgramWindow::OracleResult ? ReadingSlot::OracleMain
                                                                               : ReadingSlot::AstrologyMain;
            QTRY_VERIFY(program.mainWindow->workspace().shownWindows()
                        == QList<ReadingWindow*>{program.loaded(question)});
            QVERIFY(program.loaded(question));
        } else if (effect == QLatin1String("reading shown")) {
            QTRY_VERIFY(program.loaded(ReadingSlot::NumerologyDisplay));
            QVERIFY(program.loaded(ReadingSlot::NumerologyDisplay)->isShownWindow());
            QCOMPARE(program.doubles.clock.waits, QList<int>{3});
        } else if (effect == QLatin1String("About closed")) {
            QTRY_VERIFY(!program.about->isVisible());
        } else if (effect == QLatin1String("referral checked")) {
            // The form is still empty: the first check refuses it.
            QTRY_COMPARE(program.doubles.messages.shown.size(), 1);
        } else if (effect == QLatin1String("program ended")) {
            QTRY_VERIFY(ended);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such effect: ") + effect));
        }
    }

    // The numerology reading chosen from its File menu by keyboard (Alt+F, S); during the wait the user opens
    // another program, which destroys the numerology windows. The menu whose item started the reading is
    // still at work underneath, and must outlive the wait.
    void menuItemOfAWindowUnloadedDuringItsWait() {
        ProgramWindows program;
        QWidget* question = program.show(ProgramWindow::NumerologyQuestion);
        QTest::keyClicks(control(question, QStringLiteral("txtName")), QStringLiteral("ada"));
        QPointer<QWidget> window(question);
        QPointer<QMenu> file(control<QMenu>(question, QStringLiteral("mnuFile")));
        bool menuAliveAfterUnload = false;
        program.doubles.clock.duringWait([&] {
            QTest::mouseClick(control(program.mainWindow.get(), QStringLiteral("cmdSelectOption2")), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            menuAliveAfterUnload = !window && file;
        });
        QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), file.data());
        QTest::keyClick(file, Qt::Key_S);
        QVERIFY(menuAliveAfterUnload);
        QCOMPARE(program.doubles.clock.waits, QList<int>{3});
        QVERIFY(!program.loaded(ReadingSlot::NumerologyDisplay));
        QVERIFY(program.loaded(ReadingSlot::OracleMain) && program.loaded(ReadingSlot::OracleMain)->isShownWindow());
        // The menu goes once the event loop is back.
        QTRY_VERIFY(!file);
    }

    // The oracle's picture: Enter, keypad Enter or Space asks the oracle, as a click does.
    void oraclePictureActsOnEnterAndSpace_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void oraclePictureActsOnEnterAndSpace() {
        QFETCH(int, key);
        ProgramWindows program;
        QWidget* question = program.show(ProgramWindow::OracleQuestion);
        auto* picture = control<PictureBox>(question, QStringLiteral("picFindSabianSymbol"));
        QCOMPARE(focused(), picture);
        QTest::keyClick(picture, Qt::Key(key));
        QTRY_VERIFY(program.loaded(ReadingSlot::OracleDisplay));
        QVERIFY(program.loaded(ReadingSlot::OracleDisplay)->isShownWindow());
        QCOMPARE(program.doubles.clock.waits, QList<int>{3});
        // Back again, the picture has the focus for the next question.
        QTest::keyClick(focused(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(question->isVisible());
        QCOMPARE(focused(), picture);
        // Other keys do nothing.
        QTest::keyClick(picture, Qt::Key_A);
        QTest::keyClick(picture, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(program.doubles.clock.waits.size(), 1);
    }

    // While the reading waits the keys land nowhere: a second Space does not open the link that follows the
    // hidden picture.
    void keysDuringTheWaitOpenNothing() {
        ProgramWindows program;
        QWidget* question = program.show(ProgramWindow::OracleQuestion);
        int spacesDuringWait = 0;
        program.doubles.clock.duringWait([&] {
            for (int i = 0; i < 2; ++i, ++spacesDuringWait)
                QTest::keyClick(focused(), Qt::Key_Space);
        });
        QTest::keyClick(control(question, QStringLiteral("picFindSabianSymbol")), Qt::Key_Space);
        QTRY_VERIFY(program.loaded(ReadingSlot::OracleDisplay));
        QCOMPARE(spacesDuringWait, 2);
        QVERIFY(program.doubles.browser.opened.isEmpty());
    }

    // The program captions of the welcome panel: Enter or Space opens the program, whose window then has
    // the focus; the other captions are not offered to the keyboard.
    void welcomeCaptionsActOnEnterAndSpace_data() {
        QTest::addColumn<int>("caption");
        QTest::addColumn<int>("key");
        QTest::addColumn<ReadingSlot>("opens");
        QTest::newRow("oracle, Enter") << 5 << int(Qt::Key_Return) << ReadingSlot::OracleMain;
        QTest::newRow("astrology, Space") << 3 << int(Qt::Key_Space) << ReadingSlot::AstrologyMain;
        QTest::newRow("numerology, keypad Enter") << 4 << int(Qt::Key_Enter) << ReadingSlot::NumerologyMain;
    }
    void welcomeCaptionsActOnEnterAndSpace() {
        QFETCH(int, caption);
        QFETCH(int, key);
        QFETCH(ReadingSlot, opens);
        ProgramWindows program;
        auto* label = control<LinkLabel>(program.mainWindow.get(), QStringLiteral("lblCaption%1").arg(caption));
        label->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), label);
        QTest::keyClick(label, Qt::Key(key));
        ReadingWindow* question = program.loaded(opens);
        QVERIFY(question && question->isShownWindow());
        QVERIFY(!program.mainWindow->welcomePanelVisible());
        QVERIFY(question->isAncestorOf(focused()));
        for (int plain = 0; plain < 3; ++plain)
            QCOMPARE(control(program.mainWindow.get(), QStringLiteral("lblCaption%1").arg(plain))->focusPolicy(),
                     Qt::NoFocus);
    }

    // A focused link takes Enter for itself, although Enter is the result window's key for Exit.
    void focusedLinkTakesEnterBeforeTheDefaultButton() {
        ProgramWindows program;
        QWidget* result = program.show(ProgramWindow::OracleResult);
        control(result, QStringLiteral("Label61"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(program.doubles.browser.opened, QList<QUrl>{webAddress(WebLink::HomePage)});
        QVERIFY(program.loaded(ReadingSlot::OracleDisplay));
        // From the interpretation, Enter still presses Exit.
        control(result, QStringLiteral("txtDesc"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!program.loaded(ReadingSlot::OracleDisplay));
    }

    // Enter and keypad Enter press the focused button, as on Windows, although Enter is the result windows'
    // key for Exit; Esc still closes the window wherever the focus is.
    void focusedButtonTakesEnter_data() {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        const int enter = int(Qt::Key_Return);
        const int keypadEnter = int(Qt::Key_Enter);
        QTest::newRow("oracle result, Back") << ProgramWindow::OracleResult << "cmdOK" << enter << "back";
        QTest::newRow("numerology result, Back, keypad")
            << ProgramWindow::NumerologyResult << "cmdOK" << keypadEnter << "back";
        QTest::newRow("astrology result, Back") << ProgramWindow::AstrologyResult << "cmdOK" << enter << "back";
        QTest::newRow("oracle result, Exit") << ProgramWindow::OracleResult << "cmdExit" << enter << "closed";
        QTest::newRow("oracle result, Esc on Back")
            << ProgramWindow::OracleResult << "cmdOK" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("program button, oracle") << ProgramWindow::Main << "cmdSelectOption2" << enter << "oracle";
        QTest::newRow("program button, numerology, keypad")
            << ProgramWindow::Main << "cmdSelectOption1" << keypadEnter << "numerology";
        QTest::newRow("numerology reading") << ProgramWindow::NumerologyQuestion << "cmdNext" << enter << "reading";
        QTest::newRow("numerology reading, keypad")
            << ProgramWindow::NumerologyQuestion << "cmdNext" << keypadEnter << "reading";
        QTest::newRow("astrology reading") << ProgramWindow::AstrologyBirthData << "cmdRashi" << enter << "message";
        QTest::newRow("place search, keypad")
            << ProgramWindow::AstrologyBirthData << "cmdBrowser" << keypadEnter << "message";
        QTest::newRow("farewell, visit the forum") << ProgramWindow::Farewell << "chkVisit" << enter << "forum";
        QTest::newRow("farewell, refer a friend") << ProgramWindow::Farewell << "cmdSubmit" << keypadEnter << "message";
        QTest::newRow("farewell, Exit") << ProgramWindow::Farewell << "cmdClose" << enter << "ends";
    }
    void focusedButtonTakesEnter() {
        QFETCH(ProgramWindow, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, effect);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        if (window == ProgramWindow::NumerologyQuestion)
            QTest::keyClicks(control(shown, QStringLiteral("txtName")), QStringLiteral("MARY"));
        QWidget* pressed = control(shown, button);
        // The farewell window shows without taking the focus; the user clicks into it first.
        shown->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown->window()));
        pressed->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), pressed);
        QTest::keyClick(pressed, Qt::Key(key), key == int(Qt::Key_Enter) ? Qt::KeypadModifier : Qt::NoModifier);

        const auto& d = program.doubles;
        if (effect == QLatin1String("back") || effect == QLatin1String("closed")) {
            const ReadingSlot result = window == ProgramWindow::OracleResult       ? ReadingSlot::OracleDisplay
                                       : window == ProgramWindow::NumerologyResult ? ReadingSlot::NumerologyDisplay
                                                                                   : ReadingSlot::AstrologyDisplay;
            const ReadingSlot question = window == ProgramWindow::OracleResult       ? ReadingSlot::OracleMain
                                         : window == ProgramWindow::NumerologyResult ? ReadingSlot::NumerologyMain
                                                                                     : ReadingSlot::AstrologyMain;
            QVERIFY(!program.loaded(result));
            const bool questionShown = program.loaded(question) && program.loaded(question)->isShownWindow();
            QCOMPARE(questionShown, effect == QLatin1String("back"));
        } else if (effect == QLatin1String("oracle") || effect == QLatin1String("numerology")) {
            ReadingWindow* question = program.loaded(effect == QLatin1String("oracle") ? ReadingSlot::OracleMain
                                                                                       : ReadingSlot::NumerologyMain);
            QVERIFY(question && question->isShownWindow());
        } else if (effect == QLatin1String("reading")) {
            QCOMPARE(d.clock.waits, QList<int>{3});
            QVERIFY(program.loaded(ReadingSlot::NumerologyDisplay));
        } else if (effect == QLatin1String("message")) {
            QCOMPARE(d.messages.shown.size(), 1);
        } else if (effect == QLatin1String("forum")) {
            QCOMPARE(d.browser.opened, QList<QUrl>{webAddress(WebLink::HomePage)});
        } else if (effect == QLatin1String("ends")) {
            QCOMPARE(program.farewellEnds, 1);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown effect ") + effect));
        }
    }

    // The focus shows on the controls that draw themselves: the picture and the links change when Tab
    // brings the focus to them.
    void keyboardFocusIsVisible_data() {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("oracle picture") << ProgramWindow::OracleQuestion << "Label61"
                                        << "picFindSabianSymbol";
        QTest::newRow("banner link") << ProgramWindow::OracleQuestion << "cmdSelectOption1"
                                     << "Label61";
        QTest::newRow("program caption") << ProgramWindow::Main << "cmdSelectOption1"
                                         << "lblCaption5";
        QTest::newRow("oracle interpretation") << ProgramWindow::OracleResult << "Label61"
                                               << "txtDesc";
        QTest::newRow("astrology interpretation") << ProgramWindow::AstrologyResult << "TabScripts"
                                                  << "txtKarmicSabianDesc0";
    }
    void keyboardFocusIsVisible() {
        QFETCH(ProgramWindow, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        ProgramWindows program;
        QWidget* shown = program.show(window);
        // A control of the window shown, else of the main window around it (hidden reading windows share names).
        auto find = [&](const QString& name) {
            QWidget* inShown = shown->findChild<QWidget*>(name);
            return inShown ? inShown : control(program.mainWindow.get(), name);
        };
        QWidget* target = find(to);
        find(from)->setFocus();
        const QImage unfocused = target->grab().toImage();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), target);
        QVERIFY(target->grab().toImage() != unfocused);
    }

    // The tab strip of the astrology result: Ctrl+Tab and Ctrl+Shift+Tab from anywhere in the window, the
    // arrow keys on the strip.
    void astrologyTabsChangeFromTheKeyboard() {
        ProgramWindows program;
        auto* display = qobject_cast<frmSabianSymbolAstrologyDisplay*>(program.show(ProgramWindow::AstrologyResult));
        auto* tabs = control<QTabBar>(display, QStringLiteral("TabScripts"));
        control(display, QStringLiteral("txtKarmicSabianDesc0"))->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(display->frontBody(), 1);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 6);  // round from the Sun to Saturn
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(display->isShownWindow());

        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Right);
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(display->frontBody(), 2);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(display->frontBody(), 1);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
