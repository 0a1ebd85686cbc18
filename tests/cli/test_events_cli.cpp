// sabian events and sabian progressions: the fields of published lunations and eclipses, each usage error, a
// saved birth's events on its place's clock, and a progressed chart worked by hand.
#include "tests/cli/SabianRun.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

QJsonArray eventsOf(const SabianRun& run) {
    return QJsonDocument::fromJson(run.out).object().value("events").toArray();
}

// Seconds between a "YYYY-MM-DDTHH:MM:SSZ" text and a published moment.
qint64 secondsFrom(const QJsonValue& utc, const QString& published) {
    const QDateTime moment = QDateTime::fromString(utc.toString(), Qt::ISODate);
    const QDateTime expected = QDateTime::fromString(published, Qt::ISODate);
    if (!moment.isValid() || !expected.isValid())
        return 1'000'000;
    return std::abs(moment.secsTo(expected));
}

int focusOf(const QJsonObject& point) {
    for (const QJsonValue symbol : point.value("symbols").toArray())
        if (symbol.toObject().value("panel").toString() == "Focus")
            return symbol.toObject().value("number").toInt();
    return -1;
}

const QStringList Greenwich2000 = {"--name",    "Test", "--date",    "2000-01-01", "--time",    "12:00",
                                   "--zone",    "29",   "--lon-deg", "0",          "--lon-min", "0",
                                   "--lat-deg", "51",   "--lat-min", "29"};

}  // namespace

class TestEventsCli : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    SabianRun sabian(const QStringList& arguments) {
        return runSabian(arguments, {}, [this](QProcess& process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_DATA_HOME", home.filePath("data"));
            process.setProcessEnvironment(environment);
        });
    }

private slots:
    // Published moments (UTC) and places: the New Moon of 11 January 2024 at 20°44' Capricorn; the total solar
    // eclipse of 8 April 2024, greatest at 18:17:20 UT, of the New Moon at 18:21 at 19°24' Aries; the total
    // lunar eclipse of 8 November 2022, greatest at 10:59 UT, of the Full Moon at 11:02 with the Moon at
    // 16°01' Taurus.
    void publishedEvents_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("degree");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("syzygy");
        QTest::newRow("new moon") << "new_moon"
                                  << "2024-01-11"
                                  << "2024-01-11T11:57:00Z" << 60 << "Sun" << 290 << ""
                                  << "";
        QTest::newRow("total solar eclipse") << "solar_eclipse"
                                             << "2024-04-08"
                                             << "2024-04-08T18:17:20Z" << 120 << "Sun" << 19 << "total"
                                             << "2024-04-08T18:21:00Z";
        QTest::newRow("total lunar eclipse") << "lunar_eclipse"
                                             << "2022-11-08"
                                             << "2022-11-08T10:59:00Z" << 120 << "Moon" << 46 << "total"
                                             << "2022-11-08T11:02:00Z";
    }
    void publishedEvents() {
        QFETCH(QString, kind);
        QFETCH(QString, day);
        QFETCH(QString, moment);
        QFETCH(int, tolerance);
        QFETCH(QString, body);
        QFETCH(int, degree);
        QFETCH(QString, type);
        QFETCH(QString, syzygy);
        const SabianRun run = sabian({"events", "--from", day, "--to", day, "--kind", kind, "--json"});
        QCOMPARE(run.status, 0);
        const QJsonArray events = eventsOf(run);
        QCOMPARE(events.size(), 1);
        const QJsonObject event = events[0].toObject();
        QCOMPARE(event.value("kind").toString(), kind);
        QVERIFY2(secondsFrom(event.value("moment_utc"), moment) <= tolerance,
                 qPrintable(event.value("moment_utc").toString()));
        QCOMPARE(event.value("body").toString(), body);
        QCOMPARE(event.value("degree").toInt(), degree);
        QVERIFY(std::floor(event.value("longitude").toDouble()) == degree);
        // The Focus is the symbol after the whole degree, as the reading's.
        QCOMPARE(focusOf(event), degree + 1);
        QCOMPARE(event.value("symbols").toArray().size(), 3);
        QVERIFY(!event.value("symbols").toArray()[1].toObject().value("text").toString().isEmpty());
        QVERIFY(!event.contains("local_time"));  // the sky alone: universal time only
        if (type.isEmpty()) {
            QVERIFY(!event.contains("type"));
        } else {
            QCOMPARE(event.value("type").toString(), type);
            QVERIFY2(secondsFrom(event.value("syzygy_utc"), syzygy) <= 60,
                     qPrintable(event.value("syzygy_utc").toString()));
        }
    }

    // Every kind over two months comes in time order, lunations alternating.
    void eventsInTimeOrder() {
        const SabianRun run = sabian({"events", "--from", "2024-03-01", "--to", "2024-04-30", "--kind",
                                      "new_moon,full_moon,ingress", "--body", "Saturn,Mars", "--json"});
        QCOMPARE(run.status, 0);
        const QJsonArray events = eventsOf(run);
        QVERIFY(events.size() > 30);  // Mars about 0.75 degrees a day, Saturn a few degrees
        QString previous;
        int lunations = 0;
        for (const QJsonValue value : events) {
            const QJsonObject event = value.toObject();
            QVERIFY(event.value("moment_utc").toString() >= previous);
            previous = event.value("moment_utc").toString();
            if (event.value("kind").toString() == "ingress") {
                QVERIFY(event.value("body") == "Mars" || event.value("body") == "Saturn");
                QCOMPARE(event.value("direction").toString(), "direct");  // neither turns in March and April 2024
            } else {
                ++lunations;
            }
        }
        QCOMPARE(lunations, 4);  // New Moons 10 March and 8 April, Full Moons 25 March and 24 April
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("from after to") << QStringList{"events", "--from", "2024-02-01", "--to", "2024-01-01"}
                                       << "after --to";
        QTest::newRow("before 1900") << QStringList{"events", "--from", "1899-12-31", "--to", "1900-01-05"}
                                     << "1900-01-01 to 2100-12-31";
        QTest::newRow("after 2100") << QStringList{"events", "--from", "2100-12-01", "--to", "2101-01-01"}
                                    << "1900-01-01 to 2100-12-31";
        QTest::newRow("not a date") << QStringList{"events", "--from", "2024-02-30", "--to", "2024-03-01"}
                                    << "--from must be a date";
        QTest::newRow("unknown kind") << QStringList{"events",     "--from", "2024-01-01",        "--to",
                                                     "2024-01-02", "--kind", "new_moon,blue_moon"}
                                      << "unknown kind 'blue_moon'";
        QTest::newRow("unknown body") << QStringList{"events",     "--from", "2024-01-01", "--to",
                                                     "2024-01-02", "--body", "Vulcan"}
                                      << "unknown body 'Vulcan'";
        QTest::newRow("transit without birth")
            << QStringList{"events", "--from", "2024-01-01", "--to", "2024-01-02", "--kind", "transit"}
            << "transit needs a birth";
        QTest::newRow("progression without birth")
            << QStringList{"events", "--from", "2024-01-01", "--to", "2024-01-02", "--kind", "progression"}
            << "progression needs a birth";
        QTest::newRow("ics and json") << QStringList{"events",     "--from", "2024-01-01", "--to",
                                                     "2024-01-02", "--ics",  "x.ics",      "--json"}
                                      << "--ics and --json";
        QTest::newRow("progressions without birth")
            << QStringList{"progressions", "--on", "2024-01-01"} << "need a birth";
        QTest::newRow("progressions before birth")
            << (QStringList{"progressions", "--on", "1999-06-01"} + Greenwich2000) << "before the birth";
        QTest::newRow("progressions after 2150")
            << (QStringList{"progressions", "--on", "2151-01-01"} + Greenwich2000) << "up to 2150-12-31";
        QTest::newRow("progressions angles")
            << (QStringList{"progressions", "--on", "2020-01-01", "--angles", "placidus"} + Greenwich2000)
            << "--angles takes naibod or solar-arc";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const SabianRun run = sabian(arguments);
        QCOMPARE(run.status, 64);
        QVERIFY(run.out.isEmpty());
        const QString error = QString::fromUtf8(run.err);
        QCOMPARE(error.count('\n'), 1);
        QVERIFY2(error.startsWith("sabian: ") && error.contains(named), qPrintable(error));
    }

    // A birth saved in the program (its place Berlin from the atlas, 52°31' N 13°25' E) reads as the same birth typed,
    // and its times show on the place's clock: standard time in March, summer time from 31 March 2024.
    void savedBirth() {
        const QString file = home.filePath("in.aaf");
        {
            QFile aaf(file);
            QVERIFY(aaf.open(QIODevice::WriteOnly));
            aaf.write("#A93:Doe,Jane,f,27.9.1970,11:04,Berlin,DE\n");
        }
        QCOMPARE(sabian({"import", file}).status, 0);
        const SabianRun lunations = sabian({"events", "--person", "Jane Doe", "--from", "2024-03-01", "--to",
                                            "2024-04-30", "--kind", "new_moon", "--json"});
        QCOMPARE(lunations.status, 0);
        const QJsonArray moons = eventsOf(lunations);
        QCOMPARE(moons.size(), 2);
        // The New Moons of 10 March 09:00 UT and 8 April 18:21 UT.
        QVERIFY2(moons[0].toObject().value("local_time").toString().startsWith("2024-03-10T10:0")
                     && moons[0].toObject().value("local_time").toString().endsWith("+01:00"),
                 lunations.out.constData());
        QVERIFY2(moons[1].toObject().value("local_time").toString().startsWith("2024-04-08T20:2")
                     && moons[1].toObject().value("local_time").toString().endsWith("+02:00"),
                 lunations.out.constData());

        const QStringList transits = {"--from", "2024-01-01", "--to", "2024-03-31", "--kind", "transit", "--json"};
        const SabianRun person = sabian(QStringList{"events", "--person", "JANE DOE"} + transits);
        const SabianRun typed = sabian(QStringList{"events", "--name", "Jane Doe", "--date", "1970-09-27", "--time",
                                                   "11:04", "--zone", "20", "--lon-deg", "13", "--lon-min", "25",
                                                   "--lat-deg", "52", "--lat-min", "31"}
                                       + transits);
        QCOMPARE(person.status, 0);
        QCOMPARE(typed.status, 0);
        const QJsonArray fromPerson = eventsOf(person);
        QVERIFY(fromPerson.size() > 5);
        QCOMPARE(fromPerson.size(), eventsOf(typed).size());
        for (qsizetype i = 0; i < fromPerson.size(); ++i) {
            QCOMPARE(fromPerson[i].toObject().value("moment_utc"), eventsOf(typed)[i].toObject().value("moment_utc"));
            QVERIFY(fromPerson[i].toObject().contains("natal_point"));
        }
        QCOMPARE(sabian(QStringList{"events", "--person", "Nobody"} + transits).status, 2);
    }

    // Born 2000-01-01 12:00 UT at Greenwich (51°29' N): on 2030-01-01 00:00 UT, 10957.5 days later, are
    // 30.000641 tropical years, so the progressed moment is 30.000641 days after the birth, 2000-01-31 12:00:55
    // UT. The Sun then, by the low-precision solar formulas (mean longitude 310.036, mean anomaly 27.10, centre
    // 0.888, aberration and nutation -0.010): 310.91. Naibod: the birth's ARMC, its sidereal time 280.457, plus
    // 30.000641 x 0.98564733 = 310.027; tan MC = tan ARMC / cos 23.4377 gives the Midheaven 307.62.
    void progressedChart() {
        const SabianRun run = sabian(
            QStringList{"progressions", "--on", "2030-01-01", "--full-chart", "--precise", "--json"} + Greenwich2000);
        QCOMPARE(run.status, 0);
        const QJsonObject chart = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(chart.value("target_utc").toString(), "2030-01-01T00:00:00Z");
        QCOMPARE(chart.value("progressed_utc").toString(), "2000-01-31T12:00:55Z");
        QCOMPARE(chart.value("angles_method").toString(), "naibod");
        const QJsonObject sun = chart.value("bodies").toArray()[0].toObject();
        QCOMPARE(sun.value("body").toString(), "Sun");
        QVERIFY2(std::abs(sun.value("longitude").toDouble() - 310.91) < 0.02,
                 qPrintable(QString::number(sun.value("longitude").toDouble())));
        QCOMPARE(sun.value("degree").toInt(), 310);
        QCOMPARE(focusOf(sun), 311);
        const QJsonObject midheaven = chart.value("angles").toArray()[1].toObject();
        QCOMPARE(midheaven.value("angle").toString(), "Midheaven");
        QVERIFY2(std::abs(midheaven.value("longitude").toDouble() - 307.62) < 0.03,
                 qPrintable(QString::number(midheaven.value("longitude").toDouble())));
        // By solar arc the Midheaven moves as far as the progressed Sun has: from the birth's Midheaven (from the
        // ARMC 280.457 at 23.4377: 279.61) by 310.91 - 280.37 (the Sun at the birth) = 30.54: 310.15.
        const SabianRun arc = sabian(
            QStringList{"progressions", "--on", "2030-01-01", "--full-chart", "--angles", "solar-arc", "--json"}
            + Greenwich2000);
        QCOMPARE(arc.status, 0);
        const QJsonObject arcChart = QJsonDocument::fromJson(arc.out).object();
        QCOMPARE(arcChart.value("angles_method").toString(), "solar-arc");
        const double arcMidheaven = arcChart.value("angles").toArray()[1].toObject().value("longitude").toDouble();
        QVERIFY2(std::abs(arcMidheaven - 310.15) < 0.05, qPrintable(QString::number(arcMidheaven)));
    }
};

QTEST_GUILESS_MAIN(TestEventsCli)
#include "test_events_cli.moc"
