// `sabian astrology --place`: births at places of the atlas read with the place's own clock history, the
// "place" object of the JSON, the text output, and the refusals and usage errors of the option.
#include "tests/cli/SabianRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// sabian with the machine's zone files out of reach (an empty TZDIR) and no zone of its own: readings must
// come out the same, from the history compiled in.
SabianRun withoutZoneFiles(const QStringList& arguments) {
    // Made on the first call and shared by the later ones. As a static it outlives every child
    // process and is deleted when the test program ends; a plain local would be destroyed on
    // return from each call.
    static QTemporaryDir empty;
    return runSabian(arguments, {}, [](QProcess& process) {
        // Starts from the test's own environment, because setProcessEnvironment replaces the
        // child's environment as a whole and the other variables would otherwise be lost.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TZDIR", empty.path());
        // A fixed TZ overrides whatever the test machine has set, so the rows do not depend on
        // where the test runs. A reading that took this zone instead of the place's would fail the
        // rows outside the Netherlands.
        environment.insert("TZ", "Europe/Amsterdam");
        // This takes effect only if done before the process starts, which is why it sits in the
        // `prepare` callback that runSabian calls ahead of start().
        process.setProcessEnvironment(environment);
    });
}

// Builds the arguments of one birth at a place. The place is a single argument, commas and spaces
// included. Further options can be appended with +, as the place index tests do. Pass json = false
// to get the text output.
QStringList atPlace(const QString& place, const QString& date, const QString& time, bool json = true) {
    QStringList a = {"astrology", "--name", "Test Person", "--date", date, "--time", time, "--place", place};
    if (json)
        a << "--json";
    return a;
}

}  // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, or once if there is
// none. Only historicalBirths goes through withoutZoneFiles; the other tests call runSabian
// directly and so run in the machine's own environment.
class TestAstrologyAtPlace : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a place and a wall clock, then the zone, offset, summer flag and kind of
    // local time expected in "place", and the universal time. The last is the clock minus the
    // offset, and shows seconds only when they are not zero.
    void historicalBirths_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("summer");
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("universal");
        // An hour ahead of Greenwich in January, yet not summer time: the flag must come from the
        // zone history and cannot be guessed from the offset. 12:00 - 3600 s = 11:00.
        QTest::newRow("London 1970, British Standard Time") << "London, United Kingdom"
                                                            << "1970-01-15"
                                                            << "12:00"
                                                            << "Europe/London" << 3600 << false << "normal"
                                                            << "1970-01-15T11:00";
        // West of Greenwich the offset is negative, so subtracting it moves the clock forward:
        // 12:00 + 14400 s = 16:00. War time counts as summer time in the flag.
        QTest::newRow("New York 1943, war time") << "New York, NY, USA"
                                                 << "1943-06-01"
                                                 << "12:00"
                                                 << "America/New_York" << -14400 << true << "normal"
                                                 << "1943-06-01T16:00";
        // An offset that is not a whole number of hours: 20700 s is 5:45, and 12:00 - 5:45 =
        // 06:15.
        QTest::newRow("Kathmandu +5:45") << "Kathmandu"
                                         << "1990-01-01"
                                         << "12:00"
                                         << "Asia/Kathmandu" << 20700 << false << "normal"
                                         << "1990-01-01T06:15";
        // An offset with odd seconds: 1172 s is 0:19:32, so 12:00 becomes 11:40:28. Rounding the
        // offset to 20 minutes would give 11:40 and fail the row.
        QTest::newRow("Amsterdam 1935 standard") << "Amsterdam, Netherlands"
                                                 << "1935-01-15"
                                                 << "12:00"
                                                 << "Europe/Amsterdam" << 1172 << false << "normal"
                                                 << "1935-01-15T11:40:28";
        // Summer time adds a full hour to the odd offset: 1172 + 3600 = 4772 s, or 1:19:32, and
        // 12:00 becomes 10:40:28.
        QTest::newRow("Amsterdam 1935 summer") << "Amsterdam, Netherlands"
                                               << "1935-06-01"
                                               << "12:00"
                                               << "Europe/Amsterdam" << 4772 << true << "normal"
                                               << "1935-06-01T10:40:28";
        // Two hours ahead at once, so the summer flag cannot be taken to mean one hour: 12:00 -
        // 7200 s = 10:00.
        QTest::newRow("London 1944, double summer time") << "London, UK"
                                                         << "1944-06-06"
                                                         << "12:00"
                                                         << "Europe/London" << 7200 << true << "normal"
                                                         << "1944-06-06T10:00";
        // The clocks went from 02:00 to 03:00 that night, so 02:30 did not exist. The offset in
        // force before the change is used: 02:30 - 1:00 = 01:30, with the summer flag still false.
        QTest::newRow("Madrid, skipped hour") << "Madrid, Spain"
                                              << "1985-03-31"
                                              << "02:30"
                                              << "Europe/Madrid" << 3600 << false << "skipped"
                                              << "1985-03-31T01:30";
        // The clocks went back from 03:00 to 02:00, so 02:30 came twice. The first passage, still
        // in summer time, is the one taken: 02:30 - 2:00 = 00:30. The second would give 01:30.
        QTest::newRow("Madrid, repeated hour") << "Madrid, Spain"
                                               << "1985-09-29"
                                               << "02:30"
                                               << "Europe/Madrid" << 7200 << true << "repeated"
                                               << "1985-09-29T00:30";
        // 561 s is 9 minutes 21 seconds, so 12:00 becomes 11:50:39.
        QTest::newRow("Paris Mean Time 1900") << "Paris, France"
                                              << "1900-06-01"
                                              << "12:00"
                                              << "Europe/Paris" << 561 << false << "normal"
                                              << "1900-06-01T11:50:39";
        QTest::newRow("Oslo 1959, summer time") << "Oslo, Norway"
                                                << "1959-07-01"
                                                << "12:00"
                                                << "Europe/Oslo" << 7200 << true << "normal"
                                                << "1959-07-01T10:00";
        // A gap that is not a whole hour, with a negative offset. The old offset of -2670 s is
        // -0:44:30, and the skipped 00:30 is read with it: 00:30 + 0:44:30 = 01:14:30.
        QTest::newRow("Monrovia 1972, skipped") << "Monrovia, Liberia"
                                                << "1972-01-07"
                                                << "00:30"
                                                << "Africa/Monrovia" << -2670 << false << "skipped"
                                                << "1972-01-07T01:14:30";
        // The offset comes from the town's own longitude, not from the zone's reference city. At
        // 240 s for each degree, 20152 s stands for about 83.97 degrees east. That is 5:35:52, so
        // 12:00 becomes 06:24:08. The zone name remains Asia/Kathmandu.
        QTest::newRow("Pokhara 1910, its own mean time") << "Pokhara, Nepal"
                                                         << "1910-01-01"
                                                         << "12:00"
                                                         << "Asia/Kathmandu" << 20152 << false << "normal"
                                                         << "1910-01-01T06:24:08";
    }
    void historicalBirths() {
        QFETCH(QString, place);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, zone);
        QFETCH(int, offset);
        QFETCH(bool, summer);
        QFETCH(QString, localTime);
        QFETCH(QString, universal);
        const SabianRun run = withoutZoneFiles(atPlace(place, date, time));
        // Standard error is the failure message, so a refused birth shows sabian's own reason in
        // the test log.
        QVERIFY2(run.status == 0, run.err.constData());
        const QJsonObject reading = QJsonDocument::fromJson(run.out).object();
        const QJsonObject where = reading["place"].toObject();
        QCOMPARE(where["zone"].toString(), zone);
        QCOMPARE(where["utc_offset_seconds"].toInt(), offset);
        // Read as a double because the minutes can have a fraction: 1172 s is 19.53 minutes.
        // toInt() returns 0 for a number that is not whole.
        QCOMPARE(where["utc_offset_minutes"].toDouble(), offset / 60.0);
        QCOMPARE(where["summer_time"].toBool(), summer);
        // toBool() gives false for a missing or mistyped value as well, so the comparison above
        // cannot tell these from a real false. This check can.
        QVERIFY(where["summer_time"].isBool());
        QCOMPARE(where["local_time"].toString(), localTime);
        QCOMPARE(reading["universal_time"].toString(), universal);
    }

    // The place object, and the same reading as the window's numbers give for the same place and clock.
    void placeObjectAndTheSameReadingAsByNumbers() {
        const SabianRun byPlace = runSabian(atPlace("Madrid, Madrid, Spain", "1985-07-20", "14:00"));
        QVERIFY2(byPlace.status == 0, byPlace.err.constData());
        const QJsonObject reading = QJsonDocument::fromJson(byPlace.out).object();
        const QJsonObject where = reading["place"].toObject();
        // keys() returns the names in alphabetical order, so the expected list must be kept in
        // that order. The comparison is exact: a key added to the object has to be added here too.
        QCOMPARE(where.keys(),
                 (QStringList{"country", "latitude", "local_time", "longitude", "name", "other_matches", "region",
                              "summer_time", "utc_offset_minutes", "utc_offset_seconds", "zone"}));
        QCOMPARE(where["other_matches"].toInt(), 0);
        QCOMPARE(byPlace.err, QByteArray());  // one match: no notice
        QCOMPARE(where["name"].toString(), "Madrid");
        QCOMPARE(where["country"].toString(), "Spain");
        QVERIFY(qAbs(where["latitude"].toDouble() - 40.42) < 0.05);
        // Longitudes west of Greenwich are negative, hence the plus: about -3.70 + 3.70 is near
        // zero.
        QVERIFY(qAbs(where["longitude"].toDouble() + 3.70) < 0.05);
        QCOMPARE(where["utc_offset_minutes"].toInt(), 120);
        QCOMPARE(where["summer_time"].toBool(), true);
        QCOMPARE(where["local_time"].toString(), "normal");
        // Coordinates in the shortest form that reads back: no padding zeros, no digits beyond the atlas's.
        const QByteArray raw = byPlace.out;
        // Looked for in the raw bytes, since parsing turns the digits into a double and loses the
        // way they were written.
        QVERIFY2(!raw.contains("\"latitude\": 40.41650") && !raw.contains("000000"), raw.constData());
        // Central European Time with daylight saving, row 20.
        const SabianRun byNumbers = runSabian({"astrology", "--name", "Test Person", "--date", "1985-07-20",
                                               "--time",    "14:00",  "--zone",      "20",     "--dst",
                                               "--lon-deg", "3",      "--lon-min",   "42",     "--west",
                                               "--lat-deg", "40",     "--lat-min",   "25",     "--json"});
        QCOMPARE(byNumbers.status, 0);
        // Only "place" is taken out. All other members, the name and longitudes included, must
        // equal those of the reading by numbers, where row 20 with --dst puts 14:00 at UTC+2, as
        // the atlas does for that day.
        QJsonObject withoutPlace = reading;
        withoutPlace.remove("place");
        QCOMPARE(withoutPlace, QJsonDocument::fromJson(byNumbers.out).object());
    }

    void textNamesThePlaceAndTheOffset() {
        const SabianRun run = runSabian(atPlace("Amsterdam, Netherlands", "1935-06-01", "12:00", false));
        QCOMPARE(run.status, 0);
        // Line breaks become spaces so that a phrase is found even where the text output wraps in
        // the middle of it.
        const QString text = QString::fromUtf8(run.out).replace('\n', ' ');
        QVERIFY2(text.contains("Born 1935-06-01 12:00 local time at Amsterdam, "), qPrintable(text));
        QVERIFY2(text.contains("zone Europe/Amsterdam: UTC+1:19:32, summer time"), qPrintable(text));
        QVERIFY2(text.contains("the reading uses it to the second"), qPrintable(text));
        // 1:19:32 rounded to the minute would be 1:20, so this text would mean that the seconds
        // had been dropped from the offset shown.
        QVERIFY2(!text.contains("UTC+1:20"), qPrintable(text));
        QVERIFY2(text.contains("Universal time of birth: 1935-06-01 10:40:28"), qPrintable(text));
        // A time inside the skipped hour is still read, but the text has to say so. Line breaks
        // are not replaced here, so the phrase must stand whole on one line of the output.
        const SabianRun skipped = runSabian(atPlace("Madrid, Spain", "1985-03-31", "02:30", false));
        QVERIFY2(QString::fromUtf8(skipped.out).contains("was never shown there"), skipped.out.constData());
    }

    // More places of the name than `sabian places` lists (the atlas has 104 called Santa Maria): the notice and
    // "other_matches" count them all, and --place-index reaches the last.
    void theNoticeCountsEveryMatch() {
        const SabianRun first = runSabian(atPlace("Santa Maria", "1990-01-15", "12:00"));
        QVERIFY2(first.status == 0, first.err.constData());
        // The place that was taken is not counted among the others: 104 matches less the first
        // leave 103. The JSON below must give the same figure.
        QVERIFY2(first.err.contains("; 103 other places match "), first.err.constData());
        QCOMPARE(QJsonDocument::fromJson(first.out).object()["place"].toObject()["other_matches"].toInt(), 103);
        // Places are numbered from 1, so 104 is the last that exists and 105 the first to be
        // refused.
        const SabianRun last = runSabian(atPlace("Santa Maria", "1990-01-15", "12:00")
                                         + QStringList{"--place-index", "104"});
        QVERIFY2(last.status == 0, last.err.constData());
        QCOMPARE(runSabian(atPlace("Santa Maria", "1990-01-15", "12:00") + QStringList{"--place-index", "105"}).err,
                 QByteArray("No place number 105 for Santa Maria: 104 places match\n"));
    }

    // Two places of one name in one state, an hour apart before 2000: the first is taken with a notice, and
    // --place-index takes the other.
    void severalMatchesAndThePlaceIndex() {
        const SabianRun first = runSabian(atPlace("Monticello, KY", "1990-01-15", "12:00"));
        QVERIFY2(first.status == 0, first.err.constData());
        const QJsonObject firstPlace = QJsonDocument::fromJson(first.out).object()["place"].toObject();
        QCOMPARE(firstPlace["other_matches"].toInt(), 1);
        QCOMPARE(first.err.count('\n'), 1);
        // The message uses the singular for one other match, "1 other place matches", where Santa
        // Maria has "103 other places match".
        QVERIFY2(first.err.startsWith("sabian: took Monticello, Kentucky, United States; 1 other place matches "),
                 first.err.constData());
        QVERIFY2(first.err.contains("--place-index"), first.err.constData());

        // `sabian places` with the same query serves as the reference: --place-index has to count
        // in the order of this list, because a user reads the number off it.
        const SabianRun list = runSabian({"places", "--json", "Monticello, KY"});
        const QJsonArray listed = QJsonDocument::fromJson(list.out).object()["places"].toArray();
        QCOMPARE(listed.size(), 2);
        for (int index = 1; index <= 2; ++index) {
            const SabianRun chosen = runSabian(atPlace("Monticello, KY", "1990-01-15", "12:00")
                                               + QStringList{"--place-index", QString::number(index)});
            QVERIFY2(chosen.status == 0, chosen.err.constData());
            QCOMPARE(chosen.err, QByteArray());  // chosen on purpose: no notice
            const QJsonObject where = QJsonDocument::fromJson(chosen.out).object()["place"].toObject();
            // The option counts from 1 and the JSON array from 0.
            const QJsonObject expected = listed[index - 1].toObject();
            QCOMPARE(where["zone"].toString(), expected["zone"].toString());
            QCOMPARE(where["latitude"].toDouble(), expected["latitude"].toDouble());
            // The count is still 1 when a place was chosen by number; only the notice on standard
            // error goes away.
            QCOMPARE(where["other_matches"].toInt(), 1);
        }
        // Had both places the same zone, the loop's zone comparison would pass even if
        // --place-index were ignored.
        QVERIFY(listed[0].toObject()["zone"] != listed[1].toObject()["zone"]);
    }

    // The text names the clock's own kind, as the zone history has it.
    void textNamesTheKindOfClock_data() {
        // The expected text ends with a line break, which pins the end of the line: "UTC+1:00\n"
        // for standard time matches only when no kind of clock follows the offset. For that reason
        // the output is searched here without replacing its line breaks.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("clock");
        QTest::newRow("war time") << "New York, NY, USA"
                                  << "1943-06-01"
                                  << "zone America/New_York: UTC-4:00, war time\n";
        QTest::newRow("double summer time") << "London, UK"
                                            << "1944-06-06"
                                            << "zone Europe/London: UTC+2:00, double summer time\n";
        QTest::newRow("summer time") << "Madrid, Spain"
                                     << "1985-07-20"
                                     << "zone Europe/Madrid: UTC+2:00, summer time\n";
        QTest::newRow("standard time") << "Madrid, Spain"
                                       << "1985-01-20"
                                       << "zone Europe/Madrid: UTC+1:00\n";
        // Local mean time shows the seconds of its offset, 5:35:52, whereas whole-minute offsets
        // such as 5:45 or 2:00 need none.
        QTest::newRow("local mean time") << "Pokhara, Nepal"
                                         << "1910-01-01"
                                         << "zone Asia/Kathmandu: UTC+5:35:52, local mean time\n";
    }
    void textNamesTheKindOfClock() {
        QFETCH(QString, place);
        QFETCH(QString, date);
        QFETCH(QString, clock);
        const SabianRun run = runSabian(atPlace(place, date, "12:00", false));
        QCOMPARE(run.status, 0);
        QVERIFY2(QString::fromUtf8(run.out).contains(clock), run.out.constData());
    }

    void refusalsAndUsageErrors_data() {
        // Status 2 is for input that is well formed but refused, 64 for wrong use of the options.
        // An empty `error` means that some message must be printed but its wording is left open.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such place") << atPlace("Atlantis Undersea, Spain", "1985-07-20", "14:00") << 2
                                       << "No place found for Atlantis Undersea, Spain\n";
        // The query is repeated as typed, so with an empty one the message ends in a space before
        // the line break.
        QTest::newRow("empty query") << atPlace("", "1985-07-20", "14:00") << 2 << "No place found for \n";
        QTest::newRow("only commas") << atPlace(",,,,", "1985-07-20", "14:00") << 2 << "No place found for ,,,,\n";
        // 100000 characters stay below the 128 KiB that Linux allows for a single argument, so the
        // query does reach sabian.
        QTest::newRow("a very long query") << atPlace(QString(100000, 'a'), "1985-07-20", "14:00") << 2 << "";
        QTest::newRow("control characters")
            << atPlace(QString::fromUtf8("Mad\x01rid\t\xe2\x80\x8e"), "1985-07-20", "14:00") << 2 << "";
        // The part after the comma is looked up as a region or country of its own, and the message
        // names that part rather than the whole query.
        QTest::newRow("unknown state") << atPlace("Salem, Oregn", "1985-07-20", "14:00") << 2
                                       << "No region or country called 'Oregn'\n";
        // A proper number beyond the two matches is refused with status 2. The malformed values in
        // the loop below are usage errors with status 64.
        QTest::newRow("place index past the matches")
            << atPlace("Monticello, KY", "1985-07-20", "14:00") + QStringList{"--place-index", "3"} << 2
            << "No place number 3 for Monticello, KY: 2 places match\n";
        for (const QString index : {"0", "-1", "x", "1.5", ""})
            QTest::addRow("place index '%s'", qPrintable(index))
                << atPlace("Monticello, KY", "1985-07-20", "14:00") + QStringList{"--place-index", index} << 64 << "";
        // A complete birth by numbers, so that --place-index is the only thing wrong with it.
        QTest::newRow("place index without a place") << QStringList{
            "astrology", "--name",        "A", "--date",    "1985-07-20", "--time",    "14:00", "--zone",
            "20",        "--lon-deg",     "3", "--lon-min", "42",         "--lat-deg", "40",    "--lat-min",
            "25",        "--place-index", "1"} << 64 << "";
        QTest::newRow("the name is still checked")
            << QStringList{"astrology", "--name", " ", "--date", "1985-07-20", "--time", "14:00", "--place", "Madrid"}
            << 2 << "Please Enter Name\n";
        // One row for each option that gives the zone or position by hand, since each must clash
        // with --place by itself. "--lat-min 0" is there because a value of zero still counts as
        // given.
        for (const QStringList& extra :
             {QStringList{"--zone", "20"}, QStringList{"--dst"}, QStringList{"--lon-deg", "3"},
              QStringList{"--lat-min", "0"}, QStringList{"--west"}, QStringList{"--south"}})
            QTest::addRow("--place with %s", qPrintable(extra.first()))
                << atPlace("Madrid", "1985-07-20", "14:00") + extra << 64 << "";
    }
    void refusalsAndUsageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, status);
        // A failed run leaves standard output empty, so a script reading it cannot take part of a
        // result for a whole one.
        QVERIFY(run.out.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(QString::fromUtf8(run.err), error);
        else
            QVERIFY(!run.err.isEmpty());
    }
};

// Supplies main() with a QCoreApplication, so the test needs no display. The .moc file is included
// below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestAstrologyAtPlace)
#include "test_astrology_at_place.moc"
