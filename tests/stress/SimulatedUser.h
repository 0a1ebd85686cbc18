#pragma once
// The simulated user of the stress run: random clicks, drags, wheel turns, menu choices, typed, pasted and
// composed text and keys, all through the window system's input path (so the click lands on whatever lies
// at that point, shortcuts and key filters run, and open popups take the input first).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class ActionLog;
class QMenu;
class QWidget;
class StressRandom;

class SimulatedUser {
public:
    SimulatedUser(StressRandom& random, ActionLog& log);

    // One action on the program. An open popup (a menu, a list's drop-down) takes it; otherwise it is an
    // action in `window` (the main window, or the farewell window once the main window has closed).
    void act(QWidget* window);

    // The reading's wait runs the event loop, and the user acts meanwhile: actions made between beginWait
    // and endWait are logged under the action that started the wait.
    void beginWait();
    void endWait();

    // Deals with what blocks the program until the user answers: a modal box (the About box), or a menu
    // that Qt runs in a loop of its own (a scroll bar's context menu). Called from a timer, so that it runs
    // inside those loops; does nothing when nothing blocks.
    void serviceBlockingWindows();
    // A modal box: a few actions inside it, then it is closed by one of the ways a user closes it. A box
    // that does not close is reported through the failure callback.
    void handleModal(QWidget* modal);
    int modalBoxes() const { return m_modalBoxes; }

    // What the user puts on the clipboard.
    std::function<void(const QString&)> clipboardWritten;
    // A fault seen by the user itself rather than by the invariants (a modal box that will not close).
    std::function<void(const QString&)> failure;

private:
    enum class Kind {
        Click,
        ControlClick,
        DoubleClick,
        RightClick,
        Drag,
        Hover,
        Wheel,
        Menu,
        MenuKeys,
        Type,
        Paste,
        Insert,
        InputMethod,
        SpecialKey,
        Enter,
        Escape,
        SubWindowClose,
        TabClick,
        ComboSelect,
        Sensible,
        WindowClose,
    };

    // Marks the delivery of one input event: a loop started meanwhile (a menu's exec) blocks the user.
    class Input {
    public:
        explicit Input(SimulatedUser& user);
        ~Input();

    private:
        SimulatedUser& m_user;
        bool m_wasActive;
        int m_wasLevel;
    };

    void describe(const QString& text);
    void note(const QString& text);

    void actInWindow(QWidget* window);
    void actInPopup(QWidget* popup);
    bool perform(Kind kind, QWidget* window);

    // Building blocks through the window system.
    void click(QWidget* widget, QPoint at, bool right = false, bool twice = false);
    void clickWidget(QWidget* widget, bool right = false);
    void hover(QWidget* widget, QPoint at);
    void drag(QWidget* from, QPoint start, QWidget* to, QPoint end);
    void wheel(QWidget* widget, QPoint at, int delta);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString(),
             QWidget* window = nullptr);
    // Types into whatever has the focus in the current window, key by key.
    void typeText(const QString& text);
    void finishAnimatedClicks();
    void setClipboard(const QString& text);

    // What the user can see and reach.
    QList<QWidget*> visibleWidgets(QWidget* window) const;
    QList<QWidget*> controls(QWidget* window) const;
    QList<QWidget*> textBoxes(QWidget* window) const;
    QWidget* pickWidget(const QList<QWidget*>& widgets);
    // A random point of the part of the widget that shows; pointIn prefers one where the widget is hit.
    QPoint anyPointIn(QWidget* widget);
    QPoint pointIn(QWidget* widget);
    QString nameOf(const QWidget* widget) const;
    QString hitAt(QWidget* window, QPoint at) const;

    // Compound actions.
    void chooseFromMenu(QMenu* menu);
    void menuAction(QWidget* window);
    void menuKeys(QWidget* window);
    void comboSelect(QWidget* window);
    void sensibleEntry(QWidget* window);
    void sensibleAstrology(QWidget* form);
    void replaceText(QWidget* box, const QString& text);
    void pickFromList(QWidget* list, int index);
    bool closeBox(QWidget* window);

    StressRandom& m_random;
    ActionLog& m_log;
    bool m_nested = false;
    bool m_inModal = false;
    bool m_inBlockingMenu = false;
    bool m_inputActive = false;
    int m_inputLevel = 0;
    QList<bool> m_waits;  // m_inputActive of each wait under way
    int m_modalBoxes = 0;
    // The window of the current action; it may close and go while the action runs.
    QPointer<QWidget> m_window;
};
