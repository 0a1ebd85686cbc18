#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"

#include "astrology/windows/SystemPalette.h"
#include "astrology/windows/WrappingTabBar.h"
#include "astrology/windows/frmTimeline.h"
#include "platform/Services.h"
#include "printout/ReadingActions.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/Keyboard.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {
QString tabCaption(ReadingBody body) {
    const std::string_view name = pointName(body);
    return QStringLiteral("Sabian Symbol For ") + QString::fromLatin1(name.data(), qsizetype(name.size()));
}
}  // namespace

frmSabianSymbolAstrologyDisplay::frmSabianSymbolAstrologyDisplay(Workspace& workspace)
    : ReadingWindow(workspace, ReadingSlot::AstrologyDisplay, QStringLiteral("Quillon Sabian Symbols Astrology"), 10710,
                    8070) {
    setObjectName(QStringLiteral("frmSabianSymbolAstrologyDisplay"));

    QWidget* top = makePanel(this, 0, 0, 10695, 615, colours::Black);
    top->setObjectName(QStringLiteral("Frame2"));
    m_banner = addBanner(top, 120, 120, 9960, 585);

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
    addReadingActions(
        file, this, workspace.services(), [this] { return readingDocument(); }, QStringLiteral("Astrology Reading"));
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("&Timeline..."), QStringLiteral("mnuTimeline")), &QAction::triggered, this,
            [this] {
                frmTimeline::open(this->workspace(),
                                  birthTimelineSubject(m_record, this->workspace().services().clockHistory));
            });
    file->addSeparator();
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

    m_bottomStops = {bottom->findChild<QWidget*>(QStringLiteral("lblCobrand")), back, exit};
    chainTabs();
}

QGroupBox* frmSabianSymbolAstrologyDisplay::frame(int b) {
    if (m_frames[b])
        return m_frames[b];
    QGroupBox* frame = makeFrame(this, tabCaption(ReadingBody(b)), 0, 1440, 10695, 5655, colours::Black,
                                 colours::LightGreen, verdana(8.25, true));
    frame->setObjectName(QStringLiteral("fraSabian%1").arg(b));
    // Hidden until its tab is shown, with every panel filled by then.
    frame->hide();
    m_frames[b] = frame;
    auto& panels = m_panels[b];
    for (int k = 0; k < 3; ++k)
        panels[k] = new SymbolPanel(frame, PanelKind(k), b);
    // Saturn's Focus panel has its own colours.
    if (ReadingBody(b) == ReadingBody::Saturn)
        panels[int(PanelKind::Focus)]->setSymbolColours(colours::White, colours::LightGrey);
    // Two of the 21 "Interpretation" headings are links to the maker's branding pages.
    const struct {
        ReadingBody body;
        PanelKind kind;
        const char* name;
        WebLink page;
    } headingLinks[] = {{ReadingBody::Mars, PanelKind::Karmic, "Label19", WebLink::CoBrandPage},
                        {ReadingBody::Sun, PanelKind::Focus, "Label1", WebLink::FullBrandPage}};
    for (const auto& link : headingLinks) {
        if (int(link.body) != b)
            continue;
        LinkLabel* heading = panels[int(link.kind)]->makeInterpretationHeadingLink(QString::fromLatin1(link.name));
        heading->setAccessibleDescription(webPageDescription(link.page));
        const WebLink page = link.page;
        connect(heading, &LinkLabel::clicked, this, [this, page] { this->workspace().openWebPage(page); });
    }
    fill(b);
    chainTabs();
    return frame;
}

void frmSabianSymbolAstrologyDisplay::fill(int b) {
    const SymbolTriple& symbols = m_symbols[b];
    if (!m_frames[b] || symbols.Karmic == 0)
        return;
    m_panels[b][int(PanelKind::Karmic)]->Fill_Panel(symbols.Karmic);
    m_panels[b][int(PanelKind::Focus)]->Fill_Panel(symbols.Focus);
    m_panels[b][int(PanelKind::Quest)]->Fill_Panel(symbols.Quest);
    for (SymbolPanel* symbolPanel : m_panels[b])
        symbolPanel->setPositionNote(m_positionNotes[b]);
}

void frmSabianSymbolAstrologyDisplay::chainTabs() {
    // Within a frame: the left column from the top, then the tall Quest panel on the right. Only the frame in
    // front is shown, so Tab passes the others by.
    // A frame built later starts at the end of the window's focus chain and is placed here after the one
    // before. The headings that are not links take no focus and are left out: an order given through them
    // would not join one frame to the next.
    QList<QWidget*> order{m_banner, m_tabs};
    for (const auto& bodyPanels : m_panels)
        for (const SymbolPanel* symbolPanel : bodyPanels)
            if (symbolPanel)
                for (QWidget* stop : symbolPanel->tabStops())
                    if (stop->focusPolicy() != Qt::NoFocus)
                        order.append(stop);
    order.append(m_bottomStops);
    chainTabOrder(order);
}

void frmSabianSymbolAstrologyDisplay::setReading(const AstrologyReading& reading) {
    QList<const BodyReading*> shown;
    for (const BodyReading& body : reading.Bodies)
        shown.append(&body);
    if (reading.Chart) {
        for (const BodyReading& body : reading.Chart->Bodies)
            shown.append(&body);
        // Each angle has its tab, the Descendant and the Imum Coeli too: their symbols are their own (a half turn
        // from the Ascendant's and the Midheaven's), and the copy, the files and the print list all four.
        for (const BodyReading& angle : reading.Chart->Angles)
            shown.append(&angle);
        // Fifteen tabs of "Sabian Symbol For ..." would not fit the strip: each tab names its body alone, and
        // the frame's caption still says "Sabian Symbol For ...".
        for (int b = 0; b < FullChartTabs; ++b) {
            const std::string_view name = pointName(ReadingBody(b));
            const QString caption = QString::fromLatin1(name.data(), qsizetype(name.size()));
            if (b < m_tabs->count())
                m_tabs->setTabText(b, caption);
            else
                m_tabs->addTab(caption);
        }
    }
    for (const BodyReading* body : shown) {
        const int b = static_cast<int>(body->Body);
        m_symbols[b] = body->Symbols;
        m_positionNotes[b] = QString::fromStdString(reading.Chart
                                                        ? chartNoteText(*body, reading.Engine, reading.Chart->Node)
                                                        : Position_Text(*body, reading.Engine));
        fill(b);
    }
}

void frmSabianSymbolAstrologyDisplay::setRecord(const AstrologyRecord& record, const ReadingDate& date) {
    m_record = record;
    m_date = date;
}

SymbolPanel* frmSabianSymbolAstrologyDisplay::panel(ReadingBody body, PanelKind kind) {
    frame(static_cast<int>(body));
    return m_panels[static_cast<std::size_t>(body)][static_cast<std::size_t>(kind)];
}

void frmSabianSymbolAstrologyDisplay::showReading() {
    m_tabs->setCurrentIndex(0);
    bringToFront(0);
    showWindow();
    m_tabs->setFocus();
}

void frmSabianSymbolAstrologyDisplay::bringToFront(int index) {
    if (index < 0 || index >= m_tabs->count())
        return;
    m_front = index;
    QGroupBox* front = frame(index);
    for (QGroupBox* other : m_frames)
        if (other && other != front)
            other->hide();
    front->show();
    front->raise();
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
