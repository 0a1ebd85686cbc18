#include "shell/chrome/MdiWorkspace.h"

#include "platform/Browser.h"
#include "platform/Services.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

MdiWorkspace::MdiWorkspace(QMdiArea& area, Services& services, std::function<void(bool)> welcomePanel,
                           std::function<void(QWidget*)> about)
    : m_area(area),
      m_services(services),
      m_welcomePanel(std::move(welcomePanel)),
      m_about(std::move(about)),
      m_frameStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
    m_frameStyle->setParent(this);
}

void MdiWorkspace::adopt(ReadingWindow* window) {
    auto& slot = m_loaded[static_cast<std::size_t>(window->slot())];
    if (slot && slot != window)
        slot->unload();
    slot = window;

    // Fixed size, a close box but no minimise or maximise box.
    auto* sub = m_area.addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    // The flat frame of the program-wide style vanishes against the black workspace on three sides; the
    // classic raised frame shows the window's edge all round. (A style set on a widget does not reach its
    // children, so the window's content keeps the program's look.)
    sub->setStyle(m_frameStyle);
    sub->setPalette(m_frameStyle->standardPalette());
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    // A click on the frame activates the window; Tab goes straight to the controls inside.
    sub->setFocusPolicy(Qt::ClickFocus);
    window->setFixedSize(window->size());
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    const int screenWidth = m_area.screen() ? m_area.screen()->geometry().width() : m_area.width();
    sub->move((screenWidth - sub->width()) / 2, 0);
    sub->hide();
}

void MdiWorkspace::showToolWindow(QWidget* window, QWidget* owner) {
    // Resizable, with the boxes to minimise and maximise it, in the same frame as the reading windows.
    auto* sub = m_area.addSubWindow(window, Qt::SubWindow);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    sub->setStyle(m_frameStyle);
    sub->setPalette(m_frameStyle->standardPalette());
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    sub->setFocusPolicy(Qt::ClickFocus);
    sub->resize(sub->sizeHint().expandedTo(sub->minimumSizeHint()));
    // To the right of the window that opened it where the workspace has room, else at its left edge.
    const QWidget* ownerFrame = owner ? owner->parentWidget() : nullptr;
    int left = ownerFrame ? ownerFrame->geometry().right() + 1 : 0;
    if (left + sub->width() > m_area.width())
        left = std::max(0, m_area.width() - sub->width());
    sub->move(left, 0);
    if (owner)
        connect(owner, &QObject::destroyed, sub, &QMdiSubWindow::close);
    sub->show();
    sub->raise();
    m_area.setActiveSubWindow(sub);
    window->setFocus(Qt::OtherFocusReason);
}

void MdiWorkspace::release(ReadingWindow* window) {
    for (auto& slot : m_loaded)
        if (slot == window)
            slot = nullptr;
}

ReadingWindow* MdiWorkspace::loaded(ReadingSlot slot) const {
    return m_loaded[static_cast<std::size_t>(slot)];
}

void MdiWorkspace::setWelcomePanelVisible(bool visible) {
    m_welcomeVisible = visible;
    if (m_welcomePanel)
        m_welcomePanel(visible);
}

void MdiWorkspace::unloadReadingWindows() {
    for (const auto& window : m_loaded)
        if (window)
            window->unload();
}

void MdiWorkspace::openWebPage(WebLink link) {
    m_services.browser.open(webAddress(link));
}

void MdiWorkspace::showAbout(QWidget* over) {
    if (m_about)
        m_about(over);
}

QList<ReadingWindow*> MdiWorkspace::shownWindows() const {
    QList<ReadingWindow*> shown;
    for (const auto& window : m_loaded)
        if (window && window->isShownWindow())
            shown.append(window);
    return shown;
}
