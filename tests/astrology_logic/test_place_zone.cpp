// A place's clock history turned into the zone row, the summer-time tick and the offset a reading uses:
// historical births over the system's time-zone database, local times the clocks skipped or showed twice
// (over a written-out history, so the edges do not depend on the database), and the calendar arithmetic.
#include "astrology/logic/AstrologyReading.h"
#include "tests/doubles/ScriptedClockHistory.h"
#include "astrology/logic/PlaceCoordinates.h"
#include "astrology/logic/PlaceZone.h"
#include "platform/ZoneClockHistory.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>

Q_DECLARE_METATYPE(LocalClock::Kind)

namespace {
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

LocalDateTime at(int year, int month, int day, int hour, int minute) {
    return {year, month, day, hour, minute};
}

// The universal time of a birth at `local` read with the zone a reading takes from `setting`.
QString universalTime(const LocalDateTime& local, const ZoneSetting& setting) {
    const ReadingZone zone = Reading_Zone(setting);
    BirthData birth;
    birth.Year = std::int16_t(local.Year);
    birth.Month = std::int16_t(local.Month);
    birth.Day = std::int16_t(local.Day);
    birth.Hour = std::int16_t(local.Hour);
    birth.Minute = std::int16_t(local.Minute);
    birth.IsDST = zone.IsDST;
    const AstrologyReading r = Assemble_Reading(birth, zone.Zone);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", r.UtYear, r.UtMonth, r.UtDay, r.UtHour, r.UtMinute);
}

// A zone whose clocks go from +1 to +2 at 1985-03-31 01:00 UT (02:00 local becomes 03:00) and back at
// 1985-09-29 01:00 UT (03:00 local becomes 02:00).
ScriptedClockHistory centralEuropeIn1985() {
    const std::int64_t spring = SecondsSince1970(at(1985, 3, 31, 1, 0));
    const std::int64_t autumn = SecondsSince1970(at(1985, 9, 29, 1, 0));
    ScriptedClockHistory history;
    history.addZone("Test/Central", {{0, 3600, 3600, false, "CET"},
                                     {spring, 7200, 3600, true, "CEST"},
                                     {autumn, 3600, 3600, false, "CET"}});
    return history;
}
}  // namespace

class TestPlaceZone : public QObject {
    Q_OBJECT

private slots:
    void historicalBirths_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QString>("universal");
        const auto local = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
        // British Standard Time: +1 all year, written as standard time, and the list has a row for it.
        QTest::newRow("London 1970, +1 in winter") << "Europe/London" << local(1970, 1, 15, 12, 0)
                                                   << "British Summer Time,BST,+1.0" << false << true << 60
                                                   << "1970-01-15 11:00";
        QTest::newRow("London 1944, double summer time") << "Europe/London" << local(1944, 6, 6, 12, 0)
                                                         << "Greenwich Mean Time,GMT,0.0" << true << false << 120
                                                         << "1944-06-06 10:00";
        QTest::newRow("New York 1943, war time") << "America/New_York" << local(1943, 6, 1, 12, 0)
                                                 << "Eastern Standard Time,EST,-5.0" << true << true << -240
                                                 << "1943-06-01 16:00";
        QTest::newRow("Kathmandu +5:45") << "Asia/Kathmandu" << local(1990, 1, 1, 12, 0) << "Indian Time, IST, +5.3"
                                         << false << false << 345 << "1990-01-01 06:15";
        QTest::newRow("Kathmandu 1980, +5:30 still") << "Asia/Kathmandu" << local(1980, 1, 1, 12, 0)
                                                     << "Indian Time, IST, +5.3" << false << true << 330
                                                     << "1980-01-01 06:30";
        QTest::newRow("Amsterdam 1935 standard, +0:19:32") << "Europe/Amsterdam" << local(1935, 1, 15, 12, 0)
                                                           << "Greenwich Mean Time,GMT,0.0" << false << false << 20
                                                           << "1935-01-15 11:40";
        QTest::newRow("Amsterdam 1935 summer, +1:19:32") << "Europe/Amsterdam" << local(1935, 6, 1, 12, 0)
                                                         << "Greenwich Mean Time,GMT,0.0" << true << false << 80
                                                         << "1935-06-01 10:40";
        QTest::newRow("Dublin Mean Time 1910") << "Europe/Dublin" << local(1910, 1, 1, 12, 0)
                                               << "Greenwich Mean Time,GMT,0.0" << false << false << -25
                                               << "1910-01-01 12:25";
        QTest::newRow("Dublin winter, Greenwich time") << "Europe/Dublin" << local(1990, 1, 1, 12, 0)
                                                       << "Greenwich Mean Time,GMT,0.0" << false << true << 0
                                                       << "1990-01-01 12:00";
        QTest::newRow("Berlin 1947, two hours of summer time") << "Europe/Berlin" << local(1947, 6, 1, 12, 0)
                                                               << "Central European Time,CET,+1.0" << true << false
                                                               << 180 << "1947-06-01 09:00";
        QTest::newRow("Moscow 2012, permanent +4") << "Europe/Moscow" << local(2012, 1, 1, 12, 0)
                                                   << "USSR Zone 3,USZ3,+4.0" << false << true << 240
                                                   << "2012-01-01 08:00";
        QTest::newRow("Madrid 1985 summer") << "Europe/Madrid" << local(1985, 7, 20, 14, 0)
                                            << "Central European Time,CET,+1.0" << true << true << 120
                                            << "1985-07-20 12:00";
        QTest::newRow("Madrid 1985, skipped hour: standard time") << "Europe/Madrid" << local(1985, 3, 31, 2, 30)
                                                                  << "Central European Time,CET,+1.0" << false
                                                                  << true << 60 << "1985-03-31 01:30";
        QTest::newRow("Madrid 1985, repeated hour: summer time") << "Europe/Madrid" << local(1985, 9, 29, 2, 30)
                                                                 << "Central European Time,CET,+1.0" << true << true
                                                                 << 120 << "1985-09-29 00:30";
        QTest::newRow("Honolulu 1940, -10:30") << "Pacific/Honolulu" << local(1940, 1, 1, 12, 0)
                                               << "Hawaiian Standard Time,HST,-10.5" << false << true << -630
                                               << "1940-01-01 22:30";
        QTest::newRow("Lord Howe, half an hour of summer time") << "Australia/Lord_Howe" << local(2000, 1, 1, 12, 0)
                                                                << "Australian Central Daylight Time,ACDT,+10.5" << true
                                                                << false << 660 << "2000-01-01 01:00";
        QTest::newRow("Kiritimati +14, beyond the list") << "Pacific/Kiritimati" << local(2000, 6, 1, 12, 0)
                                                         << "New Zealand Std Summer Time,NZST,+13.0" << false << false
                                                         << 840 << "2000-05-31 22:00";
    }

    void historicalBirths() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, local);
        QFETCH(QString, row);
        QFETCH(bool, tick);
        QFETCH(bool, exact);
        QFETCH(int, offsetMinutes);
        QFETCH(QString, universal);
        const LocalDateTime when = at(local.date().year(), local.date().month(), local.date().day(),
                                      local.time().hour(), local.time().minute());
        const std::optional<LocalClock> clock = ZoneClockHistory().clockAt(zone.toStdString(), when);
        QVERIFY(clock);
        const ZoneSetting setting = Zone_Setting(Clock_Used(*clock));
        QCOMPARE(utf8(TimeZoneTable[std::size_t(setting.Row)].ListText), row);
        QCOMPARE(setting.IsDST, tick);
        QCOMPARE(setting.IsExact, exact);
        QCOMPARE(setting.UtcOffsetMinutes, offsetMinutes);
        QCOMPARE(universalTime(when, setting), universal);
    }

    void unknownZonesHaveNoClock_data() {
        QTest::addColumn<QString>("zone");
        QTest::newRow("empty") << "";
        QTest::newRow("made up") << "Europe/Atlantis";
        QTest::newRow("path outside the database") << "../../etc/passwd";
        QTest::newRow("very long") << QString(100000, 'x');
    }
    void unknownZonesHaveNoClock() {
        QFETCH(QString, zone);
        QVERIFY(!ZoneClockHistory().clockAt(zone.toStdString(), at(1985, 7, 20, 14, 0)));
    }

    // The edges of a change, over a written-out history: the first and last minutes skipped or repeated, and
    // the minutes just outside.
    void changesOfTheClocks_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<LocalClock::Kind>("kind");
        QTest::addColumn<int>("usedOffset");
        QTest::newRow("last minute before the spring change") << 3 << 31 << 1 << 59 << LocalClock::Kind::Single << 3600;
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
        QCOMPARE(Clock_Used(*clock).UtcOffsetSeconds, usedOffset);
        if (kind != LocalClock::Kind::Single)
            QCOMPARE(clock->After.UtcOffsetSeconds, usedOffset == 3600 ? 7200 : 3600);
    }

    void theDatabaseAgreesOnTheSameEdges() {
        const ZoneClockHistory history;
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 1, 59))->Shown, LocalClock::Kind::Single);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 2, 0))->Shown, LocalClock::Kind::Skipped);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 3, 31, 3, 0))->Shown, LocalClock::Kind::Single);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 9, 29, 2, 59))->Shown, LocalClock::Kind::Repeated);
        QCOMPARE(history.clockAt("Europe/Madrid", at(1985, 9, 29, 3, 0))->Shown, LocalClock::Kind::Single);
        // Zones that never changed their clocks.
        const std::optional<LocalClock> steady = history.clockAt("Etc/GMT-3", at(1900, 1, 1, 0, 0));
        QVERIFY(steady);
        QCOMPARE(steady->Before.UtcOffsetSeconds, 3 * 3600);
        const std::optional<LocalClock> utc = history.clockAt("UTC", at(2050, 12, 31, 23, 59));
        QVERIFY(utc);
        QCOMPARE(utc->Before.UtcOffsetSeconds, 0);
    }

    void messagesNameBothReadingsAndTheOneUsed() {
        const ScriptedClockHistory history = centralEuropeIn1985();
        const LocalDateTime skippedTime = at(1985, 3, 31, 2, 30);
        const QString skipped = utf8(Clock_Change_Message("Madrid", skippedTime, *history.clockAt("Test/Central", skippedTime)));
        QCOMPARE(skipped,
                 "On 31 March 1985 the clocks of Madrid went forward from 02:00 to 03:00, so 02:30 was never shown "
                 "there. Read as UTC+1:00, the time before the change, it is 01:30 universal time; read as UTC+2:00, "
                 "the time after it, 00:30 universal time. The reading uses UTC+1:00 (01:30 universal time).");
        const LocalDateTime repeatedTime = at(1985, 9, 29, 2, 30);
        const QString repeated =
            utf8(Clock_Change_Message("Madrid", repeatedTime, *history.clockAt("Test/Central", repeatedTime)));
        QCOMPARE(repeated,
                 "On 29 September 1985 the clocks of Madrid went back from 03:00 to 02:00, so 02:30 was shown twice "
                 "there: first at UTC+2:00 (00:30 universal time), then at UTC+1:00 (01:30 universal time). The "
                 "reading uses the first, UTC+2:00 (00:30 universal time).");
        const LocalDateTime ordinary = at(1985, 7, 20, 14, 0);
        QVERIFY(Clock_Change_Message("Madrid", ordinary, *history.clockAt("Test/Central", ordinary)).empty());
    }

    void universalTimeInAMessageCarriesItsOwnDate() {
        // Skipped just after midnight far east of Greenwich: one reading falls on the day before.
        ScriptedClockHistory history;
        const std::int64_t change = SecondsSince1970(at(2000, 3, 31, 14, 0));  // 00:00 local at +10
        history.addZone("Test/East", {{0, 36000, 36000, false, "EST"}, {change, 39600, 36000, true, "EDT"}});
        const LocalDateTime local = at(2000, 4, 1, 0, 30);
        const QString text = utf8(Clock_Change_Message("Sydney", local, *history.clockAt("Test/East", local)));
        QVERIFY2(text.contains("14:30 universal time on 31 March 2000"), qPrintable(text));
        QVERIFY2(text.contains("13:30 universal time on 31 March 2000"), qPrintable(text));
    }

    void trueOffsetMessages_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Amsterdam summer") << "Europe/Amsterdam" << QDateTime(QDate(1935, 6, 1), QTime(12, 0))
                                          << "On 1 June 1935 at 12:00 the clocks of Here showed UTC+1:19:32: summer "
                                             "time one hour ahead of a standard time of UTC+0:19:32, which is not a "
                                             "whole or half hour from Greenwich. No row of the zone list, with or "
                                             "without the Daylight Saving Time tick, gives that offset, so the reading "
                                             "uses UTC+1:20 and the list shows the nearest row.";
        QTest::newRow("London double summer time") << "Europe/London" << QDateTime(QDate(1944, 6, 6), QTime(12, 0))
                                                   << "On 6 June 1944 at 12:00 the clocks of Here showed UTC+2:00: "
                                                      "double summer time, two hours ahead of standard time "
                                                      "(UTC+0:00). No row of the zone list, with or without the "
                                                      "Daylight Saving Time tick, gives that offset, so the reading "
                                                      "uses UTC+2:00 and the list shows the nearest row.";
        QTest::newRow("Dublin Mean Time") << "Europe/Dublin" << QDateTime(QDate(1910, 1, 1), QTime(9, 5))
                                          << "On 1 January 1910 at 09:05 the clocks of Here showed UTC-0:25:21: a "
                                             "standard time that is not a whole or half hour from Greenwich. No row "
                                             "of the zone list, with or without the Daylight Saving Time tick, gives "
                                             "that offset, so the reading uses UTC-0:25 and the list shows the "
                                             "nearest row.";
        QTest::newRow("local mean time") << "America/New_York" << QDateTime(QDate(1880, 1, 1), QTime(12, 0))
                                         << "On 1 January 1880 at 12:00 the clocks of Here showed UTC-4:56:02: the "
                                            "local mean time of the place, kept before it took a standard time. No row "
                                            "of the zone list, with or without the Daylight Saving Time tick, gives "
                                            "that offset, so the reading uses UTC-4:56 and the list shows the nearest "
                                            "row.";
    }
    void trueOffsetMessages() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, local);
        QFETCH(QString, expected);
        const LocalDateTime when = at(local.date().year(), local.date().month(), local.date().day(),
                                      local.time().hour(), local.time().minute());
        const LocalClock clock = *ZoneClockHistory().clockAt(zone.toStdString(), when);
        QVERIFY(!Zone_Setting(Clock_Used(clock)).IsExact);
        QCOMPARE(utf8(True_Offset_Message("Here", when, Clock_Used(clock))), expected);
    }

    void corrections_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("Kathmandu") << 345 << -5 << -45;
        QTest::newRow("Amsterdam summer 1935") << 80 << -1 << -20;
        QTest::newRow("Dublin Mean Time") << -25 << 0 << 25;
        QTest::newRow("Newfoundland") << -210 << 3 << 30;
        QTest::newRow("Greenwich") << 0 << 0 << 0;
        QTest::newRow("Kiritimati") << 840 << -14 << 0;
    }
    void corrections() {
        QFETCH(int, offset);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        const ZoneOffset zone = Zone_Correction(offset);
        QCOMPARE(int(zone.Hours), hours);
        QCOMPARE(int(zone.Minutes), minutes);
    }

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
        QTest::newRow("a hair west of Greenwich") << -0.0001 << 179 << 0 << 0 << false;
        QTest::newRow("not a number") << std::nan("") << 89 << 0 << 0 << false;
    }
    void coordinates() {
        QFETCH(double, value);
        QFETCH(int, maxDegrees);
        QFETCH(int, degrees);
        QFETCH(int, minutes);
        QFETCH(bool, negative);
        const DegreesMinutes dm = To_Degrees_Minutes(value, maxDegrees);
        QCOMPARE(dm.Degrees, degrees);
        QCOMPARE(dm.Minutes, minutes);
        QCOMPARE(dm.Negative, negative);
    }

    void calendarArithmetic_data() {
        QTest::addColumn<QDateTime>("time");
        const auto t = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()); };
        QTest::newRow("1970") << t(1970, 1, 1, 0, 0);
        QTest::newRow("first day of the list") << t(1900, 1, 1, 0, 0);
        QTest::newRow("1900, no leap day") << t(1900, 3, 1, 23, 59);
        QTest::newRow("day before the list") << t(1899, 12, 31, 11, 30);
        QTest::newRow("leap day 2000") << t(2000, 2, 29, 12, 0);
        QTest::newRow("last day of the list") << t(2050, 12, 31, 23, 59);
        QTest::newRow("long ago") << t(1600, 2, 29, 6, 7);
    }
    void calendarArithmetic() {
        QFETCH(QDateTime, time);
        const LocalDateTime local = at(time.date().year(), time.date().month(), time.date().day(),
                                       time.time().hour(), time.time().minute());
        QCOMPARE(SecondsSince1970(local), time.toSecsSinceEpoch());
        const LocalDateTime back = DateTimeAfter1970(time.toSecsSinceEpoch());
        QCOMPARE(QDateTime(QDate(back.Year, back.Month, back.Day), QTime(back.Hour, back.Minute), QTimeZone::utc()), time);
    }
};

QTEST_GUILESS_MAIN(TestPlaceZone)
#include "test_place_zone.moc"
