#pragma once
#include "shell/chrome/Workspace.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QStyle;

// The workspace over a QMdiArea: the main window uses it, and tests use it with a bare QMdiArea.
class MdiWorkspace final : public QObject, public Workspace {
    Q_OBJECT
public:
    // welcomePanel shows or hides the welcome panel; about shows the About box over a window.
    MdiWorkspace(QMdiArea& area, Services& services, std::function<void(bool)> welcomePanel,
                 std::function<void(QWidget*)> about);

    Services& services() override { return m_services; }
    void adopt(ReadingWindow* window) override;
    void showToolWindow(QWidget* window, QWidget* owner) override;
    void release(ReadingWindow* window) override;
    ReadingWindow* loaded(ReadingSlot slot) const override;
    void setWelcomePanelVisible(bool visible) override;
    void unloadReadingWindows() override;
    void openWebPage(WebLink link) override;
    void showAbout(QWidget* over) override;

    bool welcomePanelVisible() const { return m_welcomeVisible; }
    // The reading windows that are loaded and shown.
    QList<ReadingWindow*> shownWindows() const;
    QMdiArea& area() const { return m_area; }

private:
    QMdiArea& m_area;
    Services& m_services;
    std::function<void(bool)> m_welcomePanel;
    std::function<void(QWidget*)> m_about;
    std::array<QPointer<ReadingWindow>, ReadingSlotCount> m_loaded;
    bool m_welcomeVisible = true;
    QStyle* m_frameStyle;  // the child windows' frame style, owned by this object
};
