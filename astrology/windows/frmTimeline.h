#pragma once
// The timeline window: the events of a period (New and Full Moons, eclipses, ingresses, and for a birth the
// transits to it and its progressions), one row each with its time, what happens and its symbol, filtered by
// kind and body. Opened for a birth from the result window (File > Timeline...) or for the sky alone from the
// birth-data window (File > Sky Calendar...). A period is filled a month at a time on the event loop, with its
// progress shown and a Cancel button, so that a long period never freezes the window.
#include "astrology/logic/BirthClock.h"
#include "printout/ReadingDocument.h"
#include "shell/chrome/ReadingWindow.h"
#include "timeline/Timeline.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTextBrowser;
class TimelineRows;

// Whose events: a birth (its points, its clock and its name) or the sky alone (the clock of a chosen place, or
// universal time).
struct TimelineSubject {
    std::optional<TimelineBirth> Birth;
    std::optional<BirthClock> Clock;  // none: universal time
    std::string Name;                 // the birth's name; empty for the sky alone
    std::string ClockName;            // the zone the clock follows ("Europe/Berlin", "GMT"); empty for UTC
};

// The subject of a reading's birth: its points (the precise engine's), and its clock (the picked place's when the
// reading followed one, else the zone row and the tick).
TimelineSubject birthTimelineSubject(const AstrologyRecord& record, const ClockHistory& history);

class frmTimeline final : public ReadingWindow {
    Q_OBJECT
public:
    frmTimeline(Workspace& workspace, TimelineSubject subject);
    ~frmTimeline() override;

    // Opens the window for `subject`, shown, filling today (the services' clock) and the twelve months after.
    static frmTimeline* open(Workspace& workspace, TimelineSubject subject);

    // Fills the list with the events of the dates from `from` to `to` (both whole days, universal time).
    void showPeriod(QDate from, QDate to);
    // True while a period is being filled.
    bool isFilling() const { return m_filling; }
    // Stops filling; the events found so far stay.
    void cancelFilling();

    // The events the filters let through, in time order.
    const std::vector<const TimelineEvent*>& shownEvents() const;
    // The list of those events as a document to copy, save or print.
    ReadingDocument eventsDocument() const;
    // Shows the symbol of the row in the text box below the list (Enter or a double-click on a row).
    void showSymbolOf(int row);
    // Asks for a file (the file dialogs) and writes the shown events to it as an iCalendar file.
    void exportCalendar();

private:
    void startFilling();
    void fillNextChunk();
    void applyFilters();
    TimelineRequest requestFor(double from, double to) const;

    TimelineSubject m_subject;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QPushButton* cmdShow = nullptr;
    std::array<QCheckBox*, EventKindCount> chkKind{};
    QComboBox* cboBody = nullptr;
    QTableView* lstEvents = nullptr;
    QTextBrowser* txtSymbol = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* prgFill = nullptr;
    QPushButton* cmdCancel = nullptr;
    TimelineRows* m_rows = nullptr;

    std::vector<TimelineEvent> m_events;  // every event of the period found so far
    double m_from = 0.0, m_to = 0.0, m_next = 0.0;
    bool m_filling = false;
    int m_generation = 0;  // a new period or a cancel makes the chunks of an older one stop
};
