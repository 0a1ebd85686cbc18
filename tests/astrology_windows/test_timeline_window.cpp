// The timeline window opened as the sky calendar from the birth-data window: a year of events from the clock's
// today, the filters, a row's symbol on Enter, and the calendar exported through the file dialog.
#include "astrology/windows/frmTimeline.h"
#include "tests/astrology_windows/AstrologyWindowsTest.h"
#include "tests/doubles/WorkspaceFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Takes the first action with this objectName among the window's menus. qFatal ends the test
// program when none has it, so callers may trigger the result without a null check.
QAction* menuItem(ReadingWindow* window, const QString& name) {
    for (QMenu* menu : window->menus())
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
    qFatal("no menu item %s", qPrintable(name));
}

// Counts within shownEvents(), so the figure follows the filters in force at the moment of the
// call.
int countOf(const frmTimeline* window, EventKind kind) {
    int count = 0;
    for (const TimelineEvent* event : window->shownEvents())
        count += event->Kind == kind;
    return count;
}

}  // namespace

class TestTimelineWindow : public QObject {
    Q_OBJECT
    WorkspaceFixture fixture;

    // The sky calendar of the birth-data window, filled.
    frmTimeline* openSkyCalendar() {
        auto* main = openAstrologyMain(fixture.workspace());
        menuItem(main, "mnuSkyCalendar")->trigger();
        // The cast gives null when the slot holds a window of another type or a null pointer, and
        // either stops the run here.
        auto* window = qobject_cast<frmTimeline*>(fixture.workspace().loaded(ReadingSlot::Timeline));
        if (!window)
            qFatal("no timeline window");
        // qWait keeps the event loop running between looks at isFilling(), and the 60,000 ms bound
        // turns a fill that never ends into a failure instead of a hang.
        QDeadlineTimer deadline(60000);
        while (window->isFilling() && !deadline.hasExpired())
            QTest::qWait(10);
        if (window->isFilling())
            qFatal("the timeline window did not fill within a minute");
        return window;
    }

private slots:
    // Qt Test calls init before each test function. Today has to be set before a test opens the
    // window, because the calendar's year starts from the clock's date.
    void init() {
        QVERIFY(fixture.start());
        fixture.doubles().clock.setToday(QDate(2026, 12, 15));
    }
    void cleanup() { fixture.stop(); }

    // From 2026-12-15 to the end of 2027-12-15: the eclipses of 2027 (solar: annular 6 February, total
    // 2 August; lunar, all penumbral: 20 February, 18 July, 17 August) and twelve or thirteen of each lunation.
    void opensAYearFromToday() {
        frmTimeline* window = openSkyCalendar();
        QVERIFY(window->isShownWindow());
        const auto& events = window->shownEvents();
        QVERIFY(events.size() > 4000);  // the Moon's ingresses alone are about 4,800
        // The times are compared as text, where year-first dates sort in date order. The first and
        // last events stand for the whole span because the list is expected in time order.
        QVERIFY(utcText(events.front()->JulianDayUT) >= std::string("2026-12-15"));
        // The bound is the day after the last one, so that any hour of 2027-12-15 passes.
        QVERIFY(utcText(events.back()->JulianDayUT) < std::string("2027-12-16"));
        QCOMPARE(countOf(window, EventKind::SolarEclipse), 2);
        QCOMPARE(countOf(window, EventKind::LunarEclipse), 3);
        // A lunation lasts about 29.5 days, so 366 days hold about 12.4 of them: 12 or 13,
        // depending on where the first one falls.
        QVERIFY(countOf(window, EventKind::NewMoon) >= 12 && countOf(window, EventKind::NewMoon) <= 13);
        QVERIFY(countOf(window, EventKind::FullMoon) >= 12 && countOf(window, EventKind::FullMoon) <= 13);
        // Looks at the earliest solar eclipse and stops. The count of two checked above keeps this
        // loop from passing with no eclipse at all.
        for (const TimelineEvent* event : events)
            if (event->Kind == EventKind::SolarEclipse) {
                QCOMPARE(utcText(event->JulianDayUT).substr(0, 10), std::string("2027-02-06"));
                QCOMPARE(event->Eclipse, EclipseType::Annular);
                break;
            }
        // The sky alone has no transits or progressions to offer.
        QVERIFY(!child<QCheckBox>(window, "chkKind5")->isEnabled());
        QVERIFY(!child<QCheckBox>(window, "chkKind6")->isEnabled());
        QCOMPARE(child<QTableView>(window, "lstEvents")->model()->rowCount(), int(events.size()));
    }

    void filtersReduceTheRows() {
        frmTimeline* window = openSkyCalendar();
        const std::size_t all = window->shownEvents().size();
        child<QCheckBox>(window, "chkKind4")->setChecked(false);  // no ingresses
        const std::size_t lunations = window->shownEvents().size();
        // The sum equals the number of rows only if no event of another kind is left once the
        // ingresses are off.
        QCOMPARE(int(lunations), countOf(window, EventKind::NewMoon) + countOf(window, EventKind::FullMoon)
                                     + countOf(window, EventKind::SolarEclipse)
                                     + countOf(window, EventKind::LunarEclipse));
        QVERIFY(lunations < 60 && lunations < all);
        // The lunations and eclipses go off before the ingresses come back, so the body filter is
        // tried on ingresses alone.
        for (int k : {0, 1, 2, 3})
            child<QCheckBox>(window, "chkKind" + QString::number(k))->setChecked(false);
        child<QCheckBox>(window, "chkKind4")->setChecked(true);
        child<QComboBox>(window, "cboBody")->setCurrentText("Mars");
        // Mars moves about half a degree a day: a year is a few hundred degrees, each entered once or more.
        QVERIFY(window->shownEvents().size() > 150 && window->shownEvents().size() < 450);
        for (const TimelineEvent* event : window->shownEvents())
            QVERIFY(event->Kind == EventKind::Ingress && event->Body == ReadingBody::Mars);
        QCOMPARE(child<QTableView>(window, "lstEvents")->model()->rowCount(), int(window->shownEvents().size()));
    }

    void enterShowsTheSymbol() {
        frmTimeline* window = openSkyCalendar();
        auto* list = child<QTableView>(window, "lstEvents");
        list->setFocus();
        // Row 3 of the view is checked against shownEvents()[3] below, so the test also needs the
        // model to keep the order of that list.
        list->setCurrentIndex(list->model()->index(3, 0));
        QTest::keyClick(list, Qt::Key_Return);
        const TimelineEvent& event = *window->shownEvents()[3];
        const QString shown = child<QTextBrowser>(window, "txtSymbol")->toPlainText();
        for (const SymbolNumber n : {event.Symbols.Karmic, event.Symbols.Focus, event.Symbols.Quest})
            QVERIFY2(shown.contains(QString::fromUtf8(CatalogueEntry(n).SymbolText.data(),
                                                      qsizetype(CatalogueEntry(n).SymbolText.size()))),
                     qPrintable(shown));
    }

    void exportCalendarWritesTheFile() {
        frmTimeline* window = openSkyCalendar();
        for (int k : {1, 2, 3, 4})
            child<QCheckBox>(window, "chkKind" + QString::number(k))->setChecked(false);  // New Moons alone
        QTemporaryDir folder;
        const QString path = folder.filePath("moons.ics");
        // The answer is queued before the action is triggered, because the export asks for its
        // path while the trigger runs.
        fixture.doubles().files.answers << path;
        menuItem(window, "mnuExportCalendar")->trigger();
        QCOMPARE(fixture.doubles().files.asked.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray calendar = file.readAll();
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
        // One calendar entry for each shown row: the export follows the filters instead of writing
        // the whole year.
        QCOMPARE(int(calendar.count("BEGIN:VEVENT")), int(window->shownEvents().size()));
        QCOMPARE(int(calendar.count("SUMMARY:New Moon")), int(window->shownEvents().size()));
        // The stamp comes from the test clock's date at midnight, which keeps the file the same on
        // whatever day the test runs.
        QVERIFY(calendar.contains("DTSTAMP:20261215T000000Z"));
    }
};

QTEST_MAIN(TestTimelineWindow)
#include "test_timeline_window.moc"
