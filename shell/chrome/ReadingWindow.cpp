#include "shell/chrome/ReadingWindow.h"

#include "platform/Clock.h"
#include "platform/Services.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {
const QString BannerText = QStringLiteral("Visit our Sabian symbols forum and share your readings");
const QString FullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.");
const QString CoBrandText = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  "
    "link here. See \"Help\" for details.    Click Here for more info on co-branding.");
}  // namespace

ReadingWindow::ReadingWindow(Workspace& workspace, ReadingSlot slot, const QString& title, int widthTwips,
                             int heightTwips)
    : m_workspace(workspace), m_slot(slot) {
    setWindowTitle(title);
    setWindowIcon(programIcon());
    resize(twipsSize(widthTwips, heightTwips));
    setColours(this, colours::White, colours::Black);
    setFont(verdana(8.25));
    m_workspace.adopt(this);
    // Remember the last box the user was in (buttons and links are passed by: they act rather than hold
    // what the user entered).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now) && !qobject_cast<QPushButton*>(now)
            && !qobject_cast<LinkLabel*>(now))
            m_lastBox = now;
    });
}

namespace {
QMdiSubWindow* subWindowOf(const QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// The style keeps a face of every button, list and frame it draws in Qt's pixmap cache, by size and state, so
// the faces of a window that is hidden or closed stay there (up to 10 MiB) though no screen shows them. Emptying
// the cache when a window goes gives that memory back; the windows on screen draw theirs again when next
// painted, and a hidden window when it is shown again.
void forgetFacesOfWindowsGone() {
    QPixmapCache::clear();
}
}  // namespace

void ReadingWindow::showWindow() {
    if (auto* sub = subWindowOf(this)) {
        sub->show();
        sub->raise();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        show();
    }
    // A window shown again would otherwise give the focus to whatever control comes first in the main
    // window's chain after the one that had it when it was hidden (the co-brand link below Find, where
    // Enter opens a web page).
    for (QWidget* box : {m_lastBox.data(), m_firstBox.data()}) {
        if (box && box->isEnabled() && box->isVisibleTo(this) && (box->focusPolicy() & Qt::TabFocus)) {
            box->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void ReadingWindow::hideWindow() {
    if (auto* sub = subWindowOf(this))
        sub->hide();
    else
        hide();
    forgetFacesOfWindowsGone();
}

bool ReadingWindow::isShownWindow() const {
    if (auto* sub = subWindowOf(this))
        return sub->isVisible();
    return isVisible();
}

void ReadingWindow::unload() {
    if (auto* sub = subWindowOf(this))
        sub->close();
    else
        close();
}

QMenu* ReadingWindow::addMenu(const QString& title, const QString& objectName) {
    auto* menu = new QMenu(title, this);
    menu->setObjectName(objectName);
    menu->menuAction()->setObjectName(objectName);
    m_menus.append(menu);
    return menu;
}

QAction* ReadingWindow::addMenuItem(QMenu* menu, const QString& caption, const QString& objectName) {
    auto* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

void ReadingWindow::addHelpMenu(const QString& updateCaption) {
    QMenu* help = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    connect(addMenuItem(help, QStringLiteral("&Online Help"), QStringLiteral("mnuOnline")), &QAction::triggered, this,
            [this] { m_workspace.openWebPage(WebLink::OnlineHelpPage); });
    connect(addMenuItem(help, QStringLiteral("&Visit Us Online"), QStringLiteral("mnuVisit")), &QAction::triggered,
            this, [this] { m_workspace.openWebPage(WebLink::HomePage); });
    help->addSeparator();
    connect(addMenuItem(help, updateCaption, QStringLiteral("mnuUpdate")), &QAction::triggered, this,
            [this] { m_workspace.openWebPage(WebLink::UpdatePage); });
    help->addSeparator();
    connect(addMenuItem(help, QStringLiteral("&About Software"), QStringLiteral("mnuAbout")), &QAction::triggered, this,
            [this] { m_workspace.showAbout(this); });
}

LinkLabel* ReadingWindow::addBanner(QWidget* band, int left, int top, int width, int height) {
    LinkLabel* banner = makeLinkLabel(band, BannerText, left, top, width, height, colours::White,
                                      verdana(8.25, true, true), Qt::AlignHCenter | Qt::AlignTop);
    banner->setObjectName(QStringLiteral("Label61"));
    banner->setAccessibleDescription(webPageDescription(WebLink::HomePage));
    connect(banner, &LinkLabel::clicked, this, [this] { m_workspace.openWebPage(WebLink::HomePage); });
    return banner;
}

void ReadingWindow::addBrandingLinks(QWidget* band, int left, int top, int width, int height) {
    LinkLabel* fullBrand = makeLinkLabel(band, FullBrandText, left, top, width, height, colours::White,
                                         verdana(8.25, true, true), Qt::AlignHCenter | Qt::AlignTop);
    fullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    fullBrand->setAccessibleDescription(webPageDescription(WebLink::FullBrandPage));
    // It lies wholly under the co-brand link, so the keyboard passes it by as the mouse does.
    fullBrand->setFocusPolicy(Qt::NoFocus);
    connect(fullBrand, &LinkLabel::clicked, this, [this] { m_workspace.openWebPage(WebLink::FullBrandPage); });

    // The co-brand link is opaque (white on the menu-text colour) and lies in front, so the two texts never
    // show through each other.
    LinkLabel* coBrand = makeLinkLabel(band, CoBrandText, left, top, width, height, colours::White,
                                       verdana(8.25, true, true), Qt::AlignHCenter | Qt::AlignTop);
    coBrand->setObjectName(QStringLiteral("lblCobrand"));
    coBrand->setAccessibleDescription(webPageDescription(WebLink::CoBrandPage));
    setColours(coBrand, colours::White, colours::Black);
    coBrand->raise();
    connect(coBrand, &LinkLabel::clicked, this, [this] { m_workspace.openWebPage(WebLink::CoBrandPage); });
}

void ReadingWindow::setDefaultAndCancelButton(QPushButton* button) {
    button->setDefault(true);
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

bool ReadingWindow::waitForReading(ReadingWindow* window) {
    Clock& clock = window->m_workspace.services().clock;
    const QPointer<ReadingWindow> self(window);
    QList<QMenu*> orphans;
    window->m_menusOrphanedDuringWait = &orphans;
    clock.waitSeconds(ReadingWaitSeconds);
    if (self)
        self->m_menusOrphanedDuringWait = nullptr;
    // Menus of a window destroyed during the wait go once the code that started the wait is over.
    for (QMenu* menu : std::as_const(orphans))
        menu->deleteLater();
    return self && !self->isUnloaded();
}

ReadingWindow::~ReadingWindow() {
    // During a reading's wait the menus stay for the wait to hand them over (see waitForReading).
    if (m_menusOrphanedDuringWait) {
        for (QMenu* menu : std::as_const(m_menus)) {
            menu->setParent(nullptr, menu->windowFlags());
            m_menusOrphanedDuringWait->append(menu);
        }
    }
}

void ReadingWindow::parkFocus() {
    if (isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

namespace {
bool isTabStop(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled()
           && widget->isVisibleTo(widget->window()) && !qobject_cast<const QMdiSubWindow*>(widget);
}
}  // namespace

bool ReadingWindow::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* sub = subWindowOf(this);
    if (!focus || !isAncestorOf(focus) || !sub)
        return QWidget::focusNextPrevChild(next);
    auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
    // A further control of this window in that direction: the usual move inside the window.
    QWidget* w = step(focus);
    for (; w != focus && isAncestorOf(w); w = step(w))
        if (isTabStop(w))
            return QWidget::focusNextPrevChild(next);
    // Otherwise round to this window's first control in that direction, past the main window's controls.
    for (; w != focus; w = step(w)) {
        if (isAncestorOf(w) && isTabStop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void ReadingWindow::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        unloading();
        m_workspace.release(this);
        // The welcome panel comes back unless another reading window stays in view (a timeline closed beside the
        // astrology window it came from leaves that window shown).
        bool otherShown = false;
        for (int s = 0; s < ReadingSlotCount; ++s)
            if (const ReadingWindow* other = m_workspace.loaded(ReadingSlot(s));
                other && other != this && ReadingSlot(s) != ReadingSlot::Timeline && other->isShownWindow())
                otherShown = true;
        if (!otherShown)
            m_workspace.setWelcomePanelVisible(true);
        forgetFacesOfWindowsGone();
    }
    QWidget::closeEvent(event);
}
