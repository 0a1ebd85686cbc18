#pragma once
// The base of the six reading windows: a fixed-size child of the workspace with its own menus (shown in the
// main window's menu bar while it is active) and the chrome every reading window carries: the banner, the
// two branding links of the bottom band and the Help menu.
#include "shell/chrome/Workspace.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class LinkLabel;
class QMenu;
class QPushButton;

class ReadingWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the window with its content size in twips and hands it to the workspace (placed, not shown).
    ReadingWindow(Workspace& workspace, ReadingSlot slot, const QString& title, int widthTwips, int heightTwips);
    ~ReadingWindow() override;

    ReadingSlot slot() const { return m_slot; }
    // The menus of this window, in menu-bar order.
    const QList<QMenu*>& menus() const { return m_menus; }

    // Shows the window (a hidden one again, as after Back) and puts the focus into the box the user was last
    // in, or else into the window's first box.
    void showWindow();
    void hideWindow();
    bool isShownWindow() const;
    // True once the unload handler has run; the object itself may live on until the event loop deletes it.
    bool isUnloaded() const { return m_unloaded; }
    // Closes and destroys the window; its unload handler shows the welcome panel.
    void unload();
    // A question window's reset for a new question, used by its result window's Back.
    virtual void resetForNewQuestion() {}

protected:
    Workspace& workspace() const { return m_workspace; }
    QMenu* addMenu(const QString& title, const QString& objectName);
    // Adds an action to a menu; objectName is the control's name (mnuExit, mnuBack, ...).
    QAction* addMenuItem(QMenu* menu, const QString& caption, const QString& objectName);
    // The Help menu of every reading window; the update item's caption differs between the windows.
    void addHelpMenu(const QString& updateCaption = QStringLiteral("Check for Software &Update"));
    // Label61, the banner that invites the user to the maker's forum; opens the home page.
    LinkLabel* addBanner(QWidget* band, int left, int top, int width, int height);
    // lblFullBrand and lblCobrand at the same place in the bottom band; lblCobrand lies in front.
    void addBrandingLinks(QWidget* band, int left, int top, int width, int height);
    // The box the focus goes to when the window is shown and the user has been in none yet (the Name box).
    void setFirstBox(QWidget* box) { m_firstBox = box; }
    // Enter and Esc press this button, as a default and cancel button would.
    void setDefaultAndCancelButton(QPushButton* button);
    // The three-second wait of a reading ("Please Wait"): the event loop keeps running, so the window may be
    // unloaded and destroyed meanwhile. True when the window is still there and loaded afterwards. Should the
    // window be destroyed during the wait, its menus outlive the wait: the menu item that started the reading
    // may be one of theirs, and the menu's own code carries on once the wait returns.
    static bool waitForReading(ReadingWindow* window);
    static constexpr int ReadingWaitSeconds = 3;
    // Takes the keyboard focus onto the window itself (if it is inside it) before a focused control is hidden
    // for a wait, so that further Enter or Space presses land nowhere instead of on the next link.
    void parkFocus();
    // Called from the unload handler before the window goes; the welcome panel is shown afterwards.
    virtual void unloading() {}

    void closeEvent(QCloseEvent* event) override;
    // Tab past the last control (or Shift+Tab before the first) goes round to the first (or last) control of
    // this window: the keyboard never leaves the window for the main window's link and Exit button around it.
    bool focusNextPrevChild(bool next) override;

private:
    Workspace& m_workspace;
    ReadingSlot m_slot;
    QList<QMenu*> m_menus;
    // Set while a reading waits: where the menus go should the window be destroyed meanwhile.
    QList<QMenu*>* m_menusOrphanedDuringWait = nullptr;
    bool m_unloaded = false;
    // Where the focus goes when the window is shown: the box the user was last in, else the first box.
    QPointer<QWidget> m_lastBox;
    QPointer<QWidget> m_firstBox;
};
