// `sabian astrology --place`: births at places of the atlas read with the place's own clock history, the
// "place" object of the JSON, the text output, and the refusals and usage errors of the option.
#include "tests/cli/SabianRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QStringList atPlace(const QString& place, const QString& date, const QString& time, bool json = true) {
    QStringList a = {"astrology", "--name", "Test Person", "--date", date, "--time", time, "--place", place};
    if (json)
        a << "--json";
    return a;
}

}  // namespace

class TestAstrologyAtPlace : public QObject {
    Q_OBJECT

private slots:
    void historicalBirths_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("universal");
        QTest::newRow("London 1970, British Standard Time") << "London, United Kingdom" << "1970-01-15" << "12:00"
                                                           << "Europe/London" << 60 << "1970-01-15T11:00";
        QTest::newRow("New York 1943, war time") << "New York, NY, USA" << "1943-06-01" << "12:00"
                                                 << "America/New_York" << -240 << "1943-06-01T16:00";
        QTest::newRow("Kathmandu +5:45") << "Kathmandu" << "1990-01-01" << "12:00" << "Asia/Kathmandu" << 345
                                         << "1990-01-01T06:15";
        QTest::newRow("Amsterdam 1935 standard") << "Amsterdam, Netherlands" << "1935-01-15" << "12:00"
                                                 << "Europe/Amsterdam" << 20 << "1935-01-15T11:40";
        QTest::newRow("Amsterdam 1935 summer") << "Amsterdam, Netherlands" << "1935-06-01" << "12:00"
                                               << "Europe/Amsterdam" << 80 << "1935-06-01T10:40";
        QTest::newRow("London 1944, double summer time") << "London, UK" << "1944-06-06" << "12:00"
                                                         << "Europe/London" << 120 << "1944-06-06T10:00";
        QTest::newRow("Madrid, skipped hour") << "Madrid, Spain" << "1985-03-31" << "02:30" << "Europe/Madrid" << 60
                                              << "1985-03-31T01:30";
        QTest::newRow("Madrid, repeated hour") << "Madrid, Spain" << "1985-09-29" << "02:30" << "Europe/Madrid"
                                               << 120 << "1985-09-29T00:30";
    }
    void historicalBirths() {
        QFETCH(QString, place);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, zone);
        QFETCH(int, offset);
        QFETCH(QString, universal);
        const SabianRun run = runSabian(atPlace(place, date, time));
        QVERIFY2(run.status == 0, run.err.constData());
        const QJsonObject reading = QJsonDocument::fromJson(run.out).object();
        const QJsonObject where = reading["place"].toObject();
        QCOMPARE(where["zone"].toString(), zone);
        QCOMPARE(where["utc_offset_minutes"].toInt(), offset);
        QCOMPARE(reading["universal_time"].toString(), universal);
    }

    // The place object, and the same reading as the window's numbers give for the same place and clock.
    void placeObjectAndTheSameReadingAsByNumbers() {
        const SabianRun byPlace = runSabian(atPlace("Madrid, Madrid, Spain", "1985-07-20", "14:00"));
        QVERIFY2(byPlace.status == 0, byPlace.err.constData());
        const QJsonObject reading = QJsonDocument::fromJson(byPlace.out).object();
        const QJsonObject where = reading["place"].toObject();
        QCOMPARE(where.keys(), (QStringList{"country", "latitude", "longitude", "name", "other_matches", "region",
                                            "utc_offset_minutes", "zone"}));
        QCOMPARE(where["other_matches"].toInt(), 0);
        QCOMPARE(byPlace.err, QByteArray());  // one match: no notice
        QCOMPARE(where["name"].toString(), "Madrid");
        QCOMPARE(where["country"].toString(), "Spain");
        QVERIFY(qAbs(where["latitude"].toDouble() - 40.42) < 0.05);
        QVERIFY(qAbs(where["longitude"].toDouble() + 3.70) < 0.05);
        QCOMPARE(where["utc_offset_minutes"].toInt(), 120);
        // Central European Time with daylight saving, row 20.
        const SabianRun byNumbers = runSabian({"astrology", "--name", "Test Person", "--date", "1985-07-20", "--time", "14:00",
                                      "--zone", "20", "--dst", "--lon-deg", "3", "--lon-min", "42", "--west",
                                      "--lat-deg", "40", "--lat-min", "25", "--json"});
        QCOMPARE(byNumbers.status, 0);
        QJsonObject withoutPlace = reading;
        withoutPlace.remove("place");
        QCOMPARE(withoutPlace, QJsonDocument::fromJson(byNumbers.out).object());
    }

    void textNamesThePlaceAndTheOffset() {
        const SabianRun run = runSabian(atPlace("Amsterdam, Netherlands", "1935-06-01", "12:00", false));
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.out);
        QVERIFY2(text.contains("Born 1935-06-01 12:00 local time at Amsterdam, "), qPrintable(text));
        QVERIFY2(text.contains("zone Europe/Amsterdam: UTC+1:19:32, summer time"), qPrintable(text));
        QVERIFY2(text.contains("The reading uses UTC+1:20"), qPrintable(text));
        QVERIFY2(text.contains("Universal time of birth: 1935-06-01 10:40"), qPrintable(text));
        const SabianRun skipped = runSabian(atPlace("Madrid, Spain", "1985-03-31", "02:30", false));
        QVERIFY2(QString::fromUtf8(skipped.out).contains("was never shown there"), skipped.out.constData());
    }

    // Two places of one name in one state, an hour apart before 2000: the first is taken with a notice, and
    // --place-index takes the other.
    void severalMatchesAndThePlaceIndex() {
        const SabianRun first = runSabian(atPlace("Monticello, KY", "1990-01-15", "12:00"));
        QVERIFY2(first.status == 0, first.err.constData());
        const QJsonObject firstPlace = QJsonDocument::fromJson(first.out).object()["place"].toObject();
        QCOMPARE(firstPlace["other_matches"].toInt(), 1);
        QCOMPARE(first.err.count('\n'), 1);
        QVERIFY2(first.err.startsWith("sabian: took Monticello, Kentucky, United States; 1 other place matches "),
                 first.err.constData());
        QVERIFY2(first.err.contains("--place-index"), first.err.constData());

        const SabianRun list = runSabian({"places", "--json", "Monticello, KY"});
        const QJsonArray listed = QJsonDocument::fromJson(list.out).object()["places"].toArray();
        QCOMPARE(listed.size(), 2);
        for (int index = 1; index <= 2; ++index) {
            const SabianRun chosen = runSabian(atPlace("Monticello, KY", "1990-01-15", "12:00")
                                               + QStringList{"--place-index", QString::number(index)});
            QVERIFY2(chosen.status == 0, chosen.err.constData());
            QCOMPARE(chosen.err, QByteArray());  // chosen on purpose: no notice
            const QJsonObject where = QJsonDocument::fromJson(chosen.out).object()["place"].toObject();
            const QJsonObject expected = listed[index - 1].toObject();
            QCOMPARE(where["zone"].toString(), expected["zone"].toString());
            QCOMPARE(where["latitude"].toDouble(), expected["latitude"].toDouble());
            QCOMPARE(where["other_matches"].toInt(), 1);
        }
        QVERIFY(listed[0].toObject()["zone"] != listed[1].toObject()["zone"]);
    }

    void refusalsAndUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such place") << atPlace("Atlantis Undersea, Spain", "1985-07-20", "14:00") << 2
                                       << "No place found for Atlantis Undersea, Spain\n";
        QTest::newRow("empty query") << atPlace("", "1985-07-20", "14:00") << 2 << "No place found for \n";
        QTest::newRow("only commas") << atPlace(",,,,", "1985-07-20", "14:00") << 2 << "No place found for ,,,,\n";
        QTest::newRow("a very long query") << atPlace(QString(100000, 'a'), "1985-07-20", "14:00") << 2 << "";
        QTest::newRow("control characters") << atPlace(QString::fromUtf8("Mad\x01rid\t\xe2\x80\x8e"), "1985-07-20", "14:00")
                                            << 2 << "";
        QTest::newRow("unknown state") << atPlace("Salem, Oregn", "1985-07-20", "14:00") << 2
                                       << "No region or country called 'Oregn'\n";
        QTest::newRow("place index past the matches") << atPlace("Monticello, KY", "1985-07-20", "14:00") + QStringList{"--place-index", "3"}
                                                      << 2 << "No place number 3 for Monticello, KY: 2 places match\n";
        for (const QString index : {"0", "-1", "x", "1.5", ""})
            QTest::addRow("place index '%s'", qPrintable(index))
                << atPlace("Monticello, KY", "1985-07-20", "14:00") + QStringList{"--place-index", index} << 64 << "";
        QTest::newRow("place index without a place")
            << QStringList{"astrology", "--name", "A", "--date", "1985-07-20", "--time", "14:00", "--zone", "20",
                           "--lon-deg", "3", "--lon-min", "42", "--lat-deg", "40", "--lat-min", "25", "--place-index", "1"}
            << 64 << "";
        QTest::newRow("the name is still checked") << QStringList{"astrology", "--name", " ", "--date", "1985-07-20",
                                                                  "--time", "14:00", "--place", "Madrid"}
                                                   << 2 << "Please Enter Name\n";
        for (const QStringList& extra : {QStringList{"--zone", "20"}, QStringList{"--dst"}, QStringList{"--lon-deg", "3"},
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
        QVERIFY(run.out.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(QString::fromUtf8(run.err), error);
        else
            QVERIFY(!run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAstrologyAtPlace)
#include "test_astrology_at_place.moc"
