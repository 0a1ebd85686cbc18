// `sabian places`: the atlas's matches as text and JSON, how a row matched, what it prints typed back, the
// refusals when nothing matches or a region or country is unknown, usage errors.
#include "tests/cli/SabianRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

// Runs `sabian places` with various queries and checks standard output, standard error and the
// exit status together. Three statuses are told apart: 0 with matches on standard output, 2 when
// the query names no known place, region or country, and 64 for a wrong command line. In both
// kinds of failure standard output stays empty and the message goes to standard error. Most slots
// take their rows from the function of the same name ending in _data. The expected places and
// their order come from the program's atlas, so a change to its data can change these results.
class TestPlacesCli : public QObject {
    Q_OBJECT

private slots:
    // A line consists of the place, its coordinates and its time zone, set apart by two spaces.
    // The coordinates are whole degrees and minutes with a letter for the hemisphere, where the
    // JSON output uses signed numbers.
    void listsMatchesAsText_data() {
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("city, region, country")
            << QStringList{"Madrid, Madrid, Spain"}
            << QString::fromUtf8("Madrid, Madrid, Spain  40°25'N 3°42'W  Europe/Madrid");
        // Three separate arguments act as the one query "New York, NY". The row found has another
        // main name, so the line adds the name that matched in brackets.
        QTest::newRow("unquoted words")
            << QStringList{"New", "York,", "NY"}
            << QString::fromUtf8(
                   "New York City (also called New York), New York, United States  40°43'N 74°00'W  America/New_York");
        // The query has neither capitals nor the accent, yet it finds "São Paulo", which is
        // printed in its full spelling.
        QTest::newRow("southern and western")
            << QStringList{"sao paulo"}
            << QString::fromUtf8("São Paulo, São Paulo, Brazil  23°33'S 46°38'W  America/Sao_Paulo");
        QTest::newRow("eastern, quarter-hour zone")
            << QStringList{"Kathmandu"}
            << QString::fromUtf8("Kathmandu, Bagmati Province, Nepal  27°42'N 85°19'E  Asia/Kathmandu");
    }
    void listsMatchesAsText() {
        QFETCH(QStringList, query);
        QFETCH(QString, firstLine);
        const SabianRun run = runSabian(QStringList{"places"} + query);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        // Only the best match is fixed; how many others follow is left open. On empty output split
        // still gives one empty string, so first() is valid.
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
        // The lower bound also makes sure that the loop below has rows to check.
        QVERIFY(places.size() >= 5);
        // The Springfields themselves first, in many states, most populous first; then the places that carry
        // the name among their other names ("Springfield Gardens"), most populous first too.
        QStringList regions;
        // Tells which of the two groups the loop is in. It may change from false to true once,
        // when the first place matched by another name appears.
        bool byOtherName = false;
        // Larger than any real population, so the first row of a group passes the comparison
        // whatever its size.
        double previousPopulation = 1e12;
        for (const QJsonValue& value : places) {
            const QJsonObject place = value.toObject();
            QCOMPARE(place["country"].toString(), QString("United States"));
            QCOMPARE(place["country_code"].toString(), QString("US"));
            // A rough box around the United States, wide enough for its places called Springfield.
            // It would catch swapped coordinates or a lost minus sign.
            QVERIFY(place["latitude"].toDouble() > 20 && place["latitude"].toDouble() < 50);
            QVERIFY(place["longitude"].toDouble() < -65 && place["longitude"].toDouble() > -125);  // west negative
            QVERIFY(place["zone"].toString().startsWith("America/"));
            QCOMPARE(place["matched_name"].toString().toLower(), QString("springfield"));
            // The line above ignores case, so it holds for both groups; what separates them is
            // whether the main name is the one that matched.
            const bool other = place["name"] != place["matched_name"];
            QVERIFY2(!byOtherName || other, "a Springfield after a place matched by another name");
            // The population order starts again with the second group. With rows of 150000 and
            // 60000 in the first group, a second group may begin with 90000, which would fail if
            // the limit were still 60000.
            if (other != byOtherName)
                previousPopulation = 1e12;
            byOtherName = other;
            QVERIFY(place["population"].toDouble() <= previousPopulation);
            previousPopulation = place["population"].toDouble();
            // Just the places whose main name matched count towards the "many states" checked
            // after the loop.
            if (!other)
                regions << place["region"].toString();
        }
        // Without a row of the second kind, the checks on the order of the two groups would have
        // tested nothing.
        QVERIFY(byOtherName);
        // The same state can occur more than once, so duplicates go before the distinct states are
        // counted.
        regions.removeDuplicates();
        QVERIFY2(regions.size() >= 5, qPrintable(regions.join(", ")));
    }

    // A place of that very name comes first; a bigger place that once bore the name follows, saying so.
    void saysHowARowMatched() {
        const SabianRun run = runSabian({"places", "Islamabad"});
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        // value(0) gives an empty string when there are no lines, so an empty output fails here
        // with a message and not with an index error.
        QVERIFY2(lines.value(0).startsWith("Islamabad, Islamabad, Pakistan  "), run.out.constData());
        // The region is left open by [^,]+, and the line may stand anywhere in the list. It must
        // occur exactly once, so the old name does not list the same city twice.
        QVERIFY2(lines.filter(QRegularExpression("^Chattogram \\(also called Islamabad\\), [^,]+, Bangladesh  ")).size()
                     == 1,
                 run.out.constData());
    }

    // What sabian prints for a place can be typed back and finds the same place first, also in a country whose
    // official name holds a comma.
    void printedPlacesTypeBack_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("British Virgin Islands") << "Road Town";
        QTest::newRow("U.S. Virgin Islands") << "Charlotte Amalie";
        QTest::newRow("Caribbean Netherlands") << "Kralendijk";
        QTest::newRow("Kosovo") << "Prizren";
        QTest::newRow("a name that held a comma") << "Basford - Stoke-on-Trent";
    }
    // The printed name goes back in as a query and must give the same first line, with its
    // coordinates and zone. A place that was merely similar would differ in these.
    void printedPlacesTypeBack() {
        QFETCH(QString, query);
        const SabianRun first = runSabian({"places", query});
        QCOMPARE(first.status, 0);
        const QString line = QString::fromUtf8(first.out).section('\n', 0, 0);
        // Two spaces end the name part, so this cuts "name, region, country" off the coordinates
        // and the zone.
        const QString printed = line.section("  ", 0, 0);
        // More than two commas would mean that a name itself contains one, and typed back it would
        // be split in the wrong place.
        QVERIFY2(printed.count(',') <= 2 && printed.startsWith(query + ", "), qPrintable(line));
        const SabianRun again = runSabian({"places", printed});
        QCOMPARE(again.status, 0);
        QCOMPARE(QString::fromUtf8(again.out).section('\n', 0, 0), line);
    }

    void refusesWhatNamesNoPlace_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("made up") << "Xyzzyville";
        // Illinois and Spain are both known, so the answer is that no place was found. An unknown
        // word in their position gives the other message, tested further down.
        QTest::newRow("city known, none in that country") << "Springfield, Illinois, Spain";
        QTest::newRow("very long") << QString(100000, 'q');
        QTest::newRow("punctuation only") << ", ; . -";
        QTest::newRow("other script, no such place") << QString::fromUtf8("Ѫѫѭ");
    }
    void refusesWhatNamesNoPlace() {
        QFETCH(QString, query);
        // With --json the refusal is the same: plain text on standard error, and no empty JSON
        // object on standard output.
        for (const QStringList& options : {QStringList{}, QStringList{"--json"}}) {
            const SabianRun run = runSabian(QStringList{"places"} + options + QStringList{query});
            QCOMPARE(run.status, 2);
            QCOMPARE(run.out, QByteArray());
            // The query is repeated in full, even the one of 100000 letters.
            QCOMPARE(QString::fromUtf8(run.err), "No place found for " + query.trimmed() + "\n");
        }
    }

    // The message names the one part that is not known, not the whole query: for "Salem, Oregon,
    // Untied States" it passes over Oregon.
    void refusesUnknownRegionsAndCountries_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("error");
        QTest::newRow("misspelt state") << "Salem, Oregn"
                                        << "No region or country called 'Oregn'\n";
        QTest::newRow("misspelt country") << "Salem, Oregon, Untied States"
                                          << "No region or country called 'Untied States'\n";
        QTest::newRow("a county") << "Springfield, Sangamon, IL, USA"
                                  << "No region or country called 'Sangamon'\n";
        // The escape character begins a sequence that clears a terminal; it must come back as the
        // four visible characters \x1B.
        QTest::newRow("control characters shown safely") << "Salem, Ore\x1b[2Jgn"
                                                         << "No region or country called 'Ore\\x1B[2Jgn'\n";
    }
    void refusesUnknownRegionsAndCountries() {
        QFETCH(QString, query);
        QFETCH(QString, error);
        const SabianRun run = runSabian({"places", query});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), error);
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
        // An argument of blanks counts as no query and is a usage error, unlike punctuation, which
        // is searched for and not found.
        QTest::newRow("blank query") << QStringList{"places", "  "};
        QTest::newRow("unknown option") << QStringList{"places", "--zone", "Madrid"};
        QTest::newRow("repeated option") << QStringList{"places", "--json", "--json", "Madrid"};
        QTest::newRow("control character in an option") << QStringList{"places", "--\x1e\x1b[2J", "Madrid"};
        // The row passes --help twice, and even a request for help is then refused.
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
        // chopped(1) leaves out the final line break, which is itself below 0x20. The cast matters
        // where char is signed: a byte such as 0xC3 would be negative and would fail the
        // comparison although it is no control character.
        for (const char c : run.err.chopped(1))
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestPlacesCli)
#include "test_places_cli.moc"
