/*
 * Finds the sky events of a period a month at a time from the event loop and lists them, so that
 * they can be filtered, read with their symbols, exported as a calendar or turned into a document.
 * showPeriod sets the bounds, startFilling empties the list and queues fillNextChunk, which adds
 * one stretch and queues itself again until the end is reached. Found events live in m_events;
 * applyFilters picks the shown ones as pointers into it and hands them to TimelineRows, from which
 * the symbol pane, export and document read. After a change to m_events, applyFilters must
 * therefore run before the list is used again.
 */
#include "astrology/windows/frmTimeline.h"

#include "astrology/windows/SystemPalette.h"
#include "catalogue/SabianCatalogue.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "platform/WholeFile.h"
#include "printout/EventsDocument.h"
#include "printout/ReadingActions.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/Keyboard.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "timeline/CalendarFile.h"
#include "timeline/EventText.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

namespace {

// A month of events per turn of the event loop: a year fills in twelve turns, each a few milliseconds.
constexpr double ChunkDays = 31.0;

// The length goes along because a string_view need not end in a zero byte. The QString holds its
// own copy, so a temporary may be passed.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Gives the start of the day, midnight universal time, which falls on a half in Julian days:
// 2000-01-01 is 2451544.5. A period that includes its last day must add 1.0 to that day's value,
// as showPeriod does.
double julianDayOf(QDate date) {
    return julianDayOfUT({date.year(), date.month(), date.day(), 0, 0, 0});
}

// The bodies of the body filter after "All bodies", in ReadingBody order up to the Midheaven.
constexpr int FilterBodies = int(ReadingBody::Midheaven) + 1;

}  // namespace

// The rows of the list: the shown events, three columns (time, event, symbol).
class TimelineRows final : public QAbstractTableModel {
public:
    explicit TimelineRows(QObject* parent) : QAbstractTableModel(parent) {}

    // The model owns neither the events nor the clock: both must stay where they are until the
    // next call. A full reset is used because a filter can change any row; the view drops its
    // current row and selection with it.
    void setEvents(std::vector<const TimelineEvent*> events, const BirthClock* clock) {
        beginResetModel();
        m_events = std::move(events);
        m_clock = clock;
        endResetModel();
    }
    const std::vector<const TimelineEvent*>& events() const { return m_events; }

    // A flat table: a valid parent is a cell, and cells have no children, so both counts are 0 for
    // it.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_events.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    // Text is made on request for the cell asked for, so a long list costs nothing until its rows
    // are drawn. The symbol column holds the Focus symbol only; showSymbolOf writes out all three.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(m_events.size()))
            return {};
        const TimelineEvent& event = *m_events[std::size_t(index.row())];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            switch (index.column()) {
            case 0: return fromUtf8(eventTimeText(event.JulianDayUT, m_clock));
            case 1: return fromUtf8(eventSummary(event));
            default: return fromUtf8(CatalogueEntry(event.Symbols.Focus).SymbolText);
            }
        }
        // The rows do not wrap, so a long symbol text is cut off in its cell; the tooltip gives it
        // whole.
        if (role == Qt::ToolTipRole && index.column() == 2)
            return fromUtf8(CatalogueEntry(event.Symbols.Focus).SymbolText);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char* const Titles[] = {"Time", "Event", "Symbol"};
        return QString::fromLatin1(Titles[section]);
    }

private:
    // Point into frmTimeline's m_events.
    std::vector<const TimelineEvent*> m_events;
    // Null when the subject has no clock; the window then announces its times as universal time.
    const BirthClock* m_clock = nullptr;
};

// The base class reads `subject` for the title before m_subject takes it over by move, so the body
// below must use m_subject only.
frmTimeline::frmTimeline(Workspace& workspace, TimelineSubject subject)
    : ReadingWindow(workspace, ReadingSlot::Timeline,
                    subject.Birth ? QStringLiteral("Timeline for ") + QString::fromStdString(subject.Name)
                                  : QStringLiteral("Sky Calendar"),
                    10710, 8070),
      m_subject(std::move(subject)) {
    setObjectName(QStringLiteral("frmTimeline"));
    setColours(this, colours::White, colours::Black);
    const QFont font = verdana(8.25);
    const QFont bold = verdana(8.25, true);

    // The period.
    QLabel* lblFrom = makeLabel(this, QStringLiteral("&From:"), 120, 150, 0, 0, colours::White, bold);
    auto dateBox = [&](int left, const QString& name, const QString& spoken) {
        auto* box = new QDateEdit(this);
        box->setObjectName(name);
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Limits what can be entered; showPeriod still cuts the period to the timeline's own first
        // and last Julian day.
        box->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
        box->setCalendarPopup(true);
        box->setFont(font);
        box->setPalette(systemPalette(box));
        box->setGeometry(twipsRect(left, 90, 1700, 345));
        box->setAccessibleName(spoken);
        return box;
    };
    dtpFrom = dateBox(840, QStringLiteral("dtpFrom"), QStringLiteral("From date, universal time"));
    QLabel* lblTo = makeLabel(this, QStringLiteral("&To:"), 2700, 150, 0, 0, colours::White, bold);
    dtpTo = dateBox(3150, QStringLiteral("dtpTo"), QStringLiteral("To date, universal time"));
    lblFrom->setBuddy(dtpFrom);
    lblTo->setBuddy(dtpTo);
    cmdShow = makeButton(this, QStringLiteral("&Show"), 5000, 60, 1200, 405);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    // Changing a date alone searches nothing: a new filling waits for this button.
    connect(cmdShow, &QPushButton::clicked, this, [this] { showPeriod(dtpFrom->date(), dtpTo->date()); });

    QLabel* lblBody = makeLabel(this, QStringLiteral("&Body:"), 6400, 150, 0, 0, colours::White, bold);
    cboBody = new QComboBox(this);
    cboBody->setObjectName(QStringLiteral("cboBody"));
    cboBody->setFont(font);
    cboBody->setPalette(systemPalette(cboBody));
    cboBody->setGeometry(twipsRect(7200, 90, 3360, 345));
    cboBody->setAccessibleName(QStringLiteral("Body"));
    cboBody->addItem(QStringLiteral("All bodies"));
    // Row 0 is "All bodies", so body b stands in row b + 1; applyFilters takes the 1 off again.
    for (int b = 0; b < FilterBodies; ++b)
        cboBody->addItem(fromUtf8(pointName(ReadingBody(b))));
    lblBody->setBuddy(cboBody);
    // Connected only after the items are in: adding the first one changes the current index from
    // -1 to 0, which would call applyFilters before the check boxes and m_rows exist.
    connect(cboBody, &QComboBox::currentIndexChanged, this, &frmTimeline::applyFilters);

    // The kinds, each a check box; transits and progressions only for a birth.
    static const char* const KindCaptions[EventKindCount] = {
        "&New Moons", "F&ull Moons", "Solar &Eclipses", "Lunar Ec&lipses", "&Ingresses", "T&ransits", "&Progressions"};
    // k is both the place in KindCaptions and the EventKind value, so the captions must keep the
    // enum's order. The seventh box starts at 120 + 6 * 1500 = 9120 twips and ends at 10620, just
    // inside the window's 10710.
    for (int k = 0; k < EventKindCount; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(KindCaptions[k]), this);
        box->setObjectName(QStringLiteral("chkKind") + QString::number(k));
        box->setFont(font);
        setColours(box, colours::White, colours::Black);
        box->setGeometry(twipsRect(120 + k * 1500, 540, 1500, 300));
        // The same condition as in requestFor. The two must agree, or a box could be offered for a
        // kind that is not searched for.
        const bool available = m_subject.Birth
                               || (EventKind(k) != EventKind::Transit && EventKind(k) != EventKind::Progression);
        box->setEnabled(available);
        // Ticked before the signal is connected, since applyFilters needs all the boxes and
        // m_rows.
        box->setChecked(available);
        connect(box, &QCheckBox::toggled, this, &frmTimeline::applyFilters);
        chkKind[std::size_t(k)] = box;
    }

    m_rows = new TimelineRows(this);
    lstEvents = new QTableView(this);
    lstEvents->setObjectName(QStringLiteral("lstEvents"));
    lstEvents->setAccessibleName(QStringLiteral("Events"));
    lstEvents->setModel(m_rows);
    lstEvents->setFont(font);
    lstEvents->setPalette(systemPalette(lstEvents));
    lstEvents->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    lstEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstEvents->setWordWrap(false);
    lstEvents->verticalHeader()->hide();
    lstEvents->verticalHeader()->setDefaultSectionSize(lstEvents->fontMetrics().height() + 6);
    lstEvents->horizontalHeader()->setStretchLastSection(true);
    lstEvents->setGeometry(twipsRect(120, 900, 10470, 4200));
    // Widths are given for 96 dots per inch and scaled to the screen: at 144 the first column gets
    // 225 pixels and the second 510.
    lstEvents->setColumnWidth(0, 150 * lstEvents->logicalDpiX() / 96);
    lstEvents->setColumnWidth(1, 340 * lstEvents->logicalDpiX() / 96);
    connect(lstEvents, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { showSymbolOf(index.row()); });
    // Brings in the Enter key. Where the platform also activates on a double-click, both signals
    // arrive and the second writes the same text again.
    connect(lstEvents, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { showSymbolOf(index.row()); });

    txtSymbol = new QTextBrowser(this);
    txtSymbol->setObjectName(QStringLiteral("txtSymbol"));
    txtSymbol->setAccessibleName(QStringLiteral("Symbol of the chosen event"));
    txtSymbol->setFont(font);
    txtSymbol->setPalette(systemPalette(txtSymbol));
    txtSymbol->setGeometry(twipsRect(120, 5200, 10470, 1900));
    txtSymbol->setPlaceholderText(QStringLiteral("Enter or a double-click on an event shows its symbols here."));

    QWidget* bottom = makePanel(this, 0, 7200, 10710, 870, colours::Black);
    bottom->setObjectName(QStringLiteral("Frame5"));
    lblStatus = makeLabel(bottom, QString(), 120, 60, 4700, 300, colours::White, font);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    prgFill = new QProgressBar(bottom);
    prgFill->setObjectName(QStringLiteral("prgFill"));
    prgFill->setAccessibleName(QStringLiteral("Events found"));
    // Progress is counted in thousandths of the period; fillNextChunk works out the value.
    prgFill->setRange(0, 1000);
    prgFill->setGeometry(twipsRect(120, 420, 4700, 300));
    prgFill->hide();
    cmdCancel = makeButton(bottom, QStringLiteral("C&ancel"), 5000, 300, 1260, 465);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->hide();
    connect(cmdCancel, &QPushButton::clicked, this, &frmTimeline::cancelFilling);
    QPushButton* exit = makeButton(bottom, QStringLiteral("&Close"), 9330, 300, 1260, 465);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(exit, &QPushButton::clicked, this, &ReadingWindow::unload);

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("&Export Calendar..."), QStringLiteral("mnuExportCalendar")),
            &QAction::triggered, this, &frmTimeline::exportCalendar);
    // The document is built when the action asks for it, so it holds the events shown at that
    // moment.
    addReadingActions(
        file, this, workspace.services(), [this] { return eventsDocument(); },
        m_subject.Birth ? QStringLiteral("Timeline") : QStringLiteral("Sky Calendar"));
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("&Close"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            &ReadingWindow::unload);
    addHelpMenu();

    // The hidden Cancel button and disabled kinds can stand in the chain: Tab passes over them
    // until they are shown or enabled.
    chainTabOrder({dtpFrom, dtpTo, cmdShow, cboBody, chkKind[0], chkKind[1], chkKind[2], chkKind[3], chkKind[4],
                   chkKind[5], chkKind[6], lstEvents, txtSymbol, cmdCancel, exit});
    setFirstBox(lstEvents);

    // Today and the twelve months after it.
    const QDate today = workspace.services().clock.today();
    dtpFrom->setDate(today);
    // addMonths falls back to the month's last day where needed: 2028-02-29 gives 2029-02-28. Only
    // the boxes are set here; open starts the filling.
    dtpTo->setDate(today.addMonths(12));
}

frmTimeline::~frmTimeline() = default;

// Returns before the first event is found, because showPeriod only queues the first chunk. The
// list fills once control is back in the event loop.
frmTimeline* frmTimeline::open(Workspace& workspace, TimelineSubject subject) {
    auto* window = new frmTimeline(workspace, std::move(subject));
    window->showWindow();
    window->showPeriod(window->dtpFrom->date(), window->dtpTo->date());
    // The keys go to the list, so that the arrows walk the events and Enter shows one's symbols.
    window->lstEvents->setFocus(Qt::OtherFocusReason);
    return window;
}

// Turns a computed reading into what the timeline needs. The moment comes from the reading's
// universal time, not from the local time that was entered.
TimelineSubject birthTimelineSubject(const AstrologyRecord& record, const ClockHistory& history) {
    const BirthData& birth = record.Birth;
    const AstrologyReading& reading = record.Reading;
    const double julianDay = julianDayOfUT(
        {reading.UtYear, reading.UtMonth, reading.UtDay, reading.UtHour, reading.UtMinute, reading.UtSecond});
    // Degrees and minutes become one signed number, south and west negative: 40 degrees 30 minutes
    // south gives -40.5.
    const double latitude = (birth.LatDeg + birth.LatMin / 60.0) * (birth.IsSouth ? -1.0 : 1.0);
    const double longitude = (birth.LonDeg + birth.LonMin / 60.0) * (birth.IsEast ? 1.0 : -1.0);
    // A reading without a chart has no node choice to follow, so the true node is taken.
    const NodeKind node = reading.Chart ? reading.Chart->Node : NodeKind::True;
    // Seconds ahead of universal time. The zone counts the other way, positive to the west, hence
    // the minus: 5 hours with daylight saving gives -18000 + 3600 = -14400, four hours behind. The
    // three parts are simply added, so they must share one sign: -5 hours and -30 minutes give
    // 19800.
    const int offset = -(record.Zone.Hours * 3600 + record.Zone.Minutes * 60 + record.Zone.Seconds)
                       + (birth.IsDST ? 3600 : 0);
    TimelineSubject subject;
    subject.Birth = birthPoints(julianDay, latitude, longitude, node);
    // A zone of the clock history ("Europe/Berlin") is a picked place's; a row of the list keeps one offset.
    subject.Clock = record.ZoneName.find('/') != std::string::npos
                        ? BirthClock(history, record.ZoneName, longitude, offset)
                        : BirthClock(offset);
    subject.Name = birth.Name;
    subject.ClockName = record.ZoneName;
    return subject;
}

// Asks for each kind the subject can have, whatever boxes are ticked. Ticking one later then only
// needs applyFilters, not a new search.
TimelineRequest frmTimeline::requestFor(double from, double to) const {
    TimelineRequest request;
    request.FromJulianDayUT = from;
    request.ToJulianDayUT = to;
    for (int k = 0; k < EventKindCount; ++k)
        request.Kinds[std::size_t(k)] =
            m_subject.Birth || (EventKind(k) != EventKind::Transit && EventKind(k) != EventKind::Progression);
    request.Birth = m_subject.Birth;
    return request;
}

// Accepts the dates in either order and writes them back, so that the boxes show the period in the
// order searched.
void frmTimeline::showPeriod(QDate from, QDate to) {
    if (to < from)
        std::swap(from, to);
    dtpFrom->setDate(from);
    dtpTo->setDate(to);
    m_from = std::max(julianDayOf(from), TimelineFirstJulianDay);
    // The To day counts in full, so the end is the midnight after it: with both dates 2000-01-01
    // the period runs from 2451544.5 to 2451545.5.
    m_to = std::min(julianDayOf(to) + 1.0, TimelineLastJulianDay);
    // Progressions start at the birth.
    if (m_subject.Birth)
        m_from = std::max(m_from, m_subject.Birth->JulianDayUT);
    startFilling();
}

// Also serves as a restart while a filling runs: raising m_generation makes the call still queued
// for the old one do nothing.
void frmTimeline::startFilling() {
    ++m_generation;
    m_events.clear();
    m_next = m_from;
    // Set before applyFilters, which reads it for the "finding more..." in the status line. That
    // call also replaces the rows, which still point at the events just cleared.
    m_filling = true;
    applyFilters();
    prgFill->setValue(0);
    prgFill->show();
    cmdCancel->show();
    const int generation = m_generation;
    // A zero timer lets waiting clicks, keys and repaints through first. With `this` as context,
    // the call is dropped if the window is destroyed before it comes.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            fillNextChunk();
    });
}

void frmTimeline::fillNextChunk() {
    if (!m_filling)
        return;
    // The last stretch is cut to end exactly at m_to: 62 days take two turns of 31, 40 days one of
    // 31 and one of 9.
    const double until = std::min(m_next + ChunkDays, m_to);
    if (until > m_next) {
        const TimelineRequest request = requestFor(m_next, until);
        // A refused request adds no events, but m_next moves on all the same, so the filling still
        // comes to its end.
        if (!timelineRequestError(request)) {
            std::vector<TimelineEvent> found = timelineEvents(request);
            m_events.insert(m_events.end(), found.begin(), found.end());
        }
    }
    m_next = until;
    // No rounding can keep this going: std::min has set the last `until` to m_to itself.
    m_filling = m_next < m_to;
    // The rows point into m_events, which the new events may have moved: they are set again before anything
    // (the progress bar's repaint) can paint the list.
    applyFilters();
    if (!m_filling) {
        prgFill->hide();
        cmdCancel->hide();
        return;
    }
    // The divisor is above zero here, since m_next is still below m_to and never below m_from.
    // After 31 of 62 days the bar stands at 500.
    prgFill->setValue(int((m_next - m_from) / (m_to - m_from) * 1000));
    // The number is passed on unchanged, so a restart or a cancel between two turns ends the
    // chain.
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            fillNextChunk();
    });
}

// Stops between two chunks and keeps what was found, so the list stays usable up to m_next, the
// end of the last finished stretch.
void frmTimeline::cancelFilling() {
    if (!m_filling)
        return;
    ++m_generation;
    m_filling = false;
    prgFill->hide();
    cmdCancel->hide();
    applyFilters();
    // Added after applyFilters, which writes the status line anew. The next change of a filter
    // therefore removes the note.
    lblStatus->setText(lblStatus->text() + QStringLiteral(" (cancelled at ") + fromUtf8(utcText(m_next).substr(0, 10))
                       + QStringLiteral(")"));
}

// Rebuilds the rows and the status line from m_events without searching. It runs on each filter
// change and after each chunk.
void frmTimeline::applyFilters() {
    const int bodyRow = cboBody->currentIndex();
    std::vector<const TimelineEvent*> shown;
    shown.reserve(m_events.size());
    for (const TimelineEvent& event : m_events) {
        if (!chkKind[std::size_t(event.Kind)]->isChecked())
            continue;
        // Only these kinds are filtered by body. New Moons, Full Moons and eclipses stay in the
        // list whichever body is chosen, and only their own boxes hide them.
        const bool hasBody = event.Kind == EventKind::Ingress || event.Kind == EventKind::Transit
                             || event.Kind == EventKind::Progression;
        if (bodyRow > 0 && hasBody && event.Body != ReadingBody(bodyRow - 1))
            continue;
        shown.push_back(&event);
    }
    // Counted before the move, which hands the vector's contents to the model.
    const std::size_t count = shown.size();
    m_rows->setEvents(std::move(shown), m_subject.Clock ? &*m_subject.Clock : nullptr);
    const QString clock = m_subject.Clock
                              ? QStringLiteral("times on the clock of ") + QString::fromStdString(m_subject.ClockName)
                              : QStringLiteral("times in universal time (UTC)");
    lblStatus->setText(QString::number(count) + (count == 1 ? QStringLiteral(" event, ") : QStringLiteral(" events, "))
                       + clock + (m_filling ? QStringLiteral("; finding more...") : QString()));
}

// Refers to the model's own vector, whose contents the next applyFilters replaces; do not hold on
// to its pointers across a turn of the event loop.
const std::vector<const TimelineEvent*>& frmTimeline::shownEvents() const {
    return m_rows->events();
}

// The shown events are copied because the document takes a pointer to a vector of events, not of
// pointers. That vector is local, so the pointer is good only until this method returns.
ReadingDocument frmTimeline::eventsDocument() const {
    std::vector<TimelineEvent> events;
    for (const TimelineEvent* event : shownEvents())
        events.push_back(*event);
    std::vector<DocumentFact> facts;
    if (m_subject.Birth)
        facts.push_back({"Name", m_subject.Name});
    facts.push_back({"Period", dtpFrom->date().toString(Qt::ISODate).toStdString() + " to "
                                   + dtpTo->date().toString(Qt::ISODate).toStdString() + " (universal time)"});
    facts.push_back({"Times", m_subject.Clock ? "on the clock of " + m_subject.ClockName : "universal time (UTC)"});
    const QDate today = workspace().services().clock.today();
    return eventsReadingDocument(
        {m_subject.Birth ? "Timeline" : "Sky Calendar", facts, &events, m_subject.Clock ? &*m_subject.Clock : nullptr},
        {today.year(), today.month(), today.day()});
}

// `row` counts in the shown events, which works because the view shows the model's rows unsorted.
// A row outside the list leaves the pane as it is.
void frmTimeline::showSymbolOf(int row) {
    if (row < 0 || row >= int(shownEvents().size()))
        return;
    const TimelineEvent& event = *shownEvents()[std::size_t(row)];
    QString html = QStringLiteral("<p><b>") + fromUtf8(eventSummary(event)).toHtmlEscaped() + QStringLiteral("</b><br>")
                   + fromUtf8(eventTimeText(event.JulianDayUT, m_subject.Clock ? &*m_subject.Clock : nullptr))
                   + QStringLiteral("</p>");
    static const char* const Captions[] = {"Karmic Condition", "Focus", "Quest"};
    // In the same order as Captions; the loop pairs the two by index.
    const SymbolNumber numbers[] = {event.Symbols.Karmic, event.Symbols.Focus, event.Symbols.Quest};
    for (int p = 0; p < 3; ++p) {
        const SabianEntry& entry = CatalogueEntry(numbers[p]);
        html += QStringLiteral("<p><b>") + QString::fromLatin1(Captions[p]) + QStringLiteral(": ")
                + QString::fromStdString(DegreeLabel(numbers[p])).toHtmlEscaped() + QStringLiteral(", symbol ")
                + QString::number(numbers[p]) + QStringLiteral("</b><br>") + fromUtf8(entry.SymbolText).toHtmlEscaped()
                + QStringLiteral("<br><i>") + fromUtf8(entry.Interpretation).toHtmlEscaped()
                + QStringLiteral("</i></p>");
    }
    txtSymbol->setHtml(html);
    // Lets screen readers tell which event the pane now belongs to.
    txtSymbol->setAccessibleDescription(fromUtf8(eventSummary(event)));
}

// Writes only the events that pass the filters, and during a filling only those found so far.
void frmTimeline::exportCalendar() {
    Services& services = workspace().services();
    const QString path = services.files.saveFileName(
        this, QStringLiteral("Export Calendar"),
        m_subject.Birth ? QStringLiteral("Timeline.ics") : QStringLiteral("Sky Calendar.ics"),
        QStringLiteral("iCalendar file (*.ics)"));
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    std::vector<CalendarEntry> entries;
    for (const TimelineEvent* event : shownEvents())
        entries.push_back(calendarEntry(*event, eventDescription(*event)));
    const QDate today = services.clock.today();
    // Today's date at 0:00:00: the time of day is left out, so exports made on the same day pass
    // the same moment.
    const std::string file = calendarFile(entries, {today.year(), today.month(), today.day(), 0, 0, 0});
    // Returns the reason for a failure, or an empty text on success. The size is given so that the
    // whole string is written, whatever bytes it holds.
    const QString failure = writeWholeFile(path, QByteArrayView(file.data(), qsizetype(file.size())));
    if (!failure.isEmpty())
        services.messages.show(
            this, QStringLiteral("The calendar could not be written to ") + path + QStringLiteral(": ") + failure,
            MessageIcon::Error);
}
