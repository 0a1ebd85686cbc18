// `sabian astrology --full-chart [--node true|mean]`: the four bodies after Saturn, the four angles, and the span
// of local birth times over which each symbol holds; the flags' refusals.
#include "tests/cli/SabianRun.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// London, 1 June 2000 09:54 British Summer Time (zone 0 with daylight saving), 51°30' N 0°10' W.
QStringList london(const QStringList& extra) {
    return QStringList{"astrology", "--name",    "Test Person", "--date",    "2000-06-01", "--time",    "09:54",
                       "--zone",    "29",        "--dst",       "--lon-deg", "0",          "--lon-min", "10",
                       "--west",    "--lat-deg", "51",          "--lat-min", "30"}
           + extra;
}

QJsonObject jsonOf(const SabianRun& run) {
    const QJsonDocument document = QJsonDocument::fromJson(run.out);
    if (!document.isObject())
        qWarning("not one JSON object: %s", run.out.left(200).constData());
    return document.object();
}

}  // namespace

class TestFullChartCli : public QObject {
    Q_OBJECT

private slots:
    // Eleven bodies and four angles, each with its longitude, degree, three symbols and the span around the
    // birth's local time; the Descendant and the Imum Coeli opposite the Ascendant and the Midheaven.
    void jsonHasBodiesAndAngles_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("node");
        QTest::newRow("true node by default") << QStringList{"--full-chart", "--json"} << "true";
        QTest::newRow("true node asked") << QStringList{"--full-chart", "--node", "true", "--json"} << "true";
        QTest::newRow("mean node, precise seven")
            << QStringList{"--full-chart", "--node", "mean", "--precise", "--json"} << "mean";
    }
    void jsonHasBodiesAndAngles() {
        QFETCH(QStringList, extra);
        QFETCH(QString, node);
        const SabianRun run = runSabian(london(extra));
        QCOMPARE(run.status, 0);
        const QJsonObject reading = jsonOf(run);
        const QJsonArray bodies = reading["bodies"].toArray();
        const QJsonArray angles = reading["angles"].toArray();
        const QStringList bodyNames = {"Sun",    "Moon",   "Mercury", "Venus", "Mars",      "Jupiter",
                                       "Saturn", "Uranus", "Neptune", "Pluto", "North Node"};
        const QStringList angleNames = {"Ascendant", "Midheaven", "Descendant", "Imum Coeli"};
        QCOMPARE(bodies.size(), bodyNames.size());
        QCOMPARE(angles.size(), angleNames.size());
        // Local times with the offset of the clock at each edge: British Summer Time here, or Greenwich time for a
        // slow planet's edge in winter (the birth's clock is a zone row with the tick, one offset throughout).
        const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d\\+01:00$"));
        const QString born = QStringLiteral("2000-06-01T09:54");
        auto check = [&](const QJsonObject& entry, const QString& key, const QString& name) {
            QCOMPARE(entry[key].toString(), name);
            const double longitude = entry["longitude"].toDouble();
            QVERIFY(longitude >= 0 && longitude < 360);
            QCOMPARE(entry["degree"].toInt(), int(std::floor(longitude)));
            QCOMPARE(entry["symbols"].toArray().size(), 3);
            const int karmic = entry["symbols"].toArray()[0].toObject()["number"].toInt();
            QCOMPARE(karmic, entry["degree"].toInt() == 0 ? 360 : entry["degree"].toInt());
            // Spans close within a year here except where a slow planet holds its degree; the Moon's and the
            // angles' always do.
            for (const char* side : {"holds_from", "holds_until"}) {
                const QJsonValue value = entry[side];
                QVERIFY2(value.isNull() || iso.match(value.toString()).hasMatch(), qPrintable(name));
                if (name == "Moon" || key == "angle")
                    QVERIFY2(value.isString(), qPrintable(name));
            }
            if (entry["holds_from"].isString())
                QVERIFY2(entry["holds_from"].toString().left(16) <= born, qPrintable(name));
            if (entry["holds_until"].isString())
                QVERIFY2(entry["holds_until"].toString().left(16) >= born, qPrintable(name));
            QVERIFY2(entry["holds_again"].isArray(), qPrintable(name));
        };
        for (qsizetype b = 0; b < bodies.size(); ++b)
            check(bodies[b].toObject(), "body", bodyNames[b]);
        for (qsizetype a = 0; a < angles.size(); ++a)
            check(angles[a].toObject(), "angle", angleNames[a]);
        QCOMPARE(bodies[10].toObject()["node"].toString(), node);
        QVERIFY(!bodies[0].toObject().contains("node"));
        for (int a : {0, 1}) {
            const double here = angles[a].toObject()["longitude"].toDouble();
            const double opposite = angles[a + 2].toObject()["longitude"].toDouble();
            QVERIFY(std::fabs(std::fmod(opposite - here + 360.0, 360.0) - 180.0) < 1e-9);
            QCOMPARE(angles[a + 2].toObject()["holds_from"], angles[a].toObject()["holds_from"]);
        }
        // Minutes to hours for the Ascendant at London: it changes degree every few minutes.
        const QString from = angles[0].toObject()["holds_from"].toString();
        const QString until = angles[0].toObject()["holds_until"].toString();
        QVERIFY2(from.startsWith("2000-06-01T09:") && until.startsWith("2000-06-01T"), qPrintable(from + " " + until));
    }

    // The text lists the same points, each with its span, after the seven.
    void textListsTheChart() {
        const SabianRun run = runSabian(london({"--full-chart", "--node", "mean"}));
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.out);
        qsizetype at = text.indexOf("\nSaturn at ");
        QVERIFY(at > 0);
        for (const char* name : {"Uranus at ", "Neptune at ", "Pluto at ", "North Node (mean node) at ",
                                 "Ascendant at ", "Midheaven at ", "Descendant at ", "Imum Coeli at "}) {
            const qsizetype next = text.indexOf("\n" + QString::fromLatin1(name), at);
            QVERIFY2(next > at, name);
            at = next;
        }
        // The fifteen points, then the twelve house cusps (test_houses_cli covers them).
        QCOMPARE(text.count("Karmic Condition"), 15 + 12);
        QCOMPARE(text.count("  This symbol holds for births from "), 15);
        QVERIFY(text.contains(
            QRegularExpression("\nAscendant at [^\n]*\n  This symbol holds for births from \\d\\d:\\d\\d to "
                               "\\d\\d:\\d\\d local time\n")));
    }

    // At a place, each edge is shown on the place's clock with its own offset: New York on 28 October 1990 at
    // 01:10, the first showing of the hour the clocks repeated. The US rules of 1987-2006: EDT (UTC-4) from the
    // first Sunday of April 02:00 EST to the last Sunday of October 02:00 EDT, EST (UTC-5) otherwise; in UT,
    // summer time ended 29 October 1989 06:00, began 1 April 1990 07:00, ended 28 October 1990 06:00, began
    // 7 April 1991 07:00 and ended 27 October 1991 06:00.
    // Every edge of every point, read with its offset, is an instant whose offset is the one the rule gives, and
    // the Moon's span, which runs past the change, says EST in the text.
    void edgesCarryThePlaceOffset() {
        const QStringList args = {"astrology", "--name",  "Test Person",       "--date",       "1990-10-28", "--time",
                                  "01:10",     "--place", "New York, NY, USA", "--full-chart", "--precise"};
        const SabianRun run = runSabian(args + QStringList{"--json"});
        QCOMPARE(run.status, 0);
        const QJsonObject reading = jsonOf(run);
        const QRegularExpression iso(
            QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d)([+-])(\\d\\d):(\\d\\d)$"));
        // Minutes since 1970 of a universal date and time.
        const auto minutesAt = [](int year, int month, int day, int hour, int minute) {
            return (QDate(year, month, day).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 1440 + hour * 60
                   + minute;
        };
        const qint64 dstEnd1989 = minutesAt(1989, 10, 29, 6, 0), dstStart = minutesAt(1990, 4, 1, 7, 0),
                     dstEnd = minutesAt(1990, 10, 28, 6, 0), dstStart1991 = minutesAt(1991, 4, 7, 7, 0),
                     dstEnd1991 = minutesAt(1991, 10, 27, 6, 0);
        int checked = 0;
        for (const char* group : {"bodies", "angles"})
            for (const QJsonValue point : reading[group].toArray())
                for (const char* side : {"holds_from", "holds_until"}) {
                    if (point[side].isNull())
                        continue;
                    const QRegularExpressionMatch m = iso.match(point[side].toString());
                    QVERIFY2(m.hasMatch(), qPrintable(point[side].toString()));
                    const int offset = (m.captured(6) == "-" ? -1 : 1)
                                       * (m.captured(7).toInt() * 60 + m.captured(8).toInt());
                    const qint64 universal = minutesAt(m.captured(1).toInt(), m.captured(2).toInt(),
                                                       m.captured(3).toInt(), m.captured(4).toInt(),
                                                       m.captured(5).toInt())
                                             - offset;
                    const bool summer = universal < dstEnd1989 || (universal >= dstStart && universal < dstEnd)
                                        || (universal >= dstStart1991 && universal < dstEnd1991);
                    QVERIFY2(offset == (summer ? -240 : -300), qPrintable(point[side].toString()));
                    ++checked;
                }
        QVERIFY(checked >= 20);
        const QString moonUntil = reading["bodies"].toArray()[1].toObject()["holds_until"].toString();
        QVERIFY2(moonUntil.endsWith("-05:00"), qPrintable(moonUntil));
        const SabianRun text = runSabian(args);
        QVERIFY(text.out.contains(" EST\n") || text.out.contains(" EST,") || text.out.contains(" EST "));
    }

    // Without --full-chart nothing of the chart appears.
    void withoutTheFlagNothingChanges() {
        const SabianRun run = runSabian(london({"--json"}));
        QCOMPARE(run.status, 0);
        const QJsonObject reading = jsonOf(run);
        QVERIFY(!reading.contains("angles"));
        QCOMPARE(reading["bodies"].toArray().size(), 7);
        QVERIFY(!reading["bodies"].toArray()[1].toObject().contains("holds_from"));
        QVERIFY(!runSabian(london({})).out.contains("holds for births"));
    }

    void flagRefusals_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("node alone") << QStringList{"--node", "mean"} << "--node needs --full-chart";
        QTest::newRow("unknown node") << QStringList{"--full-chart", "--node", "osculating"}
                                      << "--node takes true or mean";
        QTest::newRow("node twice") << QStringList{"--full-chart", "--node", "mean", "--node", "true"}
                                    << "--node is given more than once";
    }
    void flagRefusals() {
        QFETCH(QStringList, extra);
        QFETCH(QString, message);
        const SabianRun run = runSabian(london(extra));
        QCOMPARE(run.status, 64);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).startsWith("sabian: " + message + ". Usage: "), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestFullChartCli)
#include "test_full_chart_cli.moc"
