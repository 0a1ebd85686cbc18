#include "shell/frmMDI.h"

#include "shell/chrome/AboutBox.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/Keyboard.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/chrome/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
// Heights of the four bars, in twips.
constexpr int BannerStripHeight = 560;
constexpr int ButtonStripHeight = 900;
constexpr int WelcomePanelHeight = 8640;
constexpr int CoBrandStripHeight = 735;
// The exit button keeps this distance from the screen's right edge.
constexpr int ExitButtonMargin = 120;

const QString ProductTitle = QStringLiteral("Quillon Sabian Symbols v1.25");
const QString BannerText = QStringLiteral("Visit our Sabian symbols forum and share your readings");
const QString FullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.");

struct CaptionLook {
    int top;
    QString text;
    QColor colour;
};

// lblCaption(0..5). Captions 3, 4 and 5 are the links to the astrology, numerology and oracle programs.
const std::array<CaptionLook, 6>& captionLooks() {
    static const std::array<CaptionLook, 6> looks{{
        {240, QStringLiteral("Welcome to Quillon Sabian Symbols"), colours::Cyan},
        {840,
         QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of the "
                        "zodiac. Sabian symbols are also known as the \"360 Degrees of Wisdom\". This tool can be "
                        "used to bring about clarity and inspiration in your spiritual thinking."),
         colours::Red},
        {1920, QStringLiteral("Quillon Sabian Symbols includes the following programs"), colours::Cyan},
        {3600, QStringLiteral("Sabian Symbols Astrology"), colours::Yellow},
        {4365, QStringLiteral("Sabian Symbols Numerology"), colours::Magenta},
        {2760, QStringLiteral("Sabian Symbols Oracle"), colours::Green},
    }};
    return looks;
}
constexpr int FirstLinkCaption = 3;

bool isLinkCaption(int index) {
    return index >= FirstLinkCaption;
}

// The program a link caption opens: 3 astrology, 4 numerology, 5 oracle.
Program captionProgram(int index) {
    return static_cast<Program>(index - FirstLinkCaption);
}

// The reading window of a sub-window that is shown and not unloading, or nullptr.
ReadingWindow* shownReadingWindow(QMdiSubWindow* sub) {
    if (!sub || sub->isHidden())
        return nullptr;
    auto* window = qobject_cast<ReadingWindow*>(sub->widget());
    return window && !window->isUnloaded() ? window : nullptr;
}
}  // namespace

frmMDI::frmMDI(Services& services, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(ProductTitle);
    setWindowIcon(programIcon());

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    setColours(m_body, colours::White, colours::Black);
    setCentralWidget(m_body);

    m_area = new QMdiArea(m_body);
    m_area->setObjectName(QStringLiteral("workspace"));
    m_area->setBackground(colours::Black);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->viewport()->installEventFilter(this);

    m_workspace = std::make_unique<MdiWorkspace>(
        *m_area, services,
        [this](bool visible) {
            m_welcomePanel->setVisible(visible);
            layoutBars();
            updateMenuBar();
        },
        [this](QWidget* over) { showAbout(over); });

    buildBars(m_body);
    buildWelcomePanel(m_body);
    buildMenus();
    m_body->installEventFilter(this);
    connect(m_area, &QMdiArea::subWindowActivated, this, &frmMDI::updateMenuBar);

    placeControls();
    layoutBars();
    updateMenuBar();
    // The window opens with the focus on the first program button, so Enter and Space open a program.
    m_programButtons[0]->setFocus();
}

frmMDI::~frmMDI() {
    // The reading windows go before the workspace they refer to; nothing reacts to their going any more.
    m_tearingDown = true;
    disconnect(m_area, nullptr, this, nullptr);
    delete takeCentralWidget();
}

void frmMDI::buildBars(QWidget* body) {
    // Picture6: the light blue banner strip; the strip and its banner both lead to the forum.
    m_bannerStrip = makePanel(body, 0, 0, 0, BannerStripHeight, colours::LightBlue);
    m_bannerStrip->setObjectName(QStringLiteral("Picture6"));
    m_bannerStrip->setCursor(linkPointer());
    m_bannerStrip->installEventFilter(this);
    m_banner = makeLinkLabel(m_bannerStrip, BannerText, 0, 45, 9480, 465, colours::Black, verdana(9.75, true, true),
                             Qt::AlignCenter);
    m_banner->setWordWrap(false);
    m_banner->setObjectName(QStringLiteral("lblVeldtmoorBanner"));
    m_banner->setAccessibleDescription(webPageDescription(WebLink::HomePage));
    connect(m_banner, &LinkLabel::clicked, this, [this] { m_workspace->openWebPage(WebLink::HomePage); });

    // Picture1: the strip of program buttons, each with the program's icon on its left.
    m_buttonStrip = makePanel(body, 0, 0, 0, ButtonStripHeight, QApplication::palette().color(QPalette::Base));
    m_buttonStrip->setObjectName(QStringLiteral("Picture1"));
    m_buttonContainer = makePanel(m_buttonStrip, 0, 50, 10815, 800, QApplication::palette().color(QPalette::Base));
    m_buttonContainer->setObjectName(QStringLiteral("picButtonContainer"));

    struct ProgramButton {
        Program program;
        int iconLeft;
        const char* iconName;
        QString caption;
    };
    const ProgramButton buttons[] = {
        {Program::Oracle, 480, "Picture4", QStringLiteral("Sabian Symbols Oracle")},
        {Program::Astrology, 3960, "Picture2", QStringLiteral("Sabian Symbols Astrology")},
        {Program::Numerology, 7440, "Picture3", QStringLiteral("Sabian Symbols Numerology")},
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const ProgramButton& b = buttons[i];
        makeIconLabel(m_buttonContainer, b.iconLeft, 180, 510, 510, b.caption + QStringLiteral(" icon"))
            ->setObjectName(QString::fromLatin1(b.iconName));

        QPushButton* button = makeWrappingButton(m_buttonContainer, b.caption, b.iconLeft + 600, 180, 2370, 495);
        button->setObjectName(QStringLiteral("cmdSelectOption%1").arg(static_cast<int>(b.program)));
        m_programButtons[i] = button;
        const Program program = b.program;
        connect(button, &QPushButton::clicked, this, [this, program] { openProgram(program); });
    }

    // PicCoBrand: the bottom strip with the branding link and the exit button.
    m_coBrandStrip = makePanel(body, 0, 0, 0, CoBrandStripHeight, colours::LightBlue);
    m_coBrandStrip->setObjectName(QStringLiteral("PicCoBrand"));
    LinkLabel* fullBrand = makeLinkLabel(m_coBrandStrip, FullBrandText, 120, 0, 6975, 615, colours::Black,
                                         verdana(8.25, true, true));
    fullBrand->setObjectName(QStringLiteral("Label7"));
    fullBrand->setAccessibleDescription(webPageDescription(WebLink::FullBrandPage));
    m_fullBrand = fullBrand;
    connect(fullBrand, &LinkLabel::clicked, this, [this] { m_workspace->openWebPage(WebLink::FullBrandPage); });

    m_exitButton = makeWrappingButton(m_coBrandStrip, QStringLiteral("&Exit"), 0, 120, 1335, 495);
    m_exitButton->setObjectName(QStringLiteral("cmdMdiExit"));
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void frmMDI::buildWelcomePanel(QWidget* body) {
    m_welcomePanel = makePanel(body, 0, 0, 0, WelcomePanelHeight, colours::Black);
    m_welcomePanel->setObjectName(QStringLiteral("picMain"));
    // Mouse tracking lets a move over the bare panel clear the captions' underline.
    m_welcomePanel->setMouseTracking(true);
    m_welcomePanel->installEventFilter(this);

    const auto& looks = captionLooks();
    for (int i = 0; i < int(looks.size()); ++i) {
        const CaptionLook& look = looks[std::size_t(i)];
        LinkLabel* caption = i == 1 ? makeLinkLabel(m_welcomePanel, look.text, 0, look.top, 8055, 825, look.colour,
                                                    verdana(8.25, true), Qt::AlignHCenter | Qt::AlignTop)
                                    : makeLinkLabel(m_welcomePanel, look.text, 0, look.top, 0, 0, look.colour,
                                                    verdana(12, true));
        caption->setObjectName(QStringLiteral("lblCaption%1").arg(i));
        if (isLinkCaption(i)) {
            caption->setMouseTracking(true);
            caption->installEventFilter(this);
            caption->setAccessibleDescription(QStringLiteral("Opens the %1 program").arg(look.text));
        } else {
            // Only the program captions are links; the others take a click but show the ordinary pointer
            // and are not offered to the keyboard.
            caption->setActsAsLink(false);
        }
        connect(caption, &LinkLabel::clicked, this, [this, i] { captionClicked(i); });
        m_captions[std::size_t(i)] = caption;
    }
}

void frmMDI::buildMenus() {
    auto newMenu = [this](const QString& title, const QString& name) {
        auto* menu = new QMenu(title, this);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        m_ownMenus.append(menu);
        return menu;
    };
    auto newItem = [](QMenu* menu, const QString& caption, const QString& name) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    auto newSeparator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };

    QMenu* file = newMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(newItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* help = newMenu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    connect(newItem(help, QStringLiteral("&Online Help"), QStringLiteral("mnuOnline")), &QAction::triggered, this,
            [this] { m_workspace->openWebPage(WebLink::OnlineHelpPage); });
    connect(newItem(help, QStringLiteral("&Visit Us Online"), QStringLiteral("mnuVisit")), &QAction::triggered, this,
            [this] { m_workspace->openWebPage(WebLink::HomePage); });
    newSeparator(help, QStringLiteral("mnuSep1"));
    connect(newItem(help, QStringLiteral("Check for Software &Update"), QStringLiteral("mnuUpdate")),
            &QAction::triggered, this, [this] { m_workspace->openWebPage(WebLink::UpdatePage); });
    newSeparator(help, QStringLiteral("mnuSep2"));
    connect(newItem(help, QStringLiteral("&About Software"), QStringLiteral("mnuAbout")), &QAction::triggered, this,
            [this] { m_workspace->showAbout(this); });
}

void frmMDI::setProgramOpener(Program program, ProgramOpener opener) {
    m_openers[static_cast<std::size_t>(program)] = std::move(opener);
}

void frmMDI::setExitHandler(std::function<void()> handler) {
    m_exitHandler = std::move(handler);
}

void frmMDI::openProgram(Program program) {
    m_workspace->unloadReadingWindows();
    // Unloading a reading window shows the welcome panel; the program's window takes its place.
    m_workspace->setWelcomePanelVisible(false);
    const ProgramOpener& opener = m_openers[static_cast<std::size_t>(program)];
    ReadingWindow* window = opener ? opener(*m_workspace) : nullptr;
    if (window)
        window->showWindow();
    else
        m_workspace->setWelcomePanelVisible(true);
    updateMenuBar();
}

void frmMDI::captionClicked(int index) {
    if (isLinkCaption(index))
        openProgram(captionProgram(index));
    else
        m_workspace->unloadReadingWindows();
}

void frmMDI::setWelcomePanelVisible(bool visible) {
    m_workspace->setWelcomePanelVisible(visible);
}

bool frmMDI::welcomePanelVisible() const {
    return !m_welcomePanel->isHidden();
}

void frmMDI::underlineCaption(int index, bool underline) {
    LinkLabel* caption = m_captions[std::size_t(index)];
    QFont font = caption->font();
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    caption->setFont(font);
}

void frmMDI::placeControls() {
    // Centring uses the width of the whole screen, as the window is shown maximised.
    const QScreen* screen = this->screen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    auto centre = [screenWidth](QWidget* widget) { widget->move((screenWidth - widget->width()) / 2, widget->y()); };
    centre(m_banner);
    centre(m_buttonContainer);
    for (LinkLabel* caption : m_captions)
        centre(caption);
    m_exitButton->move(screenWidth - (m_exitButton->width() + twips(ExitButtonMargin)), m_exitButton->y());
}

void frmMDI::layoutBars() {
    if (m_tearingDown)
        return;
    const int width = m_body->width();
    int top = 0;
    for (QWidget* bar : {m_bannerStrip, m_buttonStrip, m_welcomePanel}) {
        if (bar->isHidden())
            continue;
        bar->setGeometry(0, top, width, bar->height());
        top += bar->height();
    }
    // The bottom strip stays inside the window: on a short screen it lies over the lower part of the bars
    // above it (the welcome panel), which is why it is raised above them.
    const int stripHeight = m_coBrandStrip->height();
    const int bottom = std::max(0, m_body->height() - stripHeight);
    m_coBrandStrip->setGeometry(0, bottom, width, stripHeight);
    m_coBrandStrip->raise();
    m_area->setGeometry(0, top, width, std::max(0, bottom - top));
}

void frmMDI::showAbout(QWidget* over) {
    frmAbout about(*m_workspace, over ? over : this);
    about.exec();
}

void frmMDI::updateMenuBar() {
    if (m_tearingDown)
        return;
    ReadingWindow* active = shownReadingWindow(m_area->currentSubWindow());
    if (!active) {
        const QList<QMdiSubWindow*> stack = m_area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend() && !active; ++it)
            active = shownReadingWindow(*it);
    }
    updateExitMnemonic(active);
    updateTabOrder();
    QList<QAction*> wanted;
    for (QMenu* menu : active ? active->menus() : m_ownMenus)
        wanted.append(menu->menuAction());
    // Compared element by element: QList's operator== hands memcmp a null pointer for two empty lists.
    const QList<QAction*> current = menuBar()->actions();
    if (std::equal(current.cbegin(), current.cend(), wanted.cbegin(), wanted.cend()))
        return;
    // A menu left open closes with the menus that leave the bar (a reading's wait lets the user open one and
    // the result window then takes its window's place): its items would act on a window no longer in front.
    for (QAction* action : menuBar()->actions())
        if (QMenu* menu = action->menu(); menu && menu->isVisible() && !wanted.contains(action))
            menu->hide();
    menuBar()->clear();
    menuBar()->addActions(wanted);
}

void frmMDI::updateExitMnemonic(ReadingWindow* active) {
    const QKeySequence exitKey = QKeySequence::mnemonic(m_exitButton->text());
    bool taken = false;
    if (active)
        for (const QAbstractButton* button : active->findChildren<QAbstractButton*>())
            taken = taken || button->shortcut() == exitKey;
    const QKeySequence wanted = taken ? QKeySequence() : exitKey;
    if (m_exitButton->shortcut() != wanted)
        m_exitButton->setShortcut(wanted);
}

void frmMDI::updateTabOrder() {
    QList<QWidget*> order{m_banner};
    for (QPushButton* button : m_programButtons)
        order.append(button);
    // The program captions from the top down: oracle, astrology, numerology.
    for (int i : {5, 3, 4})
        order.append(m_captions[std::size_t(i)]);
    // Each reading window's controls keep their own order, right after the sub-window that holds them. Those
    // that take the focus by click only are kept in their places too: the unticked option of a pair becomes a
    // Tab stop once it is ticked, and must then stand beside the other.
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::CreationOrder)) {
        order.append(sub);
        for (QWidget* w = sub->nextInFocusChain(); w && w != sub; w = w->nextInFocusChain())
            if (sub->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                order.append(w);
    }
    order.append(m_fullBrand);
    order.append(m_exitButton);
    chainTabOrder(order);
}

void frmMDI::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_screenWatched && windowHandle()) {
        m_screenWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &frmMDI::placeControls);
    }
    placeControls();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_workspace->unloadReadingWindows();
    if (m_exitHandler)
        m_exitHandler();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    if (m_tearingDown)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_body)
            layoutBars();
        break;
    case QEvent::ChildAdded:
        // Sub-windows of the workspace are watched so the menu bar follows them as they show and hide.
        if (watched == m_area->viewport())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (watched->parent() == m_area->viewport())
            updateMenuBar();
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (watched == m_welcomePanel) {
            // Moves over a caption reach the panel too; only the bare panel clears the underline.
            if (!m_welcomePanel->childAt(move->position().toPoint()))
                for (int i = 0; i < int(m_captions.size()); ++i)
                    underlineCaption(i, false);
        } else {
            for (int i = FirstLinkCaption; i < int(m_captions.size()); ++i)
                if (watched == m_captions[std::size_t(i)])
                    underlineCaption(i, true);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // A click on the bare banner strip; a click on the banner itself is the banner's own.
        const auto* release = static_cast<QMouseEvent*>(event);
        const QPoint at = release->position().toPoint();
        if (watched == m_bannerStrip && release->button() == Qt::LeftButton && m_bannerStrip->rect().contains(at)
            && !m_bannerStrip->childAt(at))
            m_workspace->openWebPage(WebLink::HomePage);
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
