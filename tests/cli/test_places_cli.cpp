// `sabian places`: the atlas's matches as text and JSON, the refusal when nothing matches, usage errors.
#include "tests/cli/SabianRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

}  // namespace

class TestPlacesCli : public QObject {
    Q_OBJECT

private slots:
    void listsMatchesAsText_data() {
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("city, region, country") << QStringList{"Madrid, Madrid, Spain"}
                                               << QString::fromUtf8("Madrid, Madrid, Spain  40°25'N 3°42'W  Europe/Madrid");
        QTest::newRow("unquoted words") << QStringList{"New", "York,", "NY"}
                                        << QString::fromUtf8("New York City, New York, United States  40°43'N 74°00'W  America/New_York");
        QTest::newRow("southern and western") << QStringList{"sao paulo"}
                                              << QString::fromUtf8("São Paulo, São Paulo, Brazil  23°33'S 46°38'W  America/Sao_Paulo");
        QTest::newRow("eastern, quarter-hour zone") << QStringList{"Kathmandu"}
                                                    << QString::fromUtf8("Kathmandu, Bagmati Province, Nepal  27°42'N 85°19'E  Asia/Kathmandu");
    }
    void listsMatchesAsText() {
        QFETCH(QStringList, query);
        QFETCH(QString, firstLine);
        const SabianRun run = runSabian(QStringList{"places"} + query);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QString::fromUtf8(run.out).split('\n').first(), firstLine);
    }

    void listsMatchesAsJson() {
        const SabianRun run = runSabian({"places", "--json", "Springfield, USA"});
        QCOMPARE(run.status, 0);
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object["query"].toString(), QString("Springfield, USA"));
        const QJsonArray places = object["places"].toArray();
        QVERIFY(places.size() >= 5);
        // Places whose alternate name is Springfield ("Springfield Gardens") come too; the Springfields
        // themselves lie in many states.
        QStringList regions;
        double previousPopulation = 1e12;
        for (const QJsonValue& value : places) {
            const QJsonObject place = value.toObject();
            QCOMPARE(place["country"].toString(), QString("United States"));
            QCOMPARE(place["country_code"].toString(), QString("US"));
            QVERIFY(place["latitude"].toDouble() > 20 && place["latitude"].toDouble() < 50);
            QVERIFY(place["longitude"].toDouble() < -65 && place["longitude"].toDouble() > -125);  // west negative
            QVERIFY(place["zone"].toString().startsWith("America/"));
            QVERIFY(place["population"].toDouble() <= previousPopulation);
            previousPopulation = place["population"].toDouble();
            if (place["name"].toString() == QLatin1String("Springfield"))
                regions << place["region"].toString();
        }
        regions.removeDuplicates();
        QVERIFY2(regions.size() >= 5, qPrintable(regions.join(", ")));
    }

    void refusesWhatNamesNoPlace_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("made up") << "Xyzzyville";
        QTest::newRow("city known, none in that country") << "Springfield, Illinois, Spain";
        QTest::newRow("very long") << QString(100000, 'q');
        QTest::newRow("punctuation only") << ", ; . -";
        QTest::newRow("other script, no such place") << QString::fromUtf8("Ѫѫѭ");
    }
    void refusesWhatNamesNoPlace() {
        QFETCH(QString, query);
        for (const QStringList& options : {QStringList{}, QStringList{"--json"}}) {
            const SabianRun run = runSabian(QStringList{"places"} + options + QStringList{query});
            QCOMPARE(run.status, 2);
            QCOMPARE(run.out, QByteArray());
            QCOMPARE(QString::fromUtf8(run.err), "No place found for " + query.trimmed() + "\n");
        }
    }

    // What was asked for is said back with its invisible format characters escaped: a bidi override in it
    // cannot reorder the message on the terminal.
    void refusalEscapesFormatCharacters() {
        const QString query = QString("Xyz") + QChar(0x202E) + "ville" + QChar(0xFEFF);
        const SabianRun run = runSabian(QStringList{"places", query});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QByteArray("No place found for Xyz\\u202Eville\\uFEFF\n"));
    }

    void rejectsBadCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no query") << QStringList{"places"};
        QTest::newRow("blank query") << QStringList{"places", "  "};
        QTest::newRow("unknown option") << QStringList{"places", "--zone", "Madrid"};
        QTest::newRow("repeated option") << QStringList{"places", "--json", "--json", "Madrid"};
        QTest::newRow("control character in an option") << QStringList{"places", "--\x1e\x1b[2J", "Madrid"};
        QTest::newRow("help with a query") << QStringList{"places", "--help", "--help"};
    }
    void rejectsBadCommandLines() {
        QFETCH(QStringList, arguments);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 64);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("sabian: "));
        QVERIFY(run.err.contains("Usage: sabian places QUERY"));
        // One line, whatever was typed: no control character reaches the terminal.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        for (const char c : run.err.chopped(1))
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestPlacesCli)
#include "test_places_cli.moc"
