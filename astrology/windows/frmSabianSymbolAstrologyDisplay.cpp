/*
 * Shows the Sabian symbols of a birth chart in a tabbed window, one tab per point, each with a
 * Karmic, a Focus and a Quest panel, and a table of house cusps when the reading holds a full
 * chart. setReading copies the symbols and position notes into arrays indexed by body and refills
 * the frames already built; a frame itself is made when it is first needed and filled from the
 * same arrays. The tab strip, the shortcuts and the chart wheel all end in bringToFront, which
 * leaves one frame visible. A tab's index equals the ReadingBody value of its point, and much of
 * the code rests on that.
 */
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"

#include "astrology/windows/SystemPalette.h"
#include "astrology/windows/WrappingTabBar.h"
#include "astrology/windows/frmChartWheel.h"
#include "astrology/windows/frmTimeline.h"
#include "platform/Services.h"
#include "printout/ReadingActions.h"
#include "printout/ReadingWheel.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/Keyboard.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>

namespace {
// The name is a string_view, which need not end in a null character, so its length is passed along
// with the pointer.
QString tabCaption(ReadingBody body) {
    const std::string_view name = pointName(body);
    return QStringLiteral("Sabian Symbol For ") + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "Sun at 10°22′ Capricorn, Focus symbol 293: A woman ..." for the wheel's tooltips and description.
QString wheelPointText(const std::string& place, SymbolNumber focus) {
    // The arg call applies to the literal alone, before anything is joined to it, so a percent
    // sign in the place or in the symbol's text is never taken for a marker.
    return utf8(place) + QStringLiteral(", Focus symbol %1: ").arg(focus)
           + QString::fromUtf8(CatalogueEntry(focus).SymbolText.data(),
                               qsizetype(CatalogueEntry(focus).SymbolText.size()));
}
}  // namespace

// Builds only the fixed parts: banner, tab strip, bottom bar, menus and shortcuts. No symbol frame
// is made here, because there is no reading yet. Positions and sizes are in twips.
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
    // The strip ends at 600 + 855 = 1455 and the frames start at 1440, so they overlap by 15
    // twips; a frame in turn ends at 1440 + 5655 = 7095, 15 twips into the bottom bar at 7080.
    // Change these numbers together.
    m_tabs->setGeometry(twipsRect(0, 600, 10695, 855));
    for (int b = 0; b < 7; ++b)
        m_tabs->addTab(tabCaption(ReadingBody(b)));
    // Connected after the tabs are in: adding the first tab to an empty QTabBar makes it current
    // and emits currentChanged, which would build a frame in the middle of construction.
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
    QAction* wheel = addMenuItem(file, QStringLiteral("Chart &Wheel"), QStringLiteral("mnuChartWheel"));
    wheel->setStatusTip(QStringLiteral("Shows the chart as a wheel in a window of its own"));
    connect(wheel, &QAction::triggered, this, &frmSabianSymbolAstrologyDisplay::showChartWheel);
    // The document is handed over as a function because no reading is set while the constructor
    // runs.
    addReadingActions(
        file, this, workspace.services(), [this] { return readingDocument(); }, QStringLiteral("Astrology Reading"));
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("&Timeline..."), QStringLiteral("mnuTimeline")), &QAction::triggered, this,
            [this] {
                // Written with this-> because plain workspace would mean the constructor's
                // parameter, which the lambda does not capture. The record is read at the click,
                // so the timeline gets whatever setRecord stored last.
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
        // Qt commonly reports Shift+Tab as Key_Backtab, so the backward step is bound to both
        // forms.
        QKeySequence keys;
        int step;
    } tabKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
    for (const auto& tabKey : tabKeys) {
        auto* shortcut = new QShortcut(tabKey.keys, this);
        // Limits the keys to times when the focus is in this window or a child of it; Qt's default
        // context would cover the whole top-level window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Copied so that the lambda holds its own value; the table it comes from ends with the
        // constructor.
        const int step = tabKey.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            // Adding count keeps the left side of % from going negative. With 7 tabs, a step back
            // from tab 0 gives (0 - 1 + 7) % 7 = 6, and a step on from tab 6 gives 14 % 7 = 0.
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    }

    // These stops close every focus order the window sets, here and in housesFrame. The branding
    // label is found by its object name, so this string must match the one given where the label
    // is made.
    m_bottomStops = {bottom->findChild<QWidget*>(QStringLiteral("lblCobrand")), back, exit};
    chainTabs();
}

// Returns the frame of body b, building it on the first call and handing back the same one
// afterwards. It comes back hidden when new; bringToFront does the showing.
QGroupBox* frmSabianSymbolAstrologyDisplay::frame(int b) {
    if (m_frames[b])
        return m_frames[b];
    QGroupBox* frame = makeFrame(this, tabCaption(ReadingBody(b)), 0, 1440, 10695, 5655, colours::Black,
                                 colours::LightGreen, verdana(8.25, true));
    frame->setObjectName(QStringLiteral("fraSabian%1").arg(b));
    // Hidden until its tab is shown, with every panel filled by then.
    frame->hide();
    // Stored before fill and chainTabs run below: fill returns at once while this entry is null,
    // and chainTabs finds the new panels through m_panels.
    m_frames[b] = frame;
    auto& panels = m_panels[b];
    // The values 0 to 2 of PanelKind double as the panel's place in the array, which is why other
    // code can index with int(PanelKind::Focus).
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
    // Runs once per frame built, so the Mars frame gets its link in the Karmic panel, the Sun
    // frame in the Focus panel, and the other frames none.
    for (const auto& link : headingLinks) {
        if (int(link.body) != b)
            continue;
        LinkLabel* heading = panels[int(link.kind)]->makeInterpretationHeadingLink(QString::fromLatin1(link.name));
        heading->setAccessibleDescription(webPageDescription(link.page));
        // A copy for the lambda to keep, since the table of links is gone by the time the heading
        // is clicked.
        const WebLink page = link.page;
        connect(heading, &LinkLabel::clicked, this, [this, page] { this->workspace().openWebPage(page); });
    }
    // Covers a reading that was set before this frame existed; setReading covers the opposite
    // order.
    fill(b);
    chainTabs();
    return frame;
}

// Puts the stored symbols and note of body b into its three panels. It is called both when a frame
// is built and when a reading arrives, and whichever comes second does the work. A Karmic number
// of 0 counts as no symbols stored yet, and then the panels are left alone.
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

// Sets the Tab order anew from start to end: banner, tab strip, the panels in body order, then the
// bottom bar. It has to run again whenever a frame is added. From the constructor it finds no
// panels and joins the strip straight to the bottom bar.
void frmSabianSymbolAstrologyDisplay::chainTabs() {
    // Within a frame: the left column from the top, then the tall Quest panel on the right. Only the frame in
    // front is shown, so Tab passes the others by.
    // A frame built later starts at the end of the window's focus chain and is placed here after the one
    // before. The headings that are not links take no focus and are left out: an order given through them
    // would not join one frame to the next.
    QList<QWidget*> order{m_banner, m_tabs};
    // Entries stay null for bodies whose frame has not been built, hence the check on each panel.
    for (const auto& bodyPanels : m_panels)
        for (const SymbolPanel* symbolPanel : bodyPanels)
            if (symbolPanel)
                for (QWidget* stop : symbolPanel->tabStops())
                    if (stop->focusPolicy() != Qt::NoFocus)
                        order.append(stop);
    order.append(m_bottomStops);
    chainTabOrder(order);
}

// Takes over a reading: keeps a copy for the houses and the wheel, adapts the tabs if it holds a
// full chart, then stores each point's symbols and note. No frame is built here; those already
// built are refilled.
void frmSabianSymbolAstrologyDisplay::setReading(const AstrologyReading& reading) {
    m_reading = reading;
    // These pointers lead into the caller's reading and are used only until this call returns.
    QList<const BodyReading*> shown;
    for (const BodyReading& body : reading.Bodies)
        shown.append(&body);
    // A reading without a chart skips this block, so the strip keeps the tabs it has and only the
    // basic bodies are stored.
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
        // The test puts the tab at index HousesTab exactly, the value bringToFront compares with.
        // It also stops a second chart from adding another one, since the count is then one
        // higher.
        if (m_tabs->count() == HousesTab)
            m_tabs->addTab(QStringLiteral("Houses"));
    }
    for (const BodyReading* body : shown) {
        const int b = static_cast<int>(body->Body);
        m_symbols[b] = body->Symbols;
        // With a full chart the note is worded by chartNoteText, which also takes the chart's Node
        // setting; otherwise the plain position text is used.
        m_positionNotes[b] = QString::fromStdString(reading.Chart
                                                        ? chartNoteText(*body, reading.Engine, reading.Chart->Node)
                                                        : positionTextOf(*body, reading.Engine));
        fill(b);
    }
}

// Only stores the values; nothing on screen changes until something reads them, such as the
// Timeline menu item.
void frmSabianSymbolAstrologyDisplay::setRecord(const AstrologyRecord& record, const ReadingDate& date) {
    m_record = record;
    m_date = date;
}

// Builds the body's frame if need be, so the panel returned exists even when its tab was never
// opened. The tab in front does not change.
SymbolPanel* frmSabianSymbolAstrologyDisplay::panel(ReadingBody body, PanelKind kind) {
    frame(static_cast<int>(body));
    return m_panels[static_cast<std::size_t>(body)][static_cast<std::size_t>(kind)];
}

void frmSabianSymbolAstrologyDisplay::showReading() {
    m_tabs->setCurrentIndex(0);
    // Called outright because tab 0 is already current after construction, and setCurrentIndex
    // emits nothing when the index stays the same. Without this line the first frame would never
    // be built or shown.
    bringToFront(0);
    showWindow();
    m_tabs->setFocus();
}

// Makes the frame of the given tab the only visible one. Qt reports -1 when a tab bar has no
// current tab, and the range check turns that away.
void frmSabianSymbolAstrologyDisplay::bringToFront(int index) {
    if (index < 0 || index >= m_tabs->count())
        return;
    m_front = index;
    // The new frame is built and filled before the others are hidden.
    QGroupBox* front = index == HousesTab ? housesFrame() : frame(index);
    for (QGroupBox* other : m_frames)
        if (other && other != front)
            other->hide();
    // The houses frame is kept outside m_frames, so the loop above does not reach it.
    if (m_housesFrame && m_housesFrame != front)
        m_housesFrame->hide();
    front->show();
    front->raise();
}

// Turns to a tab from code. When the index changes, the signal has already called bringToFront and
// the second call merely repeats it; when the tab was current already, no signal comes and the
// second call does the work.
void frmSabianSymbolAstrologyDisplay::showTab(int index) {
    if (index < 0 || index >= m_tabs->count())
        return;
    m_tabs->setCurrentIndex(index);
    bringToFront(index);
}

// Builds the Houses tab's frame at its first showing and keeps it. The reading must hold a Chart
// by then; setReading adds the Houses tab only for such a reading.
QGroupBox* frmSabianSymbolAstrologyDisplay::housesFrame() {
    if (m_housesFrame)
        return m_housesFrame;
    const ChartHouses& houses = m_reading->Chart->Houses;
    QGroupBox* frame = makeFrame(this, QStringLiteral("Sabian Symbols For The House Cusps"), 0, 1440, 10695, 5655,
                                 colours::Black, colours::LightGreen, verdana(8.25, true));
    frame->setObjectName(QStringLiteral("fraHouses"));
    frame->hide();
    m_housesFrame = frame;

    // The system, and where it is not the one asked for, why.
    const QString system = utf8(houseSystemText(houses)) + QLatin1Char('.')
                           + (houses.Note.empty() ? QString() : QLatin1Char(' ') + utf8(houses.Note));
    QLabel* note = makeLabel(frame, system, 120, 240, 10455, 255,
                             houses.Note.empty() ? colours::White : colours::LightYellow, verdana(8.25, true),
                             Qt::AlignLeft | Qt::AlignTop);
    note->setObjectName(QStringLiteral("lblHouseSystem"));
    note->setWordWrap(true);
    // As tall as its lines at this width (the note of a polar chart takes three).
    note->resize(note->width(), note->heightForWidth(note->width()));
    // QRect::bottom is the last row inside the rectangle, one less than top plus height, so 1 is
    // added before converting pixels to twips.
    const int noteBottomTwips = (note->geometry().bottom() + 1) * TwipsPerPixel;
    // Table and text start 60 twips below the note but no higher than 540, and both end at 5535. A
    // note ending at 900 gives a top of 960 and a height of 4575; one ending at 480 or above gives
    // 540 and 4995.
    const int top = std::max(540, noteBottomTwips + 60);

    // The twelve cusps; the chosen one's three symbols beside them.
    m_houseTable = new QTableWidget(HouseCount, 3, frame);
    m_houseTable->setObjectName(QStringLiteral("lstHouses"));
    m_houseTable->setAccessibleName(QStringLiteral("House cusps"));
    m_houseTable->setPalette(systemPalette(m_houseTable));
    m_houseTable->setFont(verdana(8.25));
    m_houseTable->setHorizontalHeaderLabels({QStringLiteral("House"), QStringLiteral("Cusp"), QStringLiteral("Focus")});
    m_houseTable->verticalHeader()->hide();
    m_houseTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_houseTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_houseTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // By default Tab walks from cell to cell in a Qt table; switched off, it leaves the table for
    // the symbol text, while the arrow keys still move through the rows.
    m_houseTable->setTabKeyNavigation(false);
    m_houseTable->setWordWrap(false);
    for (const CuspReading& cusp : houses.Cusps) {
        // Houses count from 1 and rows from 0; showCuspSymbols and the lambda below rely on the
        // same shift.
        const int row = cusp.House - 1;
        const SymbolNumber focus = cusp.Symbols.Focus;
        const QString focusText = QString::fromUtf8(CatalogueEntry(focus).SymbolText.data(),
                                                    qsizetype(CatalogueEntry(focus).SymbolText.size()));
        const QStringList cells = {QString::number(cusp.House), utf8(signPosition(cusp.Longitude)),
                                   QString::number(focus)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(utf8(cuspPlaceText(cusp)) + QStringLiteral(", Focus symbol %1: ").arg(focus) + focusText);
            // The house and Focus numbers line up on the right; the cusp's place in column 1 keeps
            // the default alignment.
            if (column != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_houseTable->setItem(row, column, item);
        }
    }
    m_houseTable->setGeometry(twipsRect(120, top, 3480, 5535 - top));
    // The cusp's place takes what the numbers leave; nothing scrolls sideways.
    m_houseTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_houseTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_houseTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_houseTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_houseTable->resizeRowsToContents();

    m_houseSymbols = new QTextEdit(frame);
    m_houseSymbols->setObjectName(QStringLiteral("txtHouseSymbols"));
    m_houseSymbols->setReadOnly(true);
    // Lets Tab move on to the bottom bar, as a text box would otherwise be free to keep the key
    // for itself.
    m_houseSymbols->setTabChangesFocus(true);
    m_houseSymbols->setFont(verdana(8.25));
    m_houseSymbols->setGeometry(twipsRect(3720, top, 6855, 5535 - top));
    setColours(m_houseSymbols, colours::White, colours::Black);
    // The signal carries the new row first, and the lambda takes only that. When no cell is
    // current the row is -1, which becomes house 0 and is ignored by showCuspSymbols.
    connect(m_houseTable, &QTableWidget::currentCellChanged, this, [this](int row) { showCuspSymbols(row + 1); });
    m_houseTable->setCurrentCell(0, 0);
    // Fills the text for house 1 without depending on the line above to emit a change.
    showCuspSymbols(1);

    // The table and the text were created last and so stand at the end of the focus chain; this
    // moves them between the tab strip and the bottom bar.
    QList<QWidget*> order{m_banner, m_tabs, m_houseTable, m_houseSymbols};
    order.append(m_bottomStops);
    chainTabOrder(order);
    return frame;
}

// Writes the three symbols of one cusp, house 1 to 12, into the text box. A house out of range, or
// a call before the text box or a chart exists, leaves everything as it was.
void frmSabianSymbolAstrologyDisplay::showCuspSymbols(int house) {
    if (!m_houseSymbols || !m_reading || !m_reading->Chart || house < 1 || house > HouseCount)
        return;
    const CuspReading& cusp = m_reading->Chart->Houses.Cusps[std::size_t(house - 1)];
    // In the same order as the numbers below; the loop uses one index for both.
    static constexpr std::array<const char*, 3> Captions = {"Karmic Condition", "Focus", "Quest"};
    const std::array<SymbolNumber, 3> numbers = {cusp.Symbols.Karmic, cusp.Symbols.Focus, cusp.Symbols.Quest};
    // The texts are plain and setHtml reads markup, so each is escaped to make characters such as
    // < and & appear as themselves.
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(utf8(cuspPlaceText(cusp)).toHtmlEscaped());
    for (std::size_t p = 0; p < numbers.size(); ++p) {
        const SabianEntry& entry = CatalogueEntry(numbers[p]);
        // QString::arg fills the lowest markers still open, so the calls must keep their order:
        // the first takes %1 and %2, the number %3, the last %4 and %5. In the interpretation,
        // line breaks become <br> after the escaping; done before, the tags themselves would be
        // escaped and shown as text.
        html += QStringLiteral("<p><b>%1</b> &middot; %2, number %3<br><b>%4</b><br>%5</p>")
                    .arg(QString::fromLatin1(Captions[p]), utf8(DegreeLabel(numbers[p])).toHtmlEscaped())
                    .arg(numbers[p])
                    .arg(QString::fromUtf8(entry.SymbolText.data(), qsizetype(entry.SymbolText.size())).toHtmlEscaped(),
                         QString::fromUtf8(entry.Interpretation.data(), qsizetype(entry.Interpretation.size()))
                             .toHtmlEscaped()
                             .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    m_houseSymbols->setHtml(html);
    m_houseSymbols->setAccessibleName(QStringLiteral("Symbols of the ") + utf8(cuspName(house)).toLower());
}

// Hands out the wheel window as it stands and never makes one, unlike showChartWheel.
frmChartWheel* frmSabianSymbolAstrologyDisplay::chartWheel() const {
    return m_wheel;
}

// Opens the wheel, or brings forward the one already open, so that there is a single wheel per
// window. Returns null when no reading is set.
frmChartWheel* frmSabianSymbolAstrologyDisplay::showChartWheel() {
    if (!m_reading)
        return nullptr;
    if (m_wheel) {
        // The wheel sits inside a window that frames it, so its parent is what has to be shown and
        // raised.
        if (QWidget* sub = m_wheel->parentWidget())
            sub->show(), sub->raise();
        m_wheel->setFocus(Qt::OtherFocusReason);
        return m_wheel;
    }
    const AstrologyReading& reading = *m_reading;
    // One text per wheel point, in the order of the points and the tabs; changing the order here
    // would put tooltips on the wrong points.
    QStringList texts;
    for (const BodyReading& body : reading.Bodies)
        texts << wheelPointText(placeText(body), body.Symbols.Focus);
    if (reading.Chart) {
        for (const BodyReading& body : reading.Chart->Bodies)
            texts << wheelPointText(placeText(body), body.Symbols.Focus);
        // Only the first two angles go on the wheel. After seven bodies at 0 to 6 and four more at
        // 7 to 10, they take 11 and 12, which are their tab indexes too.
        for (int a = 0; a < 2; ++a)
            texts << wheelPointText(placeText(reading.Chart->Angles[std::size_t(a)]),
                                    reading.Chart->Angles[std::size_t(a)].Symbols.Focus);
    }
    m_wheel = new frmChartWheel(readingWheel(reading), texts);
    // The wheel's points in order are the tabs in order: the seven bodies, the four more, the Ascendant and the
    // Midheaven.
    connect(m_wheel, &frmChartWheel::pointActivated, this, [this](int index) {
        // The point's index serves as the tab's index unchanged; the window is then shown, as the
        // wheel may be covering it.
        showTab(index);
        showWindow();
    });
    workspace().showToolWindow(m_wheel, this);
    return m_wheel;
}

// Closes this window and returns to the birth-data window if that one is still loaded.
void frmSabianSymbolAstrologyDisplay::goBack() {
    ReadingWindow* question = workspace().loaded(ReadingSlot::AstrologyMain);
    unload();
    // The birth-data window stays loaded behind this one; should it be gone, the welcome panel that the
    // unload just showed stays.
    if (question && !question->isUnloaded()) {
        // Both steps come after the unload, which shows the welcome panel; hiding the panel
        // earlier would let it come back over the birth-data window.
        question->showWindow();
        workspace().setWelcomePanelVisible(false);
    }
}
