// A place's clock history turned into the zone row, the summer-time tick and the offset a reading uses:
// historical births over the history built into the program (with the machine's zone files switched off),
// local times the clocks skipped or showed twice (over a written-out history, so the edges do not depend on
// the database), the messages about them, and the calendar arithmetic.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/PlaceCoordinates.h"
#include "astrology/logic/PlaceZone.h"
#include "tests/doubles/ScriptedClockHistory.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>

// The kind of clock reading is a column in changesOfTheClocks_data, and Qt Test keeps column
// values as QVariant, so the enum has to be declared to the meta-type system here, at global scope
// and before its first use as a column.
Q_DECLARE_METATYPE(LocalClock::Kind)

namespace {
// Takes the length from the view, so the text needs no terminating zero. Decoding as UTF-8 matters
// for the longitudes in the messages, which contain a degree sign and a prime.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Seconds are not given here and keep the type's initial value; a test that needs them sets Second
// afterwards, as calendarArithmetic does.
LocalDateTime at(int year, int month, int day, int hour, int minute) {
    return {year, month, day, hour, minute};
}

// Copies the wall-clock fields as they stand, without converting between zones, and drops the
// seconds.
LocalDateTime fromQt(const QDateTime& local) {
    return at(local.date().year(), local.date().month(), local.date().day(), local.time().hour(),
              local.time().minute());
}

// The one message about a birthplace's clock, as the birth-data window says it.
QString windowMessage(std::string_view place, std::string_view zone, double longitude, const LocalDateTime& local,
                      const ClockHistory& history = BuiltInClockHistory()) {
    // The longitude goes in beside the zone because before standard time a birthplace kept its own
    // mean time, which the zone alone cannot give.
    const std::optional<BirthplaceClock> clock = birthplaceClock(history, zone, longitude, local);
    // An unknown zone gets a text of its own, so it cannot be mistaken for the empty message that
    // stands for a clock with nothing to explain.
    if (!clock)
        return "(no clock)";
    return utf8(placeClockMessage({place, zone, longitude}, local, *clock, ClockAdvice::Window));
}

// The universal time of a birth at `local` read with the zone a reading takes from `setting`.
QString universalTime(const LocalDateTime& local, const ZoneSetting& setting) {
    // The tick and the zone both come from this one result and go into the reading together;
    // taking either from elsewhere could apply the summer hour twice or not at all.
    const ReadingZone zone = readingZone(setting);
    BirthData birth;
    // The birth carries whole minutes and no seconds, so seconds in the result come from the
    // offset: 12:00 read at +0:19:32 gives 11:40:28.
    birth.Year = std::int16_t(local.Year);
    birth.Month = std::int16_t(local.Month);
    birth.Day = std::int16_t(local.Day);
    birth.Hour = std::int16_t(local.Hour);
    birth.Minute = std::int16_t(local.Minute);
    birth.IsDST = zone.IsDST;
    const AstrologyReading r = assembleReading(birth, zone.Zone);
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d", r.UtYear, r.UtMonth, r.UtDay, r.UtHour, r.UtMinute);
    // Seconds are written only when there are some, so the expected texts for whole-minute offsets
    // stay in the short form, 11:00 rather than 11:00:00.
    if (r.UtSecond != 0)
        text += QString::asprintf(":%02d", r.UtSecond);
    return text;
}

// A zone whose clocks go from +1 to +2 at 1985-03-31 01:00 UT (02:00 local becomes 03:00) and back at
// 1985-09-29 01:00 UT (03:00 local becomes 02:00).
ScriptedClockHistory centralEuropeIn1985() {
    // The fields passed here are universal time, not local time: 01:00 UT is the instant at which
    // a clock at +1 would reach 02:00.
    const std::int64_t spring = SecondsSince1970(at(1985, 3, 31, 1, 0));
    const std::int64_t autumn = SecondsSince1970(at(1985, 9, 29, 1, 0));
    ScriptedClockHistory history;
    // Each entry gives the instant it starts, the full offset, the standard part of that offset,
    // whether it is summer time, and the abbreviation. In summer 7200 against 3600 leaves one hour
    // of summer time. The first entry starts at 0, well before the 1985 times asked about.
    history.addZone(
        "Test/Central",
        {{0, 3600, 3600, false, "CET"}, {spring, 7200, 3600, true, "CEST"}, {autumn, 3600, 3600, false, "CET"}});
    return history;
}
}  // namespace

// Qt Test finds the private slots through the meta-object. A slot whose name ends in _data fills a
// table, and the slot of the same name without the ending then runs once per row, fetching its
// values by column name. The type given to QFETCH has to match the one given to addColumn.
// Expected values are written out in the tables rather than computed with the functions under
// test.
class TestPlaceZone : public QObject {
    Q_OBJECT

private slots:
    // The history is the program's own: with the machine's zone files out of reach, every reading below is
    // still the one the IANA database gives.
    void initTestCase() {
        // If the directory could not be made, its path would not hide the zone files. A failure in
        // initTestCase stops Qt Test from running the other slots, so they cannot pass on the
        // machine's own data.
        QVERIFY(m_noZoneFiles.isValid());
        qputenv("TZDIR", m_noZoneFiles.path().toLocal8Bit());
        // The tables build QDateTime values in the machine's local time. With UTC as that zone
        // there is no skipped hour, so 02:30 on 31 March 1985 keeps its fields; on a machine set
        // to Madrid time Qt itself could move it.
        qputenv("TZ", "UTC");
    }

    // The columns are tied together. The universal time is the local time less offsetSeconds, and
    // exact says whether the row, plus one hour if ticked, gives that same offset. New York in
    // 1943 is exact, since -5 hours and the tick make -14400 seconds; a row that is not exact is
    // just the nearest one to show.
    void historicalBirths_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QString>("universal");
        const auto local = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
        // British Standard Time: +1 all year, written as standard time, and the list has a row for it.
        QTest::newRow("London 1970, +1 in winter")
            << "Europe/London" << local(1970, 1, 15, 12, 0) << "British Summer Time,BST,+1.0" << false << true << 3600
            << "1970-01-15 11:00";
        // The Greenwich row with the tick gives 3600 seconds, one hour short of the true 7200, so
        // this is not exact. The reading still has to take off two hours and reach 10:00.
        QTest::newRow("London 1944, double summer time")
            << "Europe/London" << local(1944, 6, 6, 12, 0) << "Greenwich Mean Time,GMT,0.0" << true << false << 7200
            << "1944-06-06 10:00";
        QTest::newRow("New York 1943, war time")
            << "America/New_York" << local(1943, 6, 1, 12, 0) << "Eastern Standard Time,EST,-5.0" << true << true
            << -14400 << "1943-06-01 16:00";
        QTest::newRow("Kathmandu +5:45") << "Asia/Kathmandu" << local(1990, 1, 1, 12, 0) << "Indian Time, IST, +5.3"
                                         << false << false << 20700 << "1990-01-01 06:15";
        // Exact at 19800 seconds, so the row written +5.3 gives five and a half hours. The 1990
        // birth above is at 20700 seconds, 900 more, which is why it gets the same row without
        // being exact.
        QTest::newRow("Kathmandu 1980, +5:30 still")
            << "Asia/Kathmandu" << local(1980, 1, 1, 12, 0) << "Indian Time, IST, +5.3" << false << true << 19800
            << "1980-01-01 06:30";
        QTest::newRow("Amsterdam 1935 standard, +0:19:32")
            << "Europe/Amsterdam" << local(1935, 1, 15, 12, 0) << "Greenwich Mean Time,GMT,0.0" << false << false
            << 1172 << "1935-01-15 11:40:28";
        // 4772 seconds are the 1172 of Amsterdam's standard time plus one hour of summer time. The
        // tick records that hour, while the odd 19 minutes 32 seconds have no row.
        QTest::newRow("Amsterdam 1935 summer, +1:19:32")
            << "Europe/Amsterdam" << local(1935, 6, 1, 12, 0) << "Greenwich Mean Time,GMT,0.0" << true << false << 4772
            << "1935-06-01 10:40:28";
        // A clock behind Greenwich has a negative offset, so universal time is later than the
        // local one: 12:00 plus 25 minutes 21 seconds.
        QTest::newRow("Dublin Mean Time 1910")
            << "Europe/Dublin" << local(1910, 1, 1, 12, 0) << "Greenwich Mean Time,GMT,0.0" << false << false << -1521
            << "1910-01-01 12:25:21";
        // The database can describe Irish winter as a standard time of +1 with an hour taken off.
        // What counts here is the outcome: the Greenwich row, no tick and no offset.
        QTest::newRow("Dublin winter, Greenwich time")
            << "Europe/Dublin" << local(1990, 1, 1, 12, 0) << "Greenwich Mean Time,GMT,0.0" << false << true << 0
            << "1990-01-01 12:00";
        QTest::newRow("Berlin 1947, two hours of summer time")
            << "Europe/Berlin" << local(1947, 6, 1, 12, 0) << "Central European Time,CET,+1.0" << true << false << 10800
            << "1947-06-01 09:00";
        // The +3 row with a tick would give the same 14400 seconds, but this clock was standard
        // time all year, so the row must be +4 and the tick off.
        QTest::newRow("Moscow 2012, permanent +4")
            << "Europe/Moscow" << local(2012, 1, 1, 12, 0) << "USSR Zone 3,USZ3,+4.0" << false << true << 14400
            << "2012-01-01 08:00";
        QTest::newRow("Madrid 1985 summer")
            << "Europe/Madrid" << local(1985, 7, 20, 14, 0) << "Central European Time,CET,+1.0" << true << true << 7200
            << "1985-07-20 12:00";
        // 02:30 was not shown on this day. It is read with the clock before the change, +1, which
        // gives 01:30 universal time and leaves the tick off.
        QTest::newRow("Madrid 1985, skipped hour: standard time")
            << "Europe/Madrid" << local(1985, 3, 31, 2, 30) << "Central European Time,CET,+1.0" << false << true << 3600
            << "1985-03-31 01:30";
        // 02:30 was shown twice. The first showing belongs to summer time, +2, so the result is
        // 00:30 universal time; the second would have been an hour later.
        QTest::newRow("Madrid 1985, repeated hour: summer time")
            << "Europe/Madrid" << local(1985, 9, 29, 2, 30) << "Central European Time,CET,+1.0" << true << true << 7200
            << "1985-09-29 00:30";
        QTest::newRow("Honolulu 1940, -10:30")
            << "Pacific/Honolulu" << local(1940, 1, 1, 12, 0) << "Hawaiian Standard Time,HST,-10.5" << false << true
            << -37800 << "1940-01-01 22:30";
        // Summer time here adds half an hour to 10:30, making 39600 seconds, while the tick adds a
        // whole hour and would give 11:30. The row and the tick describe the clock, but the offset
        // has to come from the history.
        QTest::newRow("Lord Howe, half an hour of summer time")
            << "Australia/Lord_Howe" << local(2000, 1, 1, 12, 0) << "Australian Central Daylight Time,ACDT,+10.5"
            << true << false << 39600 << "2000-01-01 01:00";
        // The +13 row with a tick would reach +14, as it does for Samoa below, but this clock was
        // not on summer time. The tick follows the kind of clock and is not used to make up a
        // missing hour, so the setting is not exact. Taking 14 hours from noon also moves the date
        // back, here into May.
        QTest::newRow("Kiritimati +14, beyond the list")
            << "Pacific/Kiritimati" << local(2000, 6, 1, 12, 0) << "New Zealand Std Summer Time,NZST,+13.0" << false
            << false << 50400 << "2000-05-31 22:00";
        // Zones that agree since 1970 and that some builds of the database merge: each keeps its own past.
        QTest::newRow("Oslo 1959, summer time")
            << "Europe/Oslo" << local(1959, 7, 1, 12, 0) << "Central European Time,CET,+1.0" << true << true << 7200
            << "1959-07-01 10:00";
        QTest::newRow("Paris Mean Time 1900, +0:09:21")
            << "Europe/Paris" << local(1900, 6, 1, 12, 0) << "Greenwich Mean Time,GMT,0.0" << false << false << 561
            << "1900-06-01 11:50:39";
        // At 2670 seconds behind Greenwich the -1 row is 15 minutes 30 seconds away and the
        // Greenwich row 44 minutes 30 seconds, so the nearest one lies further west.
        QTest::newRow("Monrovia 1960, -0:44:30")
            << "Africa/Monrovia" << local(1960, 3, 1, 12, 0) << "West Africa Time,WAT,-1.0" << false << false << -2670
            << "1960-03-01 12:44:30";
        QTest::newRow("Samoa 2012, summer time east of the date line")
            << "Pacific/Apia" << local(2012, 1, 15, 12, 0) << "New Zealand Std Summer Time,NZST,+13.0" << true << true
            << 50400 << "2012-01-14 22:00";
    }

    void historicalBirths() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, local);
        QFETCH(QString, row);
        QFETCH(bool, tick);
        QFETCH(bool, exact);
        QFETCH(int, offsetSeconds);
        QFETCH(QString, universal);
        const LocalDateTime when = fromQt(local);
        const std::optional<LocalClock> clock = BuiltInClockHistory().clockAt(zone.toStdString(), when);
        // An unknown zone gives an empty optional, and QVERIFY leaves the slot at that point, so
        // the clock is not read through an empty value below.
        QVERIFY(clock);
        // clockUsed settles which clock applies when the time was skipped or repeated; zoneSetting
        // then turns that one clock into a row, a tick and an offset.
        const ZoneSetting setting = zoneSetting(clockUsed(*clock));
        // Compares the row's text rather than its number, so the table of expected values reads on
        // its own and does not depend on the order of the list.
        QCOMPARE(utf8(TimeZoneTable[std::size_t(setting.Row)].ListText), row);
        QCOMPARE(setting.IsDST, tick);
        QCOMPARE(setting.IsExact, exact);
        QCOMPARE(setting.UtcOffsetSeconds, offsetSeconds);
        // Runs the setting through a whole reading, which shows whether the true offset survives
        // the choice of row. Kathmandu in 1990 must give 06:15; computing from the row shown would
        // give 06:30.
        QCOMPARE(universalTime(when, setting), universal);
    }

    // A name that is not in the history has to come back as no clock at all, rather than as a
    // default zone. The rows cover an empty name, a plausible one, one shaped like a file path and
    // one of 100000 characters.
    void unknownZonesHaveNoClock_data() {
        QTest::addColumn<QString>("zone");
        QTest::newRow("empty") << "";
        QTest::newRow("made up") << "Europe/Atlantis";
        QTest::newRow("path outside the database") << "../../etc/passwd";
        QTest::newRow("very long") << QString(100000, 'x');
    }
    void unknownZonesHaveNoClock() {
        QFETCH(QString, zone);
        QVERIFY(!BuiltInClockHistory().clockAt(zone.toStdString(), at(1985, 7, 20, 14, 0)));
    }

    // The edges of a change, over a written-out history: the first and last minutes skipped or repeated, and
    // the minutes just outside.
    void changesOfTheClocks_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<LocalClock::Kind>("kind");
        // Both kinds of doubtful time follow one rule, the clock before the change. In spring that
        // is standard time, 3600, and in autumn it is summer time, 7200.
        QTest::addColumn<int>("usedOffset");
        QTest::newRow("last minute before the spring change") << 3 << 31 << 1 << 59 << LocalClock::Kind::Single << 3600;
        // The gap includes its start and excludes its end: 02:00 and 02:59 are skipped, while
        // 03:00 is already an ordinary time. The repeated hour in autumn has the same limits.
        QTest::newRow("first skipped minute") << 3 << 31 << 2 << 0 << LocalClock::Kind::Skipped << 3600;
        QTest::newRow("last skipped minute") << 3 << 31 << 2 << 59 << LocalClock::Kind::Skipped << 3600;
        QTest::newRow("first minute of summer time") << 3 << 31 << 3 << 0 << LocalClock::Kind::Single << 7200;
        QTest::newRow("last minute shown once in summer") << 9 << 29 << 1 << 59 << LocalClock::Kind::Single << 7200;
        QTest::newRow("first repeated minute") << 9 << 29 << 2 << 0 << LocalClock::Kind::Repeated << 7200;
        QTest::newRow("last repeated minute") << 9 << 29 << 2 << 59 << LocalClock::Kind::Repeated << 7200;
        QTest::newRow("back on standard time") << 9 << 29 << 3 << 0 << LocalClock::Kind::Single << 3600;
    }
    void changesOfTheClocks() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(LocalClock::Kind, kind);
        QFETCH(int, usedOffset);
        const ScriptedClockHistory history = centralEuropeIn1985();
        const std::optional<LocalClock> clock = history.clockAt("Test/Central", at(1985, month, day, hour, minute));
        QVERIFY(clock);
        QCOMPARE(clock->Shown, kind);
        QCOMPARE(clockUsed(*clock).UtcOffsetSeconds, usedOffset);
        // The other reading must be kept too, because the messages give both. It is the opposite
        // offset: 7200 when 3600 is used, and the reverse. A time shown once has no second reading
        // to check.
        if (kind != LocalClock::Kind::Single)
            QCOMPARE(clock->After.UtcOffsetSeconds, usedOffset == 3600 ? 7200 : 3600);
    }

    // Repeats edges of the written-out history against the real entry for Madrid, so that the
    // rules tested there are known to hold for actual data as well.
    void theDatabaseAgreesOnTheSameEdges() {
        const BuiltInClockHistory history;
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 1, 59))->Shown, LocalClock::Kind::Single);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 2, 0))->Shown, LocalClock::Kind::Skipped);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 3, 0))->Shown, LocalClock::Kind::Single);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 9, 29, 2, 59))->Shown, LocalClock::Kind::Repeated);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 9, 29, 3, 0))->Shown, LocalClock::Kind::Single);
        // Zones that never changed their clocks.
        const std::optional<LocalClock> steady = history.clockAt("Etc/GMT-3", at(1900, 1, 1, 0, 0));
        QVERIFY(steady);
        // Names of this family carry the sign the other way round: Etc/GMT-3 is three hours ahead
        // of Greenwich, so the offset is positive.
        QCOMPARE(steady->Before.UtcOffsetSeconds, 3 * 3600);
        const std::optional<LocalClock> utc = history.clockAt("UTC", at(2050, 12, 31, 23, 59));
        QVERIFY(utc);
        QCOMPARE(utc->Before.UtcOffsetSeconds, 0);
        // The last years of the list, past the changes the database writes out one by one (up to 2037): the
        // rules carry on.
        QCOMPARE(history.clockAt("Europe/Madrid", at(2050, 3, 27, 2, 30))->Shown, LocalClock::Kind::Skipped);
        // New York goes back from 02:00 to 01:00, so 01:30 is shown twice. 6 November is the first
        // Sunday of that month in 2050, which the rule has to work out.
        QCOMPARE(history.clockAt("America/New_York", at(2050, 11, 6, 1, 30))->Shown, LocalClock::Kind::Repeated);
        // January is summer in Sydney, so the offset is the standard 10 hours plus one. This
        // covers a summer that runs across the turn of the year.
        QCOMPARE(history.clockAt("Australia/Sydney", at(2050, 1, 1, 12, 0))->Before.UtcOffsetSeconds, 11 * 3600);
        // A link name reads its zone.
        QCOMPARE(history.clockAt("US/Eastern", at(1943, 6, 1, 12, 0))->Before.Abbreviation, std::string("EWT"));
    }

    void messagesNameBothReadingsAndTheOneUsed() {
        const ScriptedClockHistory history = centralEuropeIn1985();
        // The clock before the change gives the later universal time: 02:30 less one hour is
        // 01:30, and less two hours 00:30. The advice is to tick, because the clock used is
        // standard time and the tick leads to the other reading.
        QCOMPARE(windowMessage("Madrid", "Test/Central", -3.7, at(1985, 3, 31, 2, 30), history),
                 "On 31 March 1985 the clocks of Madrid went forward one hour, from 02:00 to 03:00, so 02:30 was "
                 "never shown there. Read with the clock before the change, UTC+1:00, it is 01:30 universal time; "
                 "read with the clock after it, UTC+2:00 (summer time), 00:30 universal time. The reading uses the "
                 "clock before the change. Tick Daylight Saving Time to read it as summer time instead.");
        // In autumn the clock used is summer time, so the tick is already on and the advice is to
        // take it off.
        QCOMPARE(windowMessage("Madrid", "Test/Central", -3.7, at(1985, 9, 29, 2, 30), history),
                 "On 29 September 1985 the clocks of Madrid went back one hour, from 03:00 to 02:00, so 02:30 was "
                 "shown twice there: first with UTC+2:00 (summer time), at 00:30 universal time, then with UTC+1:00, "
                 "at 01:30 universal time. The reading uses the first. Untick Daylight Saving Time to read it as "
                 "standard time instead.");
        // A time shown once, whose offset the row and the tick give exactly, needs no explanation,
        // so the message is empty.
        QCOMPARE(windowMessage("Madrid", "Test/Central", -3.7, at(1985, 7, 20, 14, 0), history), QString());
    }

    void universalTimeInAMessageCarriesItsOwnDate() {
        // Skipped just after midnight far east of Greenwich: one reading falls on the day before.
        ScriptedClockHistory history;
        const std::int64_t change = SecondsSince1970(at(2000, 3, 31, 14, 0));  // 00:00 local at +10
        history.addZone("Test/East", {{0, 36000, 36000, false, "EST"}, {change, 39600, 36000, true, "EDT"}});
        const QString text = windowMessage("Sydney", "Test/East", 151.2, at(2000, 4, 1, 0, 30), history);
        // At +10, 00:30 on 1 April is 14:30 on 31 March; at +11 it is 13:30, also on 31 March. The
        // date is added because it differs from the local one; the messages about Madrid, where
        // both fall on the same day, leave it out.
        QVERIFY2(text.contains("14:30 universal time on 31 March 2000"), qPrintable(text));
        QVERIFY2(text.contains("13:30 universal time on 31 March 2000"), qPrintable(text));
    }

    // Changes that are not an hour: a jump of seconds from one odd offset to a whole one, a skipped day, and
    // an odd offset that is both skipped and beyond the zone list. Each offset is said once, to the second,
    // and the reading uses the one said.
    void unusualChanges_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("universal");
        QTest::newRow("Monrovia 1972, -0:44:30 to Greenwich")
            << "Monrovia"
            << "Africa/Monrovia" << -10.7969 << QDateTime(QDate(1972, 1, 7), QTime(0, 30))
            << "On 7 January 1972 the clocks of Monrovia went forward 44 minutes 30 seconds, from 00:00 to 00:44:30, "
               "so 00:30 was never shown there. Read with the clock before the change, UTC-0:44:30, it is 01:14:30 "
               "universal time; read with the clock after it, UTC+0:00, 00:30 universal time. The reading uses the "
               "clock before the change. That clock was a standard time that is not a whole or half hour from "
               "Greenwich: no row of the zone list gives it, with or without the Daylight Saving Time tick, so the "
               "list shows the nearest row. Choose the zone yourself to override."
            << "1972-01-07 01:14:30";
        // Going from -10 to +14 skips 24 hours. Noon is 22:00 UT on 30 December by the old clock
        // and 22:00 on 29 December by the new one. The two readings are a day apart, which a
        // one-hour tick cannot bridge, so the advice is to choose the zone.
        QTest::newRow("Apia 2011, a skipped day")
            << "Apia"
            << "Pacific/Apia" << -171.7667 << QDateTime(QDate(2011, 12, 30), QTime(12, 0))
            << "The clocks of Apia skipped 30 December 2011: they went forward a whole day, from the start of 30 "
               "December 2011 to the start of 31 December 2011, so 30 December 2011 at 12:00 was never shown there. "
               "Read with the clock before the change, UTC-10:00 (summer time), it is 22:00 universal time; read "
               "with the clock after it, UTC+14:00 (summer time), 22:00 universal time on 29 December 2011. The "
               "reading uses the clock before the change. Choose the zone yourself to override."
            << "2011-12-30 22:00";
        // The gap is shorter than the minute in which births are given. 00:00 counts as skipped
        // because its first 28 seconds are missing, and the message must not claim that the whole
        // minute was.
        QTest::newRow("Amsterdam 1937, 28 seconds")
            << "Amsterdam"
            << "Europe/Amsterdam" << 4.8897 << QDateTime(QDate(1937, 7, 1), QTime(0, 0))
            << "On 1 July 1937 the clocks of Amsterdam went forward 28 seconds, from 00:00 to 00:00:28, so the first "
               "28 seconds of 00:00 were never shown there. Read with the clock before the change, UTC+1:19:32 "
               "(summer time), it is 22:40:28 universal time on 30 June 1937; read with the clock after it, UTC+1:20 "
               "(summer time), 22:40 universal time on 30 June 1937. The reading uses the clock before the change. "
               "That clock was summer time one hour ahead of a standard time of UTC+0:19:32, which is not a whole or "
               "half hour from Greenwich: no row of the zone list gives it, with or without the Daylight Saving Time "
               "tick, so the list shows the nearest row. Choose the zone yourself to override."
            << "1937-06-30 22:40:28";
    }
    void unusualChanges() {
        QFETCH(QString, place);
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QDateTime, local);
        QFETCH(QString, expected);
        QFETCH(QString, universal);
        const LocalDateTime when = fromQt(local);
        QCOMPARE(windowMessage(place.toStdString(), zone.toStdString(), longitude, when), expected);
        const std::optional<BirthplaceClock> clock = birthplaceClock(BuiltInClockHistory(), zone.toStdString(),
                                                                     longitude, when);
        // Takes the same birthplace clock through to a reading, so the universal time the message
        // announces and the one the reading computes cannot drift apart unnoticed.
        QCOMPARE(universalTime(when, zoneSetting(clockUsed(clock->Clock))), universal);
    }

    void trueOffsetMessages_data() {
        QTest::addColumn<QString>("zone");
        // The longitude matters for the local mean time rows, at 240 seconds a degree. Detroit's
        // 83.0458 degrees west make 19930.99 seconds, rounded to 5:32:11; cutting off the fraction
        // would give 5:32:10.
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Amsterdam summer") << "Europe/Amsterdam" << 4.8897 << QDateTime(QDate(1935, 6, 1), QTime(12, 0))
                                          << "On 1 June 1935 at 12:00 the clocks of Here showed UTC+1:19:32: summer "
                                             "time one hour ahead of a standard time of UTC+0:19:32, which is not a "
                                             "whole or half hour from Greenwich. No row of the zone list gives that "
                                             "offset, with or without the Daylight Saving Time tick, so the reading "
                                             "uses it to the second and the list shows the nearest row. Choose the "
                                             "zone yourself to override.";
        QTest::newRow("London double summer time")
            << "Europe/London" << -0.1257 << QDateTime(QDate(1944, 6, 6), QTime(12, 0))
            << "On 6 June 1944 at 12:00 the clocks of Here showed UTC+2:00: "
               "double summer time, two hours ahead of standard time "
               "(UTC+0:00). No row of the zone list gives that offset, with or "
               "without the Daylight Saving Time tick, so the reading uses it "
               "to the second and the list shows the nearest row. Choose the "
               "zone yourself to override.";
        QTest::newRow("Dublin Mean Time") << "Europe/Dublin" << -6.2489 << QDateTime(QDate(1910, 1, 1), QTime(9, 5))
                                          << "On 1 January 1910 at 09:05 the clocks of Here showed UTC-0:25:21: a "
                                             "standard time that is not a whole or half hour from Greenwich. No row "
                                             "of the zone list gives that offset, with or without the Daylight Saving "
                                             "Time tick, so the reading uses it to the second and the list shows the "
                                             "nearest row. Choose the zone yourself to override.";
        // Local mean time is the birthplace's own: Pokhara lies 1 degree 21 minutes west of Kathmandu.
        QTest::newRow("Pokhara's own local mean time")
            << "Asia/Kathmandu" << 83.9685 << QDateTime(QDate(1910, 1, 1), QTime(12, 0))
            << "On 1 January 1910 at 12:00 the clocks of Here showed UTC+5:35:52: the local mean time of Here at its "
               "own longitude, 83\u00b058\u2032 E (4 minutes of time a degree), kept before a standard time was "
               "adopted, rather than that of Kathmandu, the main city of its zone (UTC+5:41:16). No row of the zone "
               "list gives that offset, with or without the Daylight Saving Time tick, so the reading uses it to the "
               "second and the list shows the nearest row. Choose the zone yourself to override.";
        // At the main city itself the message has no other city's time to compare.
        QTest::newRow("Detroit's local mean time")
            << "America/Detroit" << -83.0458 << QDateTime(QDate(1901, 1, 1), QTime(12, 0))
            << "On 1 January 1901 at 12:00 the clocks of Here showed UTC-5:32:11: the "
               "local mean time of Here at its own longitude, 83\u00b003\u2032 W (4 "
               "minutes of time a degree), kept before a standard time was adopted. "
               "No row of the zone list gives that offset, with or without the Daylight "
               "Saving Time tick, so the reading uses it to the second and the list "
               "shows the nearest row. Choose the zone yourself to override.";
    }
    void trueOffsetMessages() {
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QDateTime, local);
        QFETCH(QString, expected);
        const LocalDateTime when = fromQt(local);
        const std::optional<BirthplaceClock> clock = birthplaceClock(BuiltInClockHistory(), zone.toStdString(),
                                                                     longitude, when);
        QVERIFY(clock);
        // Confirms that the case is one where the row and the tick fall short of the true offset,
        // which is what the expected message has to explain.
        QVERIFY(!zoneSetting(clockUsed(clock->Clock)).IsExact);
        QCOMPARE(windowMessage("Here", zone.toStdString(), longitude, when), expected);
    }

    // The reading at Pokhara in 1910 uses Pokhara's own mean time, to the second.
    void birthplaceMeanTime() {
        const LocalDateTime local = at(1910, 1, 1, 12, 0);
        const std::optional<BirthplaceClock> clock = birthplaceClock(BuiltInClockHistory(), "Asia/Kathmandu", 83.9685,
                                                                     local);
        QVERIFY(clock);
        // 83.9685 degrees at 240 seconds each are 20152 whole seconds, or 5:35:52. Taken from
        // noon, that leaves 06:24:08 universal time.
        QCOMPARE(clockUsed(clock->Clock).UtcOffsetSeconds, 5 * 3600 + 35 * 60 + 52);
        // The mean time of the zone's main city is kept beside the one used, so that the message
        // can set the two against each other.
        QCOMPARE(clock->ZoneMeanTimeSeconds, 5 * 3600 + 41 * 60 + 16);
        QCOMPARE(universalTime(local, zoneSetting(clockUsed(clock->Clock))), QString("1910-01-01 06:24:08"));
        // Once the zone keeps a standard time, the longitude no longer enters.
        const std::optional<BirthplaceClock> later = birthplaceClock(BuiltInClockHistory(), "Asia/Kathmandu", 83.9685,
                                                                     at(1930, 1, 1, 12, 0));
        QCOMPARE(clockUsed(later->Clock).UtcOffsetSeconds, 5 * 3600 + 30 * 60);
    }

    void clockKinds_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("kind");
        // War time and peace time had the same offset in New York, four hours behind Greenwich,
        // and differ in the database by abbreviation, EWT and EPT. The offset alone could not tell
        // these two rows apart.
        QTest::newRow("New York 1943") << "America/New_York" << QDateTime(QDate(1943, 6, 1), QTime(12, 0))
                                       << "war time";
        QTest::newRow("New York 1945 after the war")
            << "America/New_York" << QDateTime(QDate(1945, 9, 1), QTime(12, 0)) << "peace time";
        QTest::newRow("London 1944") << "Europe/London" << QDateTime(QDate(1944, 6, 6), QTime(12, 0))
                                     << "double summer time";
        QTest::newRow("Madrid 1985 summer")
            << "Europe/Madrid" << QDateTime(QDate(1985, 7, 20), QTime(12, 0)) << "summer time";
        // Plain standard time has no special name, so the text is empty.
        QTest::newRow("Madrid 1985 winter") << "Europe/Madrid" << QDateTime(QDate(1985, 1, 20), QTime(12, 0)) << "";
        QTest::newRow("Kathmandu 1910") << "Asia/Kathmandu" << QDateTime(QDate(1910, 1, 1), QTime(12, 0))
                                        << "local mean time";
    }
    void clockKinds() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, local);
        QFETCH(QString, kind);
        const std::optional<LocalClock> clock = BuiltInClockHistory().clockAt(zone.toStdString(), fromQt(local));
        QCOMPARE(utf8(clockKind(clockUsed(*clock))), kind);
    }

    // A correction is what must be added to local time to reach universal time, so its sign is
    // opposite to the offset's. The sign goes on each part: 4772 seconds become -1, -19 and -32.
    // With the hours at 0, as for Dublin and Paris, the minutes and seconds still say which way to
    // go.
    void corrections_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("Kathmandu") << 20700 << -5 << -45 << 0;
        QTest::newRow("Amsterdam summer 1935") << 4772 << -1 << -19 << -32;
        QTest::newRow("Dublin Mean Time") << -1521 << 0 << 25 << 21;
        QTest::newRow("Paris Mean Time") << 561 << 0 << -9 << -21;
        QTest::newRow("Newfoundland") << -12600 << 3 << 30 << 0;
        QTest::newRow("Greenwich") << 0 << 0 << 0 << 0;
        QTest::newRow("Kiritimati") << 50400 << -14 << 0 << 0;
    }
    void corrections() {
        QFETCH(int, offset);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        const ZoneOffset zone = zoneCorrection(offset);
        // QCOMPARE wants the same type on both sides, so the parts are widened to int before they
        // are compared.
        QCOMPARE(int(zone.Hours), hours);
        QCOMPARE(int(zone.Minutes), minutes);
        QCOMPARE(int(zone.Seconds), seconds);
    }

    // Values are rounded to the nearest minute and then kept within maxDegrees and 59 minutes.
    // 40.4165 gives 24.99 minutes, hence 25, and 12.99999 rounds to 60 minutes, which must become
    // 13 degrees 0. A pole or the date line is held at 89 or 179 degrees 59 minutes.
    void coordinates_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("maxDegrees");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("negative");
        QTest::newRow("Madrid latitude") << 40.4165 << 89 << 40 << 25 << false;
        QTest::newRow("Madrid longitude, west") << -3.70256 << 179 << 3 << 42 << true;
        QTest::newRow("rounding carries into the degree") << 12.99999 << 179 << 13 << 0 << false;
        QTest::newRow("on the date line") << -180.0 << 179 << 179 << 59 << true;
        QTest::newRow("at the pole") << 90.0 << 89 << 89 << 59 << false;
        // Once rounded to 0 degrees 0 minutes, a value has no side left, so the negative mark is
        // dropped although the input was below zero.
        QTest::newRow("a hair west of Greenwich") << -0.0001 << 179 << 0 << 0 << false;
        QTest::newRow("not a number") << std::nan("") << 89 << 0 << 0 << false;
    }
    void coordinates() {
        QFETCH(double, value);
        QFETCH(int, maxDegrees);
        QFETCH(int, degrees);
        QFETCH(int, minutes);
        QFETCH(bool, negative);
        const DegreesMinutes dm = toDegreesMinutes(value, maxDegrees);
        QCOMPARE(dm.Degrees, degrees);
        QCOMPARE(dm.Minutes, minutes);
        QCOMPARE(dm.Negative, negative);
    }

    void calendarArithmetic_data() {
        QTest::addColumn<QDateTime>("time");
        // These times are explicitly in UTC, so Qt's seconds since 1970 are a direct reference for
        // the program's own arithmetic.
        const auto t = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
        };
        // Times before 1970 have negative counts, where a division that rounds towards zero would
        // land on the wrong day or time of day. The odd seconds make such a slip visible.
        QTest::newRow("seconds before 1970") << t(1900, 1, 1, 11, 50, 39);
        QTest::newRow("1970") << t(1970, 1, 1, 0, 0);
        QTest::newRow("first day of the list") << t(1900, 1, 1, 0, 0);
        QTest::newRow("1900, no leap day") << t(1900, 3, 1, 23, 59);
        // A birth on the first day of the list can fall here in universal time: 00:30 on 1 January
        // 1900 at +13 is 11:30 the day before.
        QTest::newRow("day before the list") << t(1899, 12, 31, 11, 30);
        QTest::newRow("leap day 2000") << t(2000, 2, 29, 12, 0);
        QTest::newRow("last day of the list") << t(2050, 12, 31, 23, 59);
        QTest::newRow("long ago") << t(1600, 2, 29, 6, 7);
    }
    void calendarArithmetic() {
        QFETCH(QDateTime, time);
        LocalDateTime local = fromQt(time);
        // fromQt leaves the seconds out, so they are put back here; without this the row with 39
        // seconds would not match Qt's count.
        local.Second = time.time().second();
        QCOMPARE(SecondsSince1970(local), time.toSecsSinceEpoch());
        // Goes back from Qt's count rather than from the result above, so each direction is
        // checked separately and two errors cannot cancel out.
        const LocalDateTime back = DateTimeAfter1970(time.toSecsSinceEpoch());
        QCOMPARE(QDateTime(QDate(back.Year, back.Month, back.Day), QTime(back.Hour, back.Minute, back.Second),
                           QTimeZone::utc()),
                 time);
    }

private:
    // TZDIR names this directory for the whole run. It is a member because QTemporaryDir deletes
    // the directory when destroyed; a local in initTestCase would be gone before the first test.
    // Nothing is put in it, so no zone file can be found there.
    QTemporaryDir m_noZoneFiles;
};

// Starts the tests with a core application and no graphical one, so they run without a display.
// The test class is defined in a .cpp file, so its generated meta-object code has to be included
// after it.
QTEST_GUILESS_MAIN(TestPlaceZone)
#include "test_place_zone.moc"
