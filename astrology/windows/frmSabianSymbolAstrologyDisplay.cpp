#include "frmSabianSymbolAstrologyDisplay.h"

#include "Controls.h"
#include "Keyboard.h"
#include "LinkLabel.h"
#include "ProgramLook.h"
#include "SystemPalette.h"
#include "Twips.h"
#include "WrappingTabBar.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {
QString tabCaption(ReadingBody body) {
    const std::string_view name = ReadingBodyNames[static_cast<std::size_t>(body)];
    return QStringLiteral("Sabian Symbol For ") + QString::fromLatin1(name.data(), qsizetype(name.size()));
}
}  // namespace

frmSabianSymbolAstrologyDisplay::frmSabianSymbolAstrologyDisplay(Workspace& workspace)
    : ReadingWindow(workspace, ReadingSlot::AstrologyDisplay, QStringLiteral("Quillon Sabian Symbols Astrology"),
                    10710, 8070) {
    setObjectName(QStringLiteral("frmSabianSymbolAstrologyDisplay"));

    QWidget* top = makePanel(this, 0, 0, 10695, 615, colours::Black);
    top->setObjectName(QStringLiteral("Frame2"));
    LinkLabel* banner = addBanner(top, 120, 120, 9960, 585);

    // One frame per body, all at the same place; each holds the body's three panels.
    for (int b = 0; b < 7; ++b) {
        QGroupBox* frame = makeFrame(this, tabCaption(ReadingBody(b)), 0, 1440, 10695, 5655, colours::Black,
                                     colours::LightGreen, verdana(8.25, true));
        frame->setObjectName(QStringLiteral("fraSabian%1").arg(b));
        m_frames[b] = frame;
        for (int k = 0; k < 3; ++k)
            m_panels[b][k] = new SymbolPanel(frame, PanelKind(k), b);
    }
    // Saturn's Focus panel has its own colours.
    panel(ReadingBody::Saturn, PanelKind::Focus)->setSymbolColours(colours::White, colours::LightGrey);
    // Two of the 21 "Interpretation" headings are links to the maker's branding pages.
    const struct {
        ReadingBody body;
        PanelKind kind;
        const char* name;
        WebLink page;
    } headingLinks[] = {{ReadingBody::Mars, PanelKind::Karmic, "Label19", WebLink::CoBrandPage},
                        {ReadingBody::Sun, PanelKind::Focus, "Label1", WebLink::FullBrandPage}};
    for (const auto& link : headingLinks) {
        LinkLabel* heading = panel(link.body, link.kind)->makeInterpretationHeadingLink(QString::fromLatin1(link.name));
        heading->setAccessibleDescription(webPageDescription(link.page));
        const WebLink page = link.page;
        connect(heading, &LinkLabel::clicked, this, [this, page] { this->workspace().openWebPage(page); });
    }

    m_tabs = new WrappingTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabScripts"));
    // The tab strip looks like a system control, not like the black window around it.
    m_tabs->setPalette(systemPalette(m_tabs));
    m_tabs->setFont(verdana(8.25));
    m_tabs->setGeometry(twipsRect(0, 600, 10695, 855));
    for (int b = 0; b < 7; ++b)
        m_tabs->addTab(tabCaption(ReadingBody(b)));
    connect(m_tabs, &QTabBar::currentChanged, this, &frmSabianSymbolAstrologyDisplay::bringToFront);

    QWidget* bottom = makePanel(this, 0, 7080, 10695, 975, colours::Black);
    bottom->setObjectName(QStringLiteral("Frame5"));
    QPushButton* back = makeButton(bottom, QStringLiteral("&Back"), 7440, 280, 1260, 465);
    back->setObjectName(QStringLiteral("cmdOK"));
    connect(back, &QPushButton::clicked, this, &frmSabianSymbolAstrologyDisplay::goBack);
    QPushButton* exit = makeButton(bottom, QStringLiteral("&Exit"), 8760, 280, 1260, 465);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(exit, &QPushButton::clicked, this, &ReadingWindow::unload);
    setDefaultAndCancelButton(exit);
    addBrandingLinks(bottom, 120, 240, 6585, 615);

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("&Back"), QStringLiteral("mnuFileBack")), &QAction::triggered, this,
            &frmSabianSymbolAstrologyDisplay::goBack);
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            &ReadingWindow::unload);
    addHelpMenu(QStringLiteral("&Check for Software Update"));

    // Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous tab from anywhere in the window, as in
    // any tabbed dialog; the arrow keys do so on the focused tab strip.
    const struct {
        QKeySequence keys;
        int step;
    } tabKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
    for (const auto& tabKey : tabKeys) {
        auto* shortcut = new QShortcut(tabKey.keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int step = tabKey.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    }

    // Tab in reading order: the banner, the tab strip, the panels of the tab in front (left column from the
    // top, then the tall Quest panel on the right), then the bottom band.
    QList<QWidget*> order{banner, m_tabs};
    for (const auto& bodyPanels : m_panels)
        for (const SymbolPanel* symbolPanel : bodyPanels)
            order.append(symbolPanel->tabStops());
    order.append(bottom->findChild<QWidget*>(QStringLiteral("lblCobrand")));
    order.append(back);
    order.append(exit);
    chainTabOrder(order);

    bringToFront(0);
}

SymbolPanel* frmSabianSymbolAstrologyDisplay::panel(ReadingBody body, PanelKind kind) const {
    return m_panels[static_cast<std::size_t>(body)][static_cast<std::size_t>(kind)];
}

void frmSabianSymbolAstrologyDisplay::showReading() {
    m_tabs->setCurrentIndex(0);
    bringToFront(0);
    showWindow();
    m_tabs->setFocus();
}

void frmSabianSymbolAstrologyDisplay::bringToFront(int index) {
    if (index < 0 || index >= int(m_frames.size()))
        return;
    m_front = index;
    for (int b = 0; b < int(m_frames.size()); ++b)
        m_frames[b]->setVisible(b == index);
    m_frames[index]->raise();
}

void frmSabianSymbolAstrologyDisplay::goBack() {
    ReadingWindow* question = workspace().loaded(ReadingSlot::AstrologyMain);
    unload();
    // The birth-data window stays loaded behind this one; should it be gone, the welcome panel that the
    // unload just showed stays.
    if (question && !question->isUnloaded()) {
        question->showWindow();
        workspace().setWelcomePanelVisible(false);
    }
}
