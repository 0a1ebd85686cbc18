#include "frmSabianSymbolAstrologyDisplay.h"

#include "Controls.h"
#include "LinkLabel.h"
#include "ProgramLook.h"
#include "SystemPalette.h"
#include "Twips.h"
#include "WrappingTabBar.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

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
    addBanner(top, 120, 120, 9960, 585);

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
    connect(panel(ReadingBody::Mars, PanelKind::Karmic)->makeInterpretationHeadingLink(QStringLiteral("Label19")),
            &LinkLabel::clicked, this, [this] { this->workspace().openWebPage(WebLink::CoBrandPage); });
    connect(panel(ReadingBody::Sun, PanelKind::Focus)->makeInterpretationHeadingLink(QStringLiteral("Label1")),
            &LinkLabel::clicked, this, [this] { this->workspace().openWebPage(WebLink::FullBrandPage); });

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
