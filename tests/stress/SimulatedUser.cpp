/*
 * Plays a random user: it picks an action, logs it and then feeds the matching mouse, key, wheel
 * or input-method events to the program. act() sends an open popup to actInPopup() and otherwise
 * lets actInWindow() draw a kind by weight for perform(), which uses the compound actions further
 * down. Input that opens a menu or modal box with its own event loop does not return until that
 * loop ends, so serviceBlockingWindows() has to be called from inside the loop to answer it.
 * Choices come from the shared StressRandom, so adding, removing or reordering a draw changes what
 * a seed replays.
 */
#include "tests/stress/SimulatedUser.h"

#include "tests/stress/ActionLog.h"
#include "tests/stress/StressRandom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {
// A text as the log shows it: control and other unprintable characters escaped, long texts cut short.
QString shown(const QString& text) {
    QString out;
    const QString head = text.left(60);
    for (const QChar c : head) {
        if (c.isPrint() && c != QLatin1Char('\\') && c != QLatin1Char('"'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 60)
        out += QStringLiteral("...(%1 characters)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}

bool isTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget);
}

bool isReadOnly(const QWidget* widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->isReadOnly();
    // A widget that is no text box counts as read-only, so a caller looking for a place to write
    // passes it by.
    return true;
}

// The text box a widget belongs to (a text box's viewport belongs to the box).
QWidget* textBoxOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (isTextBox(w))
            return w;
    return nullptr;
}

// What one key event carries. The text can differ from the character asked for: a line feed is
// typed as Return, whose text is a carriage return.
struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The key press that types one character, as a keyboard delivers it.
Stroke strokeFor(const QString& character) {
    // A single code unit is taken as it is; a surrogate pair is joined into one code point, which
    // then reaches the last return.
    const char32_t c = character.size() == 1 ? char32_t(character.at(0).unicode()) : character.toUcs4().value(0);
    if (c >= 'a' && c <= 'z')
        return {int(Qt::Key_A + (c - 'a')), Qt::NoModifier, character};
    if (c >= 'A' && c <= 'Z')
        return {int(Qt::Key_A + (c - 'A')), Qt::ShiftModifier, character};
    // These cases must come before the control range below. Tab, line feed, carriage return and
    // backspace lie within 1 to 26 and would otherwise become Ctrl+I, Ctrl+J, Ctrl+M and Ctrl+H.
    switch (c) {
    case '\t': return {Qt::Key_Tab, Qt::NoModifier, character};
    case '\n':
    case '\r': return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case 8: return {Qt::Key_Backspace, Qt::NoModifier, character};
    case 27: return {Qt::Key_Escape, Qt::NoModifier, character};
    case 127: return {Qt::Key_Delete, Qt::NoModifier, character};
    case 0: return {Qt::Key_At, Qt::ControlModifier, character};
    case ' ': return {Qt::Key_Space, Qt::NoModifier, character};
    default: break;
    }
    // A control character is Ctrl with the letter at that place in the alphabet: 3 gives Ctrl+C.
    if (c >= 1 && c <= 26)
        return {int(Qt::Key_A + (c - 1)), Qt::ControlModifier, character};
    // Qt's codes for backslash, right bracket, circumflex and underscore follow one another, so 29
    // gives Ctrl+].
    if (c >= 28 && c <= 31)
        return {int(Qt::Key_Backslash + (c - 28)), Qt::ControlModifier, character};
    // For the printable ASCII characters left over, Qt's key code equals the character code: the
    // digit 7 is 55 in both. No Shift is added, even for a character such as the exclamation mark.
    if (c < 127)
        return {int(c), Qt::NoModifier, character};
    // Qt names Latin-1 letter keys by their capital, so a small e with acute (0xE9) becomes key
    // 0xC9. The text keeps the small letter.
    if (c <= 0xFFFF)
        return {int(QChar::toUpper(c)), Qt::NoModifier, character};
    return {Qt::Key_unknown, Qt::NoModifier, character};
}

QStringList splitCharacters(const QString& text) {
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair stays together, since half of one is not a character. A letter followed
        // by such a pair is three code units but two entries; a lone surrogate goes through by
        // itself.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            characters << text.mid(i, 2);
            ++i;
        } else {
            characters << text.mid(i, 1);
        }
    }
    return characters;
}

// The mnemonic letter of a caption ("E&xit" -> x), or 0.
QChar mnemonicOf(const QString& caption) {
    // A doubled ampersand is a literal one and is stepped over, so "A && &B" gives b. The bound i
    // + 1 leaves out an ampersand at the very end, which has no letter after it.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption.at(i + 1).toLower();
        }
    }
    return QChar();
}

// Qt's letter keys are named by the capital: x gives Key_X. Other characters use their own code,
// so the digit 3 gives 51, which is Key_3.
int letterKey(QChar letter) {
    const QChar upper = letter.toUpper();
    return upper >= QLatin1Char('A') && upper <= QLatin1Char('Z') ? int(Qt::Key_A + (upper.unicode() - 'A'))
                                                                  : int(upper.unicode());
}

template <typename T>
QList<T*> visibleOf(QWidget* window) {
    QList<T*> found;
    // findChildren() also returns widgets inside dialogs and popups owned by the window; comparing
    // window() leaves those out. Unlike visibleWidgets(), this does not ask whether a part of the
    // widget really shows.
    for (T* widget : window->findChildren<T*>())
        if (widget->isVisible() && widget->window() == window)
            found << widget;
    return found;
}
}  // namespace

SimulatedUser::SimulatedUser(StressRandom& random, ActionLog& log) : m_random(random), m_log(log) {}

// Marks the time during which input is being delivered and notes how deep the event loops are
// nested at its start; serviceBlockingWindows() compares the present depth with that. The earlier
// values are kept in the object and restored at its end, because input can be sent while other
// input is still being handled.
SimulatedUser::Input::Input(SimulatedUser& user)
    : m_user(user), m_wasActive(user.m_inputActive), m_wasLevel(user.m_inputLevel) {
    m_user.m_inputActive = true;
    m_user.m_inputLevel = QThread::currentThread()->loopLevel();
}

SimulatedUser::Input::~Input() {
    m_user.m_inputActive = m_wasActive;
    m_user.m_inputLevel = m_wasLevel;
}

// To be called when the program starts waiting within an action. The interrupted delivery is put
// on a stack and switched off, so a popup that opens during the wait is not taken for one that
// blocks it.
void SimulatedUser::beginWait() {
    m_waits.append(m_inputActive);
    m_inputActive = false;
    m_nested = true;
}

void SimulatedUser::endWait() {
    // Each call needs an earlier beginWait(), because takeLast() requires a filled list. With two
    // waits open, ending the inner one leaves one entry and m_nested stays true.
    m_inputActive = m_waits.takeLast();
    m_nested = !m_waits.isEmpty();
}

// The innermost situation decides the wording, so a menu opened from a modal box is logged as the
// menu. Just the last branch raises the action number; what happens inside a box, a menu or a wait
// is a detail of the action that led to it. Further steps of one action belong in note(), or the
// numbering would run ahead.
void SimulatedUser::describe(const QString& text) {
    if (m_inBlockingMenu)
        m_log.detail(QStringLiteral("in the menu that waits for a choice: ") + text);
    else if (m_inModal)
        m_log.detail(QStringLiteral("in the modal box: ") + text);
    else if (m_nested)
        m_log.detail(QStringLiteral("while the reading waits: ") + text);
    else
        m_log.action(text);
}

void SimulatedUser::note(const QString& text) {
    m_log.detail(QStringLiteral("  ") + text);
}

QString SimulatedUser::nameOf(const QWidget* widget) const {
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->objectName();
    // Qt gives its inner widgets names beginning with qt_, which say little alone. The nearest
    // ancestor with a proper name is added, as in "qt_scrollarea_viewport in txtDesc".
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
        const QString own = name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
        const QWidget* parent = widget->parentWidget();
        while (parent && (parent->objectName().isEmpty() || parent->objectName().startsWith(QLatin1String("qt_"))))
            parent = parent->parentWidget();
        return parent ? own + QStringLiteral(" in ") + parent->objectName() : own;
    }
    return name;
}

QString SimulatedUser::hitAt(QWidget* window, QPoint at) const {
    // childAt() returns null where no child lies, and the hit is then the window's own surface.
    QWidget* hit = window->childAt(at);
    return nameOf(hit ? hit : window);
}

// ---- What the user sees --------------------------------------------------------------------------------

QList<QWidget*> SimulatedUser::visibleWidgets(QWidget* window) const {
    QList<QWidget*> widgets;
    // The window itself is always the first entry, so the list is never empty and a pick from it
    // always has a candidate.
    widgets << window;
    // Only what shows: a widget that lies wholly outside its parent (or the window) cannot be clicked.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && widget->window() == window && !widget->visibleRegion().isEmpty())
            widgets << widget;
    return widgets;
}

QList<QWidget*> SimulatedUser::controls(QWidget* window) const {
    QList<QWidget*> found;
    for (QWidget* widget : visibleWidgets(window)) {
        if (!widget->isEnabled())
            continue;
        // LinkLabel and PictureBox are recognised by class name through inherits(), which needs no
        // header of theirs but stops matching, without a compile error, if a class is renamed.
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget)
            || isTextBox(widget) || qobject_cast<QMdiSubWindow*>(widget) || widget->inherits("LinkLabel")
            || widget->inherits("PictureBox"))
            found << widget;
    }
    return found;
}

QList<QWidget*> SimulatedUser::textBoxes(QWidget* window) const {
    QList<QWidget*> found;
    for (QWidget* widget : visibleWidgets(window))
        if (widget->isEnabled() && isTextBox(widget))
            found << widget;
    return found;
}

QWidget* SimulatedUser::pickWidget(const QList<QWidget*>& widgets) {
    // The main window's exit button ends the run of the program; it is pressed now and then, not as often as
    // every other control, so that most of the run is spent in the reading programs.
    QList<double> weights;
    for (const QWidget* widget : widgets)
        weights << (widget->objectName() == QLatin1String("cmdMdiExit") ? 0.15 : 1.0);
    // Among twenty widgets that include the exit button, it is drawn with 0.15 / 19.15, about 0.8
    // percent. A negative index means nothing could be drawn, and callers treat the null as
    // nothing to act on.
    const int index = m_random.weighted(weights);
    return index < 0 ? nullptr : widgets.at(index);
}

QPoint SimulatedUser::anyPointIn(QWidget* widget) {
    // A point of the part that shows, if a few tries find one.
    const QRegion shows = widget->visibleRegion();
    QPoint at;
    for (int attempt = 0; attempt < 4; ++attempt) {
        at = QPoint(m_random.below(widget->width()), m_random.below(widget->height()));
        if (shows.contains(at))
            return at;
    }
    // After four misses the centre of the visible part's bounding box is used. For a region that
    // is not a rectangle this centre may itself be covered. A widget with nothing showing gets its
    // last random point.
    return shows.isEmpty() ? at : shows.boundingRect().center();
}

QPoint SimulatedUser::pointIn(QWidget* widget) {
    // A point where the widget itself (or its own child) is hit, if a few tries find one.
    QWidget* window = widget->window();
    QPoint at;
    for (int attempt = 0; attempt < 4; ++attempt) {
        at = anyPointIn(widget);
        QWidget* hit = window->childAt(widget->mapTo(window, at));
        // A sibling may lie over the chosen point, in which case another is tried. After four
        // tries the last point is used anyway, so a click may still land elsewhere; the note in
        // click() names what was really hit.
        if (widget == window || hit == widget || (hit && widget->isAncestorOf(hit)))
            return at;
    }
    return at;
}

// ---- Input through the window system -------------------------------------------------------------------

void SimulatedUser::click(QWidget* widget, QPoint at, bool right, bool twice) {
    QWidget* window = widget->window();
    // Held in a QPointer because activating the window processes events, and these may destroy it.
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    // Clicking a window that is not active activates it first, as window managers do.
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()
        && QGuiApplication::focusWindow() != handle) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    QPoint point = widget->mapTo(window, at);
    if (point.isNull())
        point = QPoint(0, 1);  // QTest reads (0, 0) as "the middle of the window"
    // Written before the event goes out, while the widget under the point is still there to be
    // named.
    note(QStringLiteral("at %1,%2 of %3: %4").arg(point.x()).arg(point.y()).arg(nameOf(window), hitAt(window, point)));
    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    // Created just before the delivery, so the recorded loop depth is the one from which the event
    // is sent. A menu or box that runs its own loop in response is then seen as deeper.
    Input input(*this);
    if (twice)
        QTest::mouseDClick(handle, button, Qt::NoModifier, point);
    else
        QTest::mouseClick(handle, button, Qt::NoModifier, point);
}

void SimulatedUser::clickWidget(QWidget* widget, bool right) {
    click(widget, pointIn(widget), right);
}

void SimulatedUser::hover(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    if (QWindow* handle = window->windowHandle()) {
        const QPoint point = widget->mapTo(window, at);
        Input input(*this);
        QTest::mouseMove(handle, point.isNull() ? QPoint(0, 1) : point);
    }
}

void SimulatedUser::drag(QWidget* from, QPoint start, QWidget* to, QPoint end) {
    QWidget* window = from->window();
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    // Both ends are expressed in the coordinates of the window the drag starts in, because the
    // press, the moves and the release all go to that window, wherever the target widget lies.
    QPoint a = from->mapTo(window, start);
    const QPoint b = to->mapTo(window, end);
    if (a.isNull())
        a = QPoint(0, 1);
    note(QStringLiteral("from %1 to %2").arg(hitAt(window, a), hitAt(window, b)));
    Input input(*this);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, a);
    // Three moves in equal parts: from (10, 10) to (40, 70) the mouse passes (20, 30) and (30, 50)
    // and arrives at (40, 70). The handle is tested before each event, as the press or a move can
    // destroy the window; the release is then left out.
    for (int step = 1; step <= 3 && handle; ++step) {
        const QPoint p = a + (b - a) * step / 3;
        QTest::mouseMove(handle, p.isNull() ? QPoint(0, 1) : p);
    }
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, b.isNull() ? QPoint(0, 1) : b);
}

void SimulatedUser::wheel(QWidget* widget, QPoint at, int delta) {
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, at);
    // The event goes straight to the deepest child under the point, with the position converted to
    // that child's coordinates. One notch of a wheel is 120.
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    note(QStringLiteral("turns the wheel by %1 over %2").arg(delta).arg(nameOf(target)));
    QWheelEvent event(QPointF(target->mapFrom(window, point)), QPointF(window->mapToGlobal(point)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Input input(*this);
    QApplication::sendEvent(target, &event);
}

void SimulatedUser::key(int key, Qt::KeyboardModifiers modifiers, const QString& text, QWidget* window) {
    // Keys go to the window that has the keyboard focus, as on a real desktop.
    QPointer<QWindow> target = QGuiApplication::focusWindow();
    // The given window is a fallback for when no visible window has the focus. Without a native
    // window handle nothing is sent at all.
    if ((!target || !target->isVisible()) && window)
        target = window->window()->windowHandle();
    if (!target)
        return;
    struct Modifier {
        Qt::KeyboardModifier flag;
        Qt::Key key;
    };
    const Modifier held[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers down;
    Input input(*this);
    // Modifier keys go down in the order Shift, Ctrl, Alt, and each event carries those already
    // held. For Ctrl+Shift+Home, Shift is sent with none, Ctrl with Shift, and Home with both. The
    // target is tested again before each event, because an earlier one may have destroyed it.
    for (const Modifier& m : held)
        if (modifiers & m.flag && target) {
            qt_handleKeyEvent(target, QEvent::KeyPress, m.key, down);
            down |= m.flag;
        }
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    // Lets whatever the press queued take effect before the key comes up. If the window is gone by
    // then, the release is not sent.
    QCoreApplication::processEvents();
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    // Modifiers are released in the reverse order, each removed from the held set before its
    // event: Ctrl goes up while Shift is still held, then Shift with none.
    for (int i = 2; i >= 0; --i)
        if (modifiers & held[i].flag && target) {
            down &= ~Qt::KeyboardModifiers(held[i].flag);
            qt_handleKeyEvent(target, QEvent::KeyRelease, held[i].key, down);
        }
    QCoreApplication::processEvents();
    finishAnimatedClicks();
}

void SimulatedUser::finishAnimatedClicks() {
    // A button pressed by its mnemonic (Alt+O) shows itself pressed and clicks a moment later; the user's
    // next action comes after that click, so that a seed always replays the same run.
    for (int round = 0; round < 100; ++round) {
        bool pressed = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                pressed = pressed || button->isDown();
        if (!pressed)
            return;
        // The delayed click comes from a timer, so an event loop has to run for it; sleeping would
        // hold it back.
        QEventLoop pause;
        QTimer::singleShot(20, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

void SimulatedUser::typeText(const QString& text) {
    // Each key may close the window (Esc, Return); the user stops typing then.
    for (const QString& character : splitCharacters(text)) {
        // Tested before each character rather than once, so the rest of a long text is not typed
        // into whatever window comes up next.
        if (!m_window || !m_window->isVisible())
            return;
        const Stroke stroke = strokeFor(character);
        key(stroke.key, stroke.modifiers, stroke.text, m_window);
    }
}

void SimulatedUser::setClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    // The text is read back instead of passed on, so the listener learns what the clipboard holds
    // in case that differs from what was put there.
    if (clipboardWritten)
        clipboardWritten(QGuiApplication::clipboard()->text());
}

// ---- Actions -------------------------------------------------------------------------------------------

void SimulatedUser::act(QWidget* window) {
    // An open popup takes the input first, whichever window was asked for. m_window then keeps its
    // value from an earlier call.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        actInPopup(popup);
        return;
    }
    // Set before anything is sent: typing stops when this window is gone, and key() uses it when
    // no window has the focus.
    m_window = window;
    // The window manager gives the keyboard to the window in front once a box over it has gone.
    if (QGuiApplication::focusWindow() != window->windowHandle() && !QApplication::activeModalWidget()) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    actInWindow(window);
}

void SimulatedUser::actInWindow(QWidget* window) {
    const bool main = window->objectName() == QLatin1String("frmMDI");
    // Sized by the last enumerator, so WindowClose has to stay at the end of Kind. A kind given no
    // weight below stays at 0 and is not drawn.
    QList<double> weights(int(Kind::WindowClose) + 1, 0.0);
    auto weight = [&weights](Kind kind, double w) { weights[int(kind)] = w; };
    // The weights are relative and need not add up to 100. In the main window they sum to 124.3,
    // so its close box is tried about once in 414 draws; elsewhere the sum is 110 and closing
    // takes 2 of it, nearly 2 percent.
    weight(Kind::Click, 22);
    weight(Kind::ControlClick, 24);
    weight(Kind::DoubleClick, 3);
    weight(Kind::RightClick, 3);
    weight(Kind::Drag, 2);
    weight(Kind::Hover, 3);
    weight(Kind::Wheel, 3);
    weight(Kind::Menu, main ? 10 : 0);
    weight(Kind::MenuKeys, main ? 3 : 0);
    weight(Kind::Type, 9);
    weight(Kind::Paste, 5);
    weight(Kind::Insert, 3);
    weight(Kind::InputMethod, 2);
    weight(Kind::SpecialKey, 7);
    weight(Kind::Enter, 3);
    weight(Kind::Escape, 3);
    weight(Kind::SubWindowClose, main ? 3 : 0);
    weight(Kind::TabClick, 4);
    weight(Kind::ComboSelect, 4);
    weight(Kind::Sensible, 8);
    weight(Kind::WindowClose, main ? 0.3 : 2);
    // An action that finds nothing to act on gives way to another.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int index = m_random.weighted(weights);
        if (index < 0)
            break;
        if (perform(Kind(index), window))
            return;
        // Without this the same kind could be drawn again although it has just found nothing to
        // act on.
        weights[index] = 0;
    }
    describe(QStringLiteral("nothing to do in %1").arg(nameOf(window)));
}

// Returns false just when there was nothing to act on, and then before anything is logged or sent,
// since actInWindow() will try another kind. After describe() the action counts as done and the
// result is true, even if the click that follows has no effect.
bool SimulatedUser::perform(Kind kind, QWidget* window) {
    switch (kind) {
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::RightClick: {
        QWidget* target = pickWidget(visibleWidgets(window));
        if (!target)
            return false;
        // Any visible point will do here, even one covered by a child, so the click may reach
        // something else. ControlClick goes through pointIn(), which aims at the control itself.
        const QPoint at = anyPointIn(target);
        const char* what = kind == Kind::Click ? "click" : kind == Kind::DoubleClick ? "double-click" : "right-click";
        describe(QStringLiteral("%1 %2").arg(QLatin1String(what), nameOf(target)));
        click(target, at, kind == Kind::RightClick, kind == Kind::DoubleClick);
        return true;
    }
    case Kind::ControlClick: {
        QWidget* target = pickWidget(controls(window));
        if (!target)
            return false;
        describe(QStringLiteral("click the control %1").arg(nameOf(target)));
        clickWidget(target);
        return true;
    }
    case Kind::Drag: {
        const QList<QWidget*> widgets = visibleWidgets(window);
        // Both are drawn from the same list, so a drag can start and end in one widget.
        QWidget* from = m_random.pick(widgets);
        QWidget* to = m_random.pick(widgets);
        describe(QStringLiteral("drag from %1 to %2").arg(nameOf(from), nameOf(to)));
        drag(from, anyPointIn(from), to, anyPointIn(to));
        return true;
    }
    case Kind::Hover: {
        const int moves = m_random.between(1, 3);
        describe(QStringLiteral("move the mouse %1 times").arg(moves));
        // The widgets are listed anew for each move because hovering can show or hide some. A
        // popup that appears ends the action and is left for the next act().
        for (int i = 0; i < moves && m_window && !QApplication::activePopupWidget(); ++i) {
            QWidget* over = m_random.pick(visibleWidgets(m_window));
            note(QStringLiteral("over %1").arg(nameOf(over)));
            hover(over, anyPointIn(over));
        }
        return true;
    }
    case Kind::Wheel: {
        QWidget* over = m_random.pick(visibleWidgets(window));
        describe(QStringLiteral("turn the wheel over %1").arg(nameOf(over)));
        // One to three notches up or down, so the delta is 120, 240 or 360 with either sign.
        wheel(over, anyPointIn(over), (m_random.chance(0.5) ? 120 : -120) * m_random.between(1, 3));
        return true;
    }
    case Kind::Menu:
        // Tested here because menuAction() and menuKeys() use the menu bar without a null check.
        if (!window->findChild<QMenuBar*>() || window->findChild<QMenuBar*>()->actions().isEmpty())
            return false;
        menuAction(window);
        return true;
    case Kind::MenuKeys:
        if (!window->findChild<QMenuBar*>() || window->findChild<QMenuBar*>()->actions().isEmpty())
            return false;
        menuKeys(window);
        return true;
    case Kind::Type:
    case Kind::Paste:
    case Kind::Insert: {
        QWidget* focus = QApplication::focusWidget();
        // The focus may lie in another window, and its text box must then not be taken for one of
        // this window.
        const bool focusInWindow = focus && focus->isVisible() && focus->window() == window;
        QWidget* box = focusInWindow ? textBoxOf(focus) : nullptr;
        const QList<QWidget*> boxes = textBoxes(window);
        if (kind == Kind::Insert) {
            // What a drop or the context menu's Paste does: the text goes straight in, past the key filters.
            QList<QWidget*> writable;
            for (QWidget* b : boxes)
                if (!isReadOnly(b))
                    writable << b;
            if (writable.isEmpty())
                return false;
            // The focused box is preferred half of the time. The chance is drawn just when that
            // box exists and is writable, so the focus also affects which random numbers the later
            // choices get.
            QWidget* target = box && !isReadOnly(box) && m_random.chance(0.5) ? box : m_random.pick(writable);
            const QString text = m_random.pastedText();
            describe(QStringLiteral("insert %1 into %2").arg(shown(text), nameOf(target)));
            // Inserting text runs the program's change handlers, and one of those may open a box
            // or menu that blocks.
            Input input(*this);
            if (auto* line = qobject_cast<QLineEdit*>(target))
                line->insert(text);
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
                plain->insertPlainText(text);
            else if (auto* rich = qobject_cast<QTextEdit*>(target))
                rich->insertPlainText(text);
            return true;
        }
        QWidget* clickFirst = nullptr;
        // With no text box focused, one is clicked first in 85 percent of the cases; with one
        // focused, in 0.3 x 0.85, about 25 percent. Otherwise the text goes to whatever has the
        // focus, which may be a button or nothing.
        if (!boxes.isEmpty() && (!box || m_random.chance(0.3)) && m_random.chance(0.85))
            clickFirst = m_random.pick(boxes);
        const QString into = nameOf(clickFirst ? clickFirst : focusInWindow ? focus : nullptr);
        if (kind == Kind::Type) {
            const QString text = m_random.chance(0.3) ? m_random.sensibleText() : m_random.typedText();
            describe(QStringLiteral("type %1 into %2").arg(shown(text), into));
            if (clickFirst)
                clickWidget(clickFirst);
            typeText(text);  // stops if the click closed the window
            return true;
        }
        const QString text = m_random.pastedText();
        const int way = m_random.below(3);
        describe(QStringLiteral("paste %1 into %2 by %3")
                     .arg(shown(text), into,
                          way == 0   ? QStringLiteral("Ctrl+V")
                          : way == 1 ? QStringLiteral("Shift+Insert")
                                     : QStringLiteral("the context menu")));
        // The clipboard is filled before the click and the keys, and through setClipboard(), so
        // that the listener knows the text as the user's own before the program can react to the
        // paste.
        setClipboard(text);
        if (clickFirst)
            clickWidget(clickFirst);
        // The click that was to give the focus may have closed the window; the action has been
        // logged and ends there.
        if (!m_window || !m_window->isVisible())
            return true;
        if (way == 0) {
            // The text sent with Ctrl and a letter is the control character of that letter: V is
            // the 22nd, which is 0x16.
            key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), m_window);
        } else if (way == 1) {
            key(Qt::Key_Insert, Qt::ShiftModifier, QString(), m_window);
        } else {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != window)
                target = window;
            clickWidget(target, true);
            // If the right click opens no menu, the paste ends here without effect.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QAction* paste = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text().contains(QLatin1String("Paste")))
                        paste = action;
                // An entry that is disabled or has no place in the menu cannot be clicked. Esc
                // then closes the menu so that it does not linger into the next action.
                if (paste && paste->isEnabled() && !menu->actionGeometry(paste).isEmpty()) {
                    note(QStringLiteral("chooses %1").arg(paste->text()));
                    click(menu, menu->actionGeometry(paste).center());
                } else {
                    note(QStringLiteral("finds no Paste; Esc"));
                    key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), menu);
                }
            }
        }
        return true;
    }
    case Kind::InputMethod: {
        auto* target = qobject_cast<QWidget*>(QGuiApplication::focusObject());
        // Widgets that do not accept composed text are left out, as an input method would not
        // address them.
        if (!target || !target->isVisible() || !target->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        const QString text = m_random.typedText();
        const bool preedit = m_random.chance(0.3);
        describe(QStringLiteral("compose %1 in %2%3")
                     .arg(shown(text), nameOf(target), preedit ? QStringLiteral(" after a pre-edit") : QString()));
        // Handling the pre-edit may delete the target, so the commit is sent through this guard.
        QPointer<QWidget> guard(target);
        Input input(*this);
        // The pre-edit shows the first three characters as unfinished text, and the commit
        // replaces it: composing "abcdef" shows "abc" and then inserts "abcdef" once. No key event
        // is involved, so filters on key presses do not see this text.
        if (preedit) {
            QInputMethodEvent composing(text.left(3), {});
            QCoreApplication::sendEvent(target, &composing);
        }
        if (guard) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(guard, &commit);
        }
        return true;
    }
    case Kind::SpecialKey: {
        // One row of the table: the name for the log, then the key, modifiers and text that go to
        // key(). Letters with Ctrl carry their control character, letters with Alt the plain
        // letter.
        struct Special {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        };
        static const Special specials[] = {
            {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
            {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
            {"Home", Qt::Key_Home, Qt::NoModifier, ""},
            {"End", Qt::Key_End, Qt::NoModifier, ""},
            {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, ""},
            {"Left", Qt::Key_Left, Qt::NoModifier, ""},
            {"Right", Qt::Key_Right, Qt::NoModifier, ""},
            {"Up", Qt::Key_Up, Qt::NoModifier, ""},
            {"Down", Qt::Key_Down, Qt::NoModifier, ""},
            {"Page Up", Qt::Key_PageUp, Qt::NoModifier, ""},
            {"Page Down", Qt::Key_PageDown, Qt::NoModifier, ""},
            {"Space", Qt::Key_Space, Qt::NoModifier, " "},
            {"Insert", Qt::Key_Insert, Qt::NoModifier, ""},
            {"F1", Qt::Key_F1, Qt::NoModifier, ""},
            {"F4", Qt::Key_F4, Qt::NoModifier, ""},
            {"F10", Qt::Key_F10, Qt::NoModifier, ""},
            {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, ""},
            {"Menu", Qt::Key_Menu, Qt::NoModifier, ""},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
            {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "\x19"},
            {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, ""},
            {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, ""},
            {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, ""},
            {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, ""},
            {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, ""},
            {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, "\x17"},
            {"Alt+F", Qt::Key_F, Qt::AltModifier, "f"},
            {"Alt+H", Qt::Key_H, Qt::AltModifier, "h"},
            {"Alt+E", Qt::Key_E, Qt::AltModifier, "e"},
            {"Alt+B", Qt::Key_B, Qt::AltModifier, "b"},
            {"Alt+X", Qt::Key_X, Qt::AltModifier, "x"},
            {"Alt+S", Qt::Key_S, Qt::AltModifier, "s"},
            {"Alt+N", Qt::Key_N, Qt::AltModifier, "n"},
            {"Alt", Qt::Key_Alt, Qt::NoModifier, ""},
        };
        // The index is drawn from the size of the table, so adding, removing or moving a row
        // changes what existing seeds press.
        const Special& special = specials[m_random.below(int(std::size(specials)))];
        describe(
            QStringLiteral("press %1 in %2").arg(QLatin1String(special.name), nameOf(QApplication::focusWidget())));
        key(special.key, special.modifiers, QString::fromLatin1(special.text), m_window);
        return true;
    }
    case Kind::Enter: {
        const bool keypad = m_random.chance(0.3);
        describe(
            QStringLiteral("press %1 in %2")
                .arg(keypad ? QStringLiteral("Enter") : QStringLiteral("Return"), nameOf(QApplication::focusWidget())));
        // The keypad modifier only marks the event. key() holds down keys for Shift, Ctrl and Alt,
        // so no extra key press is sent for it.
        key(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier, QStringLiteral("\r"),
            m_window);
        return true;
    }
    case Kind::Escape:
        describe(QStringLiteral("press Esc in %1").arg(nameOf(QApplication::focusWidget())));
        key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), m_window);
        return true;
    case Kind::SubWindowClose: {
        const QList<QMdiSubWindow*> subs = visibleOf<QMdiSubWindow>(window);
        if (subs.isEmpty())
            return false;
        QMdiSubWindow* sub = m_random.pick(subs);
        describe(QStringLiteral("click the close box of %1").arg(nameOf(sub->widget())));
        closeBox(sub);
        return true;
    }
    case Kind::TabClick: {
        QList<QTabBar*> bars;
        // Bars without tabs are left out because a tab index below count() is drawn next.
        for (QTabBar* bar : visibleOf<QTabBar>(window))
            if (bar->isEnabled() && bar->count() > 0)
                bars << bar;
        if (bars.isEmpty())
            return false;
        QTabBar* bar = m_random.pick(bars);
        const int index = m_random.below(bar->count());
        const QRect tab = bar->tabRect(index);
        describe(QStringLiteral("click tab %1 \"%2\" of %3").arg(index).arg(bar->tabText(index), nameOf(bar)));
        // A tab without an area offers no point to click; the action is already logged and so
        // counts as done.
        if (tab.isEmpty())
            return true;
        click(bar, QPoint(tab.x() + m_random.below(tab.width()), tab.y() + m_random.below(tab.height())));
        return true;
    }
    case Kind::ComboSelect: {
        bool any = false;
        // The same filter as in comboSelect(), which picks from its list without testing for an
        // empty one.
        for (QComboBox* list : visibleOf<QComboBox>(window))
            any = any || list->isEnabled();
        if (!any)
            return false;
        comboSelect(window);
        return true;
    }
    case Kind::Sensible: sensibleEntry(window); return true;
    case Kind::WindowClose:
        describe(QStringLiteral("click the close box of %1").arg(nameOf(window)));
        // The frame of a top-level window belongs to the window system and cannot be reached by
        // events sent into the window, so close() stands for the click. A box that the close
        // handler opens still finds input marked as active.
        Input input(*this);
        window->close();
        return true;
    }
    return false;
}

void SimulatedUser::actInPopup(QWidget* openPopup) {
    const QPointer<QWidget> popup(openPopup);
    // For a menu the bands are 55 percent choosing, 17 a key, 8 hovering, 12 a click outside and 8
    // Esc. For a drop-down they are 45 keys with Return, 15 Esc, 20 hovering with Return, 8 the
    // wheel and 12 a click outside.
    const int roll = m_random.below(100);
    if (auto* menu = qobject_cast<QMenu*>(openPopup)) {
        if (roll < 55) {
            describe(QStringLiteral("choose from the open menu %1").arg(nameOf(menu)));
            chooseFromMenu(menu);
        } else if (roll < 72) {
            static const int keys[] = {Qt::Key_Down, Qt::Key_Up,    Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,   Qt::Key_End};
            const int k = keys[m_random.below(int(std::size(keys)))];
            describe(QStringLiteral("press %1 in the open menu %2").arg(QKeySequence(k).toString(), nameOf(menu)));
            key(k, Qt::NoModifier, k == Qt::Key_Return ? QStringLiteral("\r") : QString(), menu);
        } else if (roll < 80) {
            const QList<QAction*> actions = menu->actions();
            describe(QStringLiteral("hover over the open menu %1").arg(nameOf(menu)));
            if (!actions.isEmpty()) {
                const QRect r = menu->actionGeometry(m_random.pick(actions));
                if (!r.isEmpty())
                    hover(menu, r.center());
            }
        } else if (roll < 92) {
            // A click outside needs a visible window below the menu. When the menu has no parent,
            // or the parent's window is hidden, Esc takes its place.
            QWidget* under = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
            if (!under || !under->isVisible()) {
                describe(QStringLiteral("press Esc in the open menu %1").arg(nameOf(menu)));
                key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), menu);
                return;
            }
            QWidget* target = m_random.pick(visibleWidgets(under));
            describe(QStringLiteral("click outside the open menu %1, on %2").arg(nameOf(menu), nameOf(target)));
            click(target, anyPointIn(target));
        } else {
            describe(QStringLiteral("press Esc in the open menu %1").arg(nameOf(menu)));
            key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), menu);
        }
        return;
    }
    // A list's drop-down (or another popup): keys, hovering and the wheel choose; Esc or a click outside
    // closes it.
    auto* view = popup->findChild<QAbstractItemView*>();
    if (roll < 45) {
        static const int keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                   Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
        const int k = keys[m_random.below(int(std::size(keys)))];
        const int times = m_random.between(1, 6);
        describe(
            QStringLiteral("press %1 %2 times and Return in the drop-down").arg(QKeySequence(k).toString()).arg(times));
        // Any key may close the drop-down or bring up another popup. The test for the same popup
        // before each press keeps the remaining keys, and the Return below, from reaching
        // something else.
        for (int i = 0; i < times && popup && QApplication::activePopupWidget() == popup; ++i)
            key(k, Qt::NoModifier, QString(), popup);
        if (popup && QApplication::activePopupWidget() == popup)
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), popup);
    } else if (roll < 60) {
        describe(QStringLiteral("press Esc in the drop-down"));
        // If the popup has no list view or an empty one, this branch is passed over and these
        // rolls turn the wheel instead.
        key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), popup);
    } else if (roll < 80 && view && view->model() && view->model()->rowCount() > 0) {
        const int row = m_random.below(view->model()->rowCount());
        describe(QStringLiteral("hover over item %1 of the drop-down and press Return").arg(row));
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        view->scrollTo(index);
        // After scrolling, the item may still show just in part, so the point is taken from the
        // portion inside the viewport.
        const QRect r = view->visualRect(index).intersected(view->viewport()->rect());
        if (!r.isEmpty())
            hover(view->viewport(), r.center());
        if (popup && QApplication::activePopupWidget() == popup)
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), popup);
    } else if (roll < 88) {
        describe(QStringLiteral("turn the wheel over the drop-down"));
        wheel(popup, QPoint(popup->width() / 2, popup->height() / 2), m_random.chance(0.5) ? 120 : -120);
    } else {
        QWidget* under = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
        if (!under || !under->isVisible()) {
            describe(QStringLiteral("press Esc in the drop-down"));
            key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), popup);
            return;
        }
        QWidget* target = m_random.pick(visibleWidgets(under));
        describe(QStringLiteral("click outside the drop-down, on %1").arg(nameOf(target)));
        click(target, anyPointIn(target));
    }
}

// ---- Compound actions ----------------------------------------------------------------------------------

void SimulatedUser::chooseFromMenu(QMenu* menu) {
    // Both lists grow together, so index i means the same entry in each; the extra weight added
    // after the loop then stands for closing the menu. Separators and disabled entries are kept,
    // as a user can click those too.
    QList<QAction*> actions;
    QList<double> weights;
    const bool mainWindowMenu = menu->parentWidget() && menu->parentWidget()->objectName() == QLatin1String("frmMDI");
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || menu->actionGeometry(action).isEmpty())
            continue;
        actions << action;
        if (action->isSeparator())
            weights << 0.1;
        else if (mainWindowMenu && action->objectName() == QLatin1String("mnuExit"))
            weights << 0.15;  // ends the run of the program, as the exit button does
        else
            weights << 1.0;
    }
    // Or the user thinks better of it (the main window's File menu holds nothing but Exit).
    weights << 0.5;
    // With three ordinary items and a separator the weights are 1, 1, 1, 0.1 and 0.5, so Esc has
    // 0.5 / 3.6, about 14 percent. Where Exit is the sole entry it gets 0.15 / 0.65, about 23
    // percent.
    const int index = m_random.weighted(weights);
    // An index equal to the number of actions is the extra weight, which has no action behind it.
    if (index < 0 || index == int(actions.size())) {
        note(QStringLiteral("closes the menu with Esc"));
        key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), menu);
        return;
    }
    QAction* action = actions.at(index);
    note(QStringLiteral("chooses %1 \"%2\"").arg(action->objectName(), action->text()));
    const QRect r = menu->actionGeometry(action);
    // Any point of the entry serves, not just its centre: an entry at y 40 that is 20 high is
    // clicked between 40 and 59.
    click(menu, QPoint(r.x() + m_random.below(r.width()), r.y() + m_random.below(r.height())));
}

void SimulatedUser::menuAction(QWidget* window) {
    // perform() has made sure that there is a menu bar with entries, though these may all be
    // hidden, as the test below allows for.
    auto* bar = window->findChild<QMenuBar*>();
    QList<QAction*> titles;
    for (QAction* action : bar->actions())
        if (action->isVisible() && !bar->actionGeometry(action).isEmpty())
            titles << action;
    if (titles.isEmpty()) {
        describe(QStringLiteral("look at an empty menu bar"));
        return;
    }
    QAction* title = m_random.pick(titles);
    describe(QStringLiteral("open the menu %1 \"%2\" of the menu bar").arg(title->objectName(), title->text()));
    const QRect r = bar->actionGeometry(title);
    click(bar, QPoint(r.x() + m_random.below(r.width()), r.y() + m_random.below(r.height())));
    // Whether the click worked is read from the active popup; a disabled title, for one, opens
    // none.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        note(QStringLiteral("no menu opened"));
        return;
    }
    if (m_random.chance(0.85))
        chooseFromMenu(menu);
    else
        note(QStringLiteral("leaves the menu open"));
}

void SimulatedUser::menuKeys(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>();
    QList<QAction*> titles;
    for (QAction* action : bar->actions())
        if (action->isVisible() && !mnemonicOf(action->text()).isNull())
            titles << action;
    if (titles.isEmpty()) {
        describe(QStringLiteral("press Alt"));
        key(Qt::Key_Alt, Qt::NoModifier, QString(), m_window);
        return;
    }
    QAction* title = m_random.pick(titles);
    const QChar letter = mnemonicOf(title->text());
    describe(QStringLiteral("press Alt+%1 for the menu \"%2\"").arg(letter.toUpper(), title->text()));
    key(letterKey(letter), Qt::AltModifier, QString(letter), m_window);
    // A QPointer, because the keys sent below can close and delete the menu.
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        note(QStringLiteral("no menu opened"));
        return;
    }
    QList<QAction*> items;
    for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            items << action;
    // Rolls 0 to 5 press an entry's letter, 6 to 8 use Down and Return, and 9 presses Esc. When
    // the chosen entry has no letter, or Exit is declined, the first group goes on to Down and
    // Return.
    const int roll = m_random.below(10);
    if (roll < 6 && !items.isEmpty()) {
        QAction* item = m_random.pick(items);
        const QChar itemLetter = mnemonicOf(item->text());
        if (!itemLetter.isNull()
            && !(item->objectName() == QLatin1String("mnuExit") && menu->parentWidget() == window
                 && !m_random.chance(0.15))) {
            note(QStringLiteral("presses %1 for \"%2\"").arg(itemLetter, item->text()));
            key(letterKey(itemLetter), Qt::NoModifier, QString(itemLetter), menu);
            return;
        }
    }
    if (roll < 9) {
        const int downs = m_random.between(0, 5);
        note(QStringLiteral("presses Down %1 times and Return").arg(downs));
        // With 0 presses, Return goes straight to the menu as it opened. A popup that has changed
        // in between gets neither the remaining keys nor the Return.
        for (int i = 0; i < downs && menu && QApplication::activePopupWidget() == menu; ++i)
            key(Qt::Key_Down, Qt::NoModifier, QString(), menu);
        if (menu && QApplication::activePopupWidget() == menu)
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), menu);
        return;
    }
    note(QStringLiteral("presses Esc"));
    if (menu)
        key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), menu);
}

void SimulatedUser::comboSelect(QWidget* window) {
    QList<QComboBox*> lists;
    for (QComboBox* list : visibleOf<QComboBox>(window))
        if (list->isEnabled())
            lists << list;
    QPointer<QComboBox> list = m_random.pick(lists);
    const int way = m_random.below(3);
    // An empty list has no item to choose, so this way then ends in the last branch and turns the
    // wheel.
    if (way == 0 && list->count() > 0) {
        const int index = m_random.below(list->count());
        describe(QStringLiteral("choose item %1 \"%2\" of %3").arg(index).arg(list->itemText(index), nameOf(list)));
        pickFromList(list, index);
    } else if (way == 1) {
        const int steps = m_random.between(1, 8);
        const bool down = m_random.chance(0.5);
        describe(QStringLiteral("click %1, then %2 %3 times").arg(nameOf(list), down ? "Down" : "Up").arg(steps));
        clickWidget(list);
        // No Return follows, so a drop-down opened by the click may stay open for the next act()
        // to deal with.
        for (int i = 0; i < steps && m_window; ++i)
            key(down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, QString(), m_window);
    } else {
        describe(QStringLiteral("turn the wheel over %1").arg(nameOf(list)));
        wheel(list, QPoint(list->width() / 2, list->height() / 2),
              (m_random.chance(0.5) ? 120 : -120) * m_random.between(1, 2));
    }
}

void SimulatedUser::pickFromList(QWidget* widget, int index) {
    // A null or wrong widget gives null here, so callers can pass the result of shownControl()
    // without a test.
    QPointer<QComboBox> list = qobject_cast<QComboBox*>(widget);
    if (!list || !list->isVisible())
        return;
    clickWidget(list);
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    // In the drop-down, or in the closed list if no drop-down opened: from the nearer end to the item.
    auto keysTo = [&]() -> QWidget* { return popup ? popup.data() : list.data(); };
    if (!keysTo())
        return;
    // With 60 items, index 45 is reached by End and 14 times Up, index 10 by Home and 10 times
    // Down. An index past the last item makes the step count negative; the loop then does not run
    // and End leaves the last item selected.
    const bool fromEnd = index > list->count() / 2;
    const int steps = fromEnd ? list->count() - 1 - index : index;
    key(fromEnd ? Qt::Key_End : Qt::Key_Home, Qt::NoModifier, QString(), keysTo());
    for (int i = 0; i < steps && keysTo(); ++i)
        key(fromEnd ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, QString(), keysTo());
    // Return confirms the choice in an open drop-down. In a closed list the arrow keys have
    // already changed the selection.
    if (popup && QApplication::activePopupWidget() == popup)
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), popup);
}

void SimulatedUser::replaceText(QWidget* widget, const QString& text) {
    // Select everything the way the key filters let through (End, then Shift+Home), then type over it.
    QPointer<QWidget> box(widget);
    if (!box || !box->isVisible())
        return;
    // In a box of several lines End and Home stop at the line's ends, so Ctrl is added to reach
    // the ends of the whole text.
    const bool multiLine = qobject_cast<QPlainTextEdit*>(widget);
    clickWidget(box);
    if (box)
        key(Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier, QString(), box);
    if (box)
        key(Qt::Key_Home, multiLine ? Qt::ShiftModifier | Qt::ControlModifier : Qt::ShiftModifier, QString(), box);
    if (!box)
        return;
    // Typing an empty text would send no key and leave the old content selected, so Backspace
    // deletes it.
    if (text.isEmpty())
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), box);
    else
        typeText(text);
}

namespace {
// The shown control of that name in a window, or nullptr (an unloaded window may linger unseen beside it).
QWidget* shownControl(const QPointer<QWidget>& window, const char* name) {
    if (!window)
        return nullptr;
    // Several windows can hold a control of the same name, so the search goes on past hidden ones
    // to the first that is visible.
    for (QWidget* widget : window->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (widget->isVisible())
            return widget;
    return nullptr;
}
}  // namespace

// Does what a person with a purpose would do on the form in front. The forms are tried in turn and
// the first one shown ends the search: farewell, the three entry forms, the three result windows
// and finally the welcome panel. Each branch logs one description before it acts.
void SimulatedUser::sensibleEntry(QWidget* window) {
    if (window->objectName() == QLatin1String("frmFarewell")) {
        describe(QStringLiteral("fill in the Refer A Friend form and send it"));
        static const char* const boxes[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};
        for (const char* name : boxes) {
            QWidget* box = shownControl(m_window, name);
            // About one box in seven is left as it is, so the form is also sent partly filled.
            if (!box || !m_random.chance(0.85))
                continue;
            const bool email = QByteArray(name).contains("Email");
            replaceText(box, email ? QStringLiteral("someone%1@example.org").arg(m_random.below(100))
                                   : m_random.sensibleText());
        }
        if (QWidget* submit = shownControl(m_window, "cmdSubmit"))
            clickWidget(submit);
        return;
    }
    if (QPointer<QWidget> form = shownControl(m_window, "frmSabianNumerologyMain")) {
        // In 15 percent of the cases the name is cleared instead, to ask for a reading without
        // one.
        const QString text = m_random.chance(0.85) ? m_random.sensibleText() : QString();
        const bool byButton = m_random.chance(0.75);
        describe(QStringLiteral("ask the numerology reading for %1").arg(shown(text)));
        replaceText(shownControl(form, "txtName"), text);
        // The menu entry serves both when the button was not drawn and when it is not on screen.
        // The form is looked at again because typing the name may have closed it.
        if (QWidget* next = shownControl(form, "cmdNext"); next && byButton)
            clickWidget(next);
        else if (auto* item = form ? form->findChild<QAction*>(QStringLiteral("mnuNext")) : nullptr)
            item->trigger();  // File > Find My Sabian Symbol Numerology Reading
        return;
    }
    if (QWidget* form = shownControl(m_window, "frmSabianSymbolAstrologyMain")) {
        describe(QStringLiteral("enter birth data and ask the astrology reading"));
        sensibleAstrology(form);
        return;
    }
    if (QWidget* form = shownControl(m_window, "frmSabianOracleMain")) {
        describe(QStringLiteral("think of a problem and click the oracle's picture"));
        if (QWidget* picture = shownControl(form, "picFindSabianSymbol"))
            clickWidget(picture);
        return;
    }
    for (const char* result :
         {"frmSabianSymbolAstrologyDisplay", "frmSabianOracleDisplay", "frmSabianNumerologyDisplay"}) {
        if (QWidget* form = shownControl(m_window, result)) {
            auto* bar = qobject_cast<QTabBar*>(shownControl(form, "TabScripts"));
            const int roll = m_random.below(10);
            // With tabs, 60 percent of the rolls read a tab, 20 click cmdOK and 20 cmdExit. A
            // result without a visible tab bar sends the first group to the button as well, which
            // makes it 80 to 20.
            if (bar && roll < 6) {
                const int index = m_random.below(bar->count());
                describe(QStringLiteral("read the tab %1 of %2").arg(index).arg(QLatin1String(result)));
                click(bar, bar->tabRect(index).center());
            } else if (QWidget* button = shownControl(form, roll < 8 ? "cmdOK" : "cmdExit")) {
                describe(QStringLiteral("click %1 of %2").arg(button->objectName(), QLatin1String(result)));
                clickWidget(button);
            } else {
                describe(QStringLiteral("look at %1").arg(QLatin1String(result)));
            }
            return;
        }
    }
    // The welcome panel: a program button or a program caption.
    const QString name = m_random.chance(0.6) ? QStringLiteral("cmdSelectOption%1").arg(m_random.below(3))
                                              : QStringLiteral("lblCaption%1").arg(m_random.between(3, 5));
    describe(QStringLiteral("open a program by %1").arg(name));
    if (QWidget* opener = shownControl(m_window, name.toLatin1().constData()))
        clickWidget(opener);
}

void SimulatedUser::sensibleAstrology(QWidget* widget) {
    // Every step may end the window (a message, a key); each looks the form up again.
    QPointer<QWidget> form(widget);
    replaceText(shownControl(form, "txtName"), m_random.sensibleText());
    const int month = m_random.below(12);
    // Months count from 0, so 1 is February, the one month without a 30th.
    const int longest = month == 1 ? 28 : 30;
    // Nine times in ten the day exists in the chosen month. The rest are drawn from 29 to 31 and
    // may not exist, such as 30 February or 31 April, which exercises the form's handling of
    // impossible dates.
    const int day = m_random.chance(0.9) ? m_random.between(1, longest) : m_random.between(29, 31);
    struct Choice {
        const char* name;
        int index;
        double chance;
    };
    // The second field is a position in the list, not a value, hence day 17 is item 16. The
    // positions are drawn here in the written order, including those of lists that are then
    // skipped, so skipping one does not shift the draws of the others.
    const Choice choices[] = {
        {"cboMonth", month, 0.8},           {"cboDate", day - 1, 0.8},          {"cboYear", m_random.below(151), 0.6},
        {"cboHH", m_random.below(24), 0.4}, {"cboMM", m_random.below(60), 0.3}, {"cboSS", m_random.below(60), 0.2},
    };
    for (const Choice& choice : choices)
        if (m_random.chance(choice.chance))
            pickFromList(shownControl(form, choice.name), choice.index);
    if (m_random.chance(0.3))
        if (auto* zones = qobject_cast<QComboBox*>(shownControl(form, "cmbTimeZone")))
            pickFromList(zones, m_random.below(zones->count()));
    if (m_random.chance(0.3))
        if (QWidget* dst = shownControl(form, "chkDST"))
            clickWidget(dst);
    // The largest value for each box. Latitude ends at 89 degrees 59 minutes, while longitude can
    // come out past 180 degrees, as 180 may be drawn together with minutes.
    const struct {
        const char* name;
        int largest;
    } numbers[] = {{"txtLonD", 180}, {"txtLonM", 59}, {"txtLatD", 89}, {"txtLatM", 59}};
    for (const auto& number : numbers)
        replaceText(shownControl(form, number.name), QString::number(m_random.between(0, number.largest)));
    // Each button has its own chance of 25 percent, so of a pair none, one or both may be clicked.
    for (const char* option : {"optLong0", "optLong1", "optLat0", "optLat1"})
        if (m_random.chance(0.25))
            if (QWidget* button = shownControl(form, option))
                clickWidget(button);
    if (m_random.chance(0.2)) {
        for (const char* place : {"txtMCity", "txtMState", "txtMCountry"})
            if (m_random.chance(0.9))
                replaceText(shownControl(form, place), m_random.sensibleText());
        if (QWidget* search = shownControl(form, "cmdBrowser"))
            clickWidget(search);
    }
    // Eight times in ten the button asks for the reading and once the menu entry does; otherwise
    // the filled form is left for later actions. A form that has closed meanwhile is not touched.
    const int roll = m_random.below(10);
    if (roll < 8) {
        if (QWidget* find = shownControl(form, "cmdRashi"))
            clickWidget(find);
    } else if (roll < 9 && form) {
        if (auto* item = form->findChild<QAction*>(QStringLiteral("mnuNext")))
            item->trigger();  // File > Find My Sabian Symbol Astrology Reading
    }
}

// Clicks where the style places the close button, since the button in the title bar is drawn and
// is no widget that could be looked up. Returns false for anything but a subwindow.
bool SimulatedUser::closeBox(QWidget* widget) {
    auto* sub = qobject_cast<QMdiSubWindow*>(widget);
    if (!sub)
        return false;
    // Where the style draws the title bar's close button.
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.text = sub->windowTitle();
    option.icon = sub->windowIcon();
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = int(sub->windowState());
    // The style gets the same active state as the window on screen, in case its layout depends on
    // it.
    if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
        option.state |= QStyle::State_Active;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
    const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    // The title bar lies inside the frame: with a border of 4 and a width of 300 it starts at (4,
    // 4) and is 292 wide.
    option.rect = QRect(border, border, sub->width() - 2 * border, height);
    const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
    // A style may report no close button, for example when the window's flags leave it out; the
    // window is then closed directly.
    if (box.isEmpty()) {
        note(QStringLiteral("no close box found; closes the window"));
        sub->close();
        return true;
    }
    click(sub, box.center());
    return true;
}

// ---- Modal boxes ---------------------------------------------------------------------------------------

void SimulatedUser::serviceBlockingWindows() {
    // A menu that runs its own loop, opened by the input being delivered: the user chooses from it.
    if (QWidget* popup = QApplication::activePopupWidget();
        popup && !m_inBlockingMenu && m_inputActive && QThread::currentThread()->loopLevel() > m_inputLevel) {
        m_inBlockingMenu = true;
        actInPopup(popup);
        m_inBlockingMenu = false;
        return;
    }
    // Reached when no blocking menu was served in this call. A modal box that opens while another
    // is being handled is not taken up before m_inModal is false again.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !m_inModal)
        handleModal(modal);
}

// Pokes at the box for a few steps and then leaves it in a randomly drawn way. It must end with
// the box closed, because the program's code waits in the box's loop until then. The QPointer is
// tested after each input, as any of them may close or delete the box.
void SimulatedUser::handleModal(QWidget* modal) {
    if (m_inModal)
        return;
    m_inModal = true;
    ++m_modalBoxes;
    QPointer<QWidget> box(modal);
    m_log.detail(QStringLiteral("  the modal box %1 is open").arg(nameOf(modal)));
    // The window manager activates a modal box as it appears.
    if (QGuiApplication::focusWindow() != modal->windowHandle()) {
        modal->activateWindow();
        QCoreApplication::processEvents();
    }
    // Up to two stray actions come first. They can move the focus, which matters for the Return
    // further down, or close the box outright; the loop and the block after it then stop.
    const int actions = m_random.below(3);
    for (int i = 0; i < actions && box && box->isVisible(); ++i) {
        if (m_random.chance(0.75)) {
            QWidget* target = m_random.pick(visibleWidgets(box));
            describe(QStringLiteral("click %1").arg(nameOf(target)));
            click(target, anyPointIn(target));
        } else {
            static const int keys[] = {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_A, Qt::Key_F1};
            const int k = keys[m_random.below(int(std::size(keys)))];
            describe(QStringLiteral("press %1").arg(QKeySequence(k).toString()));
            key(k, Qt::NoModifier, k == Qt::Key_A ? QStringLiteral("a") : QString(), box);
        }
    }
    if (box && box->isVisible()) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : visibleOf<QAbstractButton>(box))
            if (button->isEnabled())
                buttons << button;
        // Filled in by each case with what was tried, for the failure message at the end.
        QString way;
        // The order of the cases is deliberate: without an enabled button, 0 falls through to
        // Return, and without a mnemonic, 3 falls through to Esc. Moving a case would change where
        // those two end up.
        switch (m_random.below(5)) {
        case 0:
            if (!buttons.isEmpty()) {
                QAbstractButton* button = m_random.pick(buttons);
                way = QStringLiteral("a click on ") + nameOf(button) + QStringLiteral(" \"") + button->text()
                      + QLatin1Char('"');
                describe(QStringLiteral("close it by ") + way);
                clickWidget(button);
                break;
            }
            [[fallthrough]];
        case 1: {
            // Return presses the default button, unless the focus is on another control that Return works
            // (a link, another button): then that control acts, and if the box is still open the user closes
            // it with Esc.
            way = QStringLiteral("Return");
            describe(QStringLiteral("close it by Return"));
            // Read before the key is sent, since Return may move the focus or close the box.
            QWidget* focus = QApplication::focusWidget();
            const bool focusActs = focus && (focus->inherits("LinkLabel") || qobject_cast<QAbstractButton*>(focus));
            key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), box);
            finishAnimatedClicks();
            if (focusActs && box && box->isVisible()) {
                note(QStringLiteral("Return went to %1; Esc").arg(nameOf(focus)));
                way = QStringLiteral("Return on %1, then Esc").arg(nameOf(focus));
                key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), box);
            }
            break;
        }
        case 3: {
            QList<QAbstractButton*> withMnemonic;
            for (QAbstractButton* button : buttons)
                if (!mnemonicOf(button->text()).isNull())
                    withMnemonic << button;
            if (!withMnemonic.isEmpty()) {
                QAbstractButton* button = m_random.pick(withMnemonic);
                const QChar letter = mnemonicOf(button->text());
                way = QStringLiteral("Alt+%1 for \"%2\"").arg(letter.toUpper(), button->text());
                describe(QStringLiteral("close it by ") + way);
                key(letterKey(letter), Qt::AltModifier, QString(letter), box);
                break;
            }
            [[fallthrough]];
        }
        case 2:
            way = QStringLiteral("Esc");
            describe(QStringLiteral("close it by Esc"));
            key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), box);
            break;
        default:
            way = QStringLiteral("its close box");
            describe(QStringLiteral("close it by its close box"));
            box->close();
            break;
        }
        // A button still showing its pressed state has not clicked yet, and its box would wrongly
        // be taken for one that stayed open.
        finishAnimatedClicks();
        if (box && box->isVisible()) {
            // The report goes out while the box can still be named. The box is then forced shut,
            // so that the program's waiting code continues and the run can go on; reject() also
            // ends the loop of a dialog's exec().
            if (failure)
                failure(QStringLiteral("the modal box %1 stayed open after %2").arg(nameOf(box), way));
            if (auto* dialog = qobject_cast<QDialog*>(box.data()))
                dialog->reject();
            else
                box->close();
        }
    }
    // Cleared last, after the final attempt to close, so that nothing sent from here starts a
    // second round on the same box.
    m_inModal = false;
}
