/*
 * Inspects the running program's widgets from outside and returns a sentence for each rule that is
 * broken. check() first settles whether the program has ended or has no main window, and returns
 * early in both cases; otherwise it gathers the loaded reading windows, then the shown ones, and
 * tests the workspace, welcome panel, menu bar and result windows against those lists. Result
 * windows are compared label by label with the catalogue entry whose number they show. The last
 * clipboard text is the one thing remembered between calls.
 */
#include "tests/stress/ProgramInvariants.h"

#include "catalogue/SabianCatalogue.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <array>
#include <set>

namespace {
// The cut comes before newlines are escaped, so the result can exceed 70 characters. A text of 100
// characters gives its first 70 and "...(100 characters)".
QString shortened(const QString& text) {
    QString shown = text.left(70);
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text.size() > 70 ? shown + QStringLiteral("...(%1 characters)").arg(text.size()) : shown;
}

// A string_view need not end in a zero byte, so the length is passed along.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString nameOf(const QWidget* window) {
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// The reading program a slot belongs to: 0 astrology, 1 numerology, 2 oracle.
int programOf(ReadingSlot slot) {
    switch (slot) {
    case ReadingSlot::AstrologyMain:
    case ReadingSlot::AstrologyDisplay:
    case ReadingSlot::Timeline: return 0;
    case ReadingSlot::NumerologyMain:
    case ReadingSlot::NumerologyDisplay: return 1;
    case ReadingSlot::OracleMain:
    case ReadingSlot::OracleDisplay: return 2;
    }
    // Reached by a value outside the enumerators; check() then counts it as a program of its own.
    return -1;
}

// Searches the whole tree below the window. Null means that no child has both this name and this
// type, so a control of the right name but another class counts as absent.
template <typename T>
T* control(const QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

// One symbol as a result window shows it: its number label, degree label, symbol text and interpretation.
void checkSymbol(const QWidget* window, const QString& numberName, const QString& nameName, const QString& meaningName,
                 const QString& interpretationName, QStringList& failures) {
    const QString where = nameOf(window) + QLatin1Char(' ');
    auto* number = control<QLabel>(window, numberName);
    auto* name = control<QLabel>(window, nameName);
    auto* meaning = control<QLabel>(window, meaningName);
    auto* interpretation = control<QPlainTextEdit>(window, interpretationName);
    // Without the four controls, or below without a usable number, there is no entry to compare
    // with, so the check stops after one failure.
    if (!number || !name || !meaning || !interpretation) {
        failures << where
                        + QStringLiteral("lacks one of %1, %2, %3, %4")
                              .arg(numberName, nameName, meaningName, interpretationName);
        return;
    }
    bool isNumber = false;
    const int n = number->text().toInt(&isNumber);
    // Comparing the text with the number written back rejects spellings that toInt() accepts:
    // "007" parses as 7 but is not "7".
    if (!isNumber || n < FirstSymbol || n > LastSymbol || number->text() != QString::number(n)) {
        failures << where
                        + QStringLiteral("shows %1 \"%2\", not a symbol number 1..360")
                              .arg(numberName, shortened(number->text()));
        return;
    }
    // The number is known to be in range here, which the lookup relies on. The three comparisons
    // are independent, so one symbol can add up to three failures.
    const SabianEntry& entry = CatalogueEntry(SymbolNumber(n));
    if (name->text() != QString::fromStdString(DegreeLabel(SymbolNumber(n))))
        failures << where
                        + QStringLiteral("%1 \"%2\" is not the degree label of symbol %3")
                              .arg(nameName, shortened(name->text()))
                              .arg(n);
    if (meaning->text() != utf8(entry.SymbolText))
        failures << where
                        + QStringLiteral("%1 \"%2\" is not the text of symbol %3")
                              .arg(meaningName, shortened(meaning->text()))
                              .arg(n);
    if (interpretation->toPlainText() != utf8(entry.Interpretation))
        failures << where
                        + QStringLiteral("%1 \"%2\" is not the interpretation of symbol %3")
                              .arg(interpretationName, shortened(interpretation->toPlainText()))
                              .arg(n);
}

// A window whose name matches none of these adds no failure, so the entry forms pass through
// untouched.
void checkResultWindow(const ReadingWindow* window, QStringList& failures) {
    const QString name = window->objectName();
    if (name == QLatin1String("frmSabianOracleDisplay") || name == QLatin1String("frmSabianNumerologyDisplay")) {
        checkSymbol(window, QStringLiteral("lblNumber"), QStringLiteral("lblName"),
                    QStringLiteral("lblSabianSymbolMeaning"), QStringLiteral("txtDesc"), failures);
    } else if (name == QLatin1String("frmSabianSymbolAstrologyDisplay")) {
        // A tab's frame is built, with its panels filled, when the tab is first shown; one frame is in front.
        // Seven tabs, or thirteen with File > Full Chart.
        bool oneInFront = false;
        for (int body = 0; body < 13; ++body) {
            const QWidget* frame = control<QWidget>(window, QStringLiteral("fraSabian%1").arg(body));
            // This tab has not been shown yet, or the chart has fewer tabs.
            if (!frame)
                continue;
            // isVisibleTo() ignores whether the window itself is on screen. Built frames that are
            // behind the front one are checked as well.
            oneInFront = oneInFront || frame->isVisibleTo(window);
            // Each frame holds three symbols, told apart by word and tab number: for tab 4 the
            // first number label is lblKarmicSabianNumber4.
            for (const char* word : {"Karmic", "Focus", "Quest"}) {
                const QString w = QString::fromLatin1(word);
                const QString b = QString::number(body);
                checkSymbol(window, QStringLiteral("lbl%1SabianNumber%2").arg(w, b),
                            QStringLiteral("lbl%1SabianName%2").arg(w, b),
                            QStringLiteral("lbl%1SabianMeaning%2").arg(w, b),
                            QStringLiteral("txt%1SabianDesc%2").arg(w, b), failures);
            }
        }
        if (!oneInFront)
            failures << nameOf(window) + QStringLiteral(" shows no tab's frame");
    }
}

QStringList names(const QList<ReadingWindow*>& windows) {
    QStringList list;
    for (const ReadingWindow* window : windows)
        list << nameOf(window);
    return list;
}
}  // namespace

QStringList ProgramInvariants::check(const Program& program) {
    QStringList failures;
    QStringList windowsOnScreen;
    // Any visible top-level widget counts here, so an open menu or a message box is listed too.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windowsOnScreen << nameOf(window);

    // Alive.
    if (program.ended) {
        // This branch does not touch mainWindow, and nothing after it applies to a program that
        // has ended.
        if (!windowsOnScreen.isEmpty())
            failures << QStringLiteral("the program has ended but windows are still on screen: ")
                            + windowsOnScreen.join(QStringLiteral(", "));
        return failures;
    }
    frmMDI* main = program.mainWindow;
    if (!main) {
        failures << QStringLiteral("the main window does not exist");
        return failures;
    }
    if (!main->isVisible() && !(program.farewell && program.farewell->isVisible()))
        failures << QStringLiteral("neither the main window nor the farewell window is on screen (on screen: %1)")
                        .arg(windowsOnScreen.join(QStringLiteral(", ")));

    // The reading windows that are loaded: in the workspace, and unloaded windows not yet deleted aside.
    QList<ReadingWindow*> loaded;
    for (ReadingWindow* window : main->findChildren<ReadingWindow*>())
        if (!window->isUnloaded())
            loaded << window;
    // A set, so windows of one program count once: the astrology form with its display and
    // timeline gives {0}, while adding an oracle window gives {0, 2} and fails.
    std::set<int> programs;
    for (const ReadingWindow* window : loaded)
        programs.insert(programOf(window->slot()));
    if (programs.size() > 1)
        failures << QStringLiteral("more than one reading program has windows loaded: ")
                        + names(loaded).join(QStringLiteral(", "));

    MdiWorkspace& workspace = main->workspace();
    // The record is checked in both directions: here each loaded window must be found in its slot,
    // and below each filled slot must hold a loaded window of that slot. An empty slot is fine.
    for (ReadingWindow* window : loaded)
        if (workspace.loaded(window->slot()) != window)
            failures << QStringLiteral("%1 is loaded but the workspace does not know it").arg(nameOf(window));
    for (int s = 0; s < ReadingSlotCount; ++s) {
        const ReadingWindow* window = workspace.loaded(ReadingSlot(s));
        if (window && (window->isUnloaded() || int(window->slot()) != s))
            failures << QStringLiteral("the workspace records %1 in slot %2, but it is unloaded or of another slot")
                            .arg(nameOf(window))
                            .arg(s);
    }

    // The timeline (or sky calendar) is a window of its own beside the astrology window it was opened from, and
    // may stay when that one goes: at most one other reading window is shown.
    QList<ReadingWindow*> shown, shownTimelines;
    for (ReadingWindow* window : loaded)
        if (window->isShownWindow())
            (window->slot() == ReadingSlot::Timeline ? shownTimelines : shown) << window;
    if (shown.size() > 1)
        failures << QStringLiteral("more than one reading window is shown: ") + names(shown).join(QStringLiteral(", "));
    const QList<ReadingWindow*> shownAll = shown + shownTimelines;

    // The welcome panel: hidden behind a reading window (a timeline left alone does not hide it).
    if (main->welcomePanelVisible() != shown.isEmpty())
        failures << (shown.isEmpty() ? QStringLiteral("no reading window is shown, yet the welcome panel is hidden")
                                     : QStringLiteral("the welcome panel is shown together with ")
                                           + names(shown).join(QStringLiteral(", ")));
    if (workspace.welcomePanelVisible() != main->welcomePanelVisible())
        failures << QStringLiteral("the workspace and the main window disagree on the welcome panel");

    // The menu bar: the menus of one of the shown windows, or the main window's own (where only a timeline is
    // shown, either).
    bool ownMenus = true;
    for (QAction* action : main->menuBar()->actions())
        ownMenus = ownMenus && action->menu() && action->menu()->parentWidget() == main;
    if (!shownAll.isEmpty() && !(shown.isEmpty() && ownMenus)) {
        bool carried = false;
        for (const ReadingWindow* window : shownAll) {
            QList<QAction*> wanted;
            for (QMenu* menu : window->menus())
                wanted << menu->menuAction();
            // The lists compare action by action, so a title too few, too many or in another order
            // fails. Matching one of the shown windows is enough.
            carried = carried || main->menuBar()->actions() == wanted;
        }
        if (!carried)
            failures << QStringLiteral("the menu bar does not carry the menus of %1")
                            .arg(names(shownAll).join(QStringLiteral(" or ")));
    } else if (shownAll.isEmpty()) {
        for (QAction* action : main->menuBar()->actions())
            if (!action->menu() || action->menu()->parentWidget() != main)
                failures << QStringLiteral("with no reading window shown, the menu bar carries the menu %1 of %2")
                                .arg(action->objectName(), action->menu() && action->menu()->parentWidget()
                                                               ? nameOf(action->menu()->parentWidget())
                                                               : QStringLiteral("nobody"));
    }

    // The result windows.
    for (const ReadingWindow* window : shown)
        checkResultWindow(window, failures);

    // The interpretation of the single-symbol windows is not to be carried out of them.
    const QString clipboard = QGuiApplication::clipboard()->text();
    // Judged just when the text has changed, so one leak is reported once, and a text announced
    // through userSetClipboard() is not blamed on the program.
    if (clipboard != m_lastClipboard) {
        // Shorter texts are passed over, because a word or two may occur in an interpretation by
        // chance. A longer text need not be the whole interpretation: any excerpt of it counts.
        if (clipboard.size() >= 12)
            for (const ReadingWindow* window : shown)
                if (auto* box = control<QPlainTextEdit>(window, QStringLiteral("txtDesc"));
                    box && box->toPlainText().contains(clipboard))
                    failures << QStringLiteral("the clipboard received the interpretation of %1: \"%2\"")
                                    .arg(nameOf(window), shortened(clipboard));
        m_lastClipboard = clipboard;
    }
    return failures;
}
