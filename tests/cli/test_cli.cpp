// End-to-end runs of the sabian command: readings, refusals with the windows' messages, usage errors, and the
// exit statuses scripts rely on.
#include "astrology/logic/AstrologyReading.h"
#include "catalogue/SabianCatalogue.h"
#include "tests/cli/SabianRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Passes the length along, because a string_view need not end in a zero byte.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Builds a complete reading by numbers. `hemisphere` is the flag itself, --east or --west, and the
// latitude is fixed at 40 degrees 0 minutes. --json is always included; tests of the text output
// remove it again, and others replace a value by finding its option in the list.
QStringList astrology(const QString& date, const QString& time, const QString& zone, const QString& lonDeg,
                      const QString& lonMin, const QString& hemisphere, bool dst) {
    QStringList a = {"astrology", "--name", "Test Person", "--date", date,        "--time", time,
                     "--zone",    zone,     "--lon-deg",   lonDeg,   "--lon-min", lonMin,   hemisphere,
                     "--lat-deg", "40",     "--lat-min",   "0",      "--json"};
    if (dst)
        a << "--dst";
    return a;
}

// A symbol object of the output against the catalogue.
void checkSymbol(const QJsonObject& symbol, int number) {
    // A failed QCOMPARE returns from this helper alone: the test is marked as failed, but the
    // caller carries on with its next statement.
    QCOMPARE(symbol["number"].toInt(), number);
    QCOMPARE(symbol["label"].toString(), QString::fromStdString(DegreeLabel(SymbolNumber(number))));
    QCOMPARE(symbol["text"].toString(), utf8(CatalogueEntry(SymbolNumber(number)).SymbolText));
    QCOMPARE(symbol["interpretation"].toString(), utf8(CatalogueEntry(SymbolNumber(number)).Interpretation));
}

// True when `text` holds a control character (C0, DEL, or C1 in UTF-8) other than the line break.
bool hasControlCharacter(const QByteArray& text) {
    // Works on bytes, not characters. A C1 control is the byte C2 followed by 80 to 9F, so U+009B
    // (C2 9B) is found, while the degree sign used in labels (C2 BA) and an accented letter such
    // as C3 A9 pass.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20, so
        // accented text would be reported as control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F
            || (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F))
            return true;
    }
    return false;
}

QJsonObject onlyObject(const SabianRun& run) {
    QJsonParseError error;
    // fromJson also reports an error for text left over after the object, so extra output around
    // the JSON is noticed. On an error the document is null and an empty object is returned; the
    // warning gives the reason, and the callers' comparisons then fail.
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not one JSON object: %s", qPrintable(error.errorString()));
    return document.object();
}

}  // namespace

// The test links the program's own reading and catalogue code and compares the command's output
// with it, so symbol texts are not copied here. The reference degrees, messages and statuses are
// written out, because they must not change along with that code.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    // The readings of the reference table, through the command line, to the exact whole degree.
    void astrologyJson_data() {
        // `degrees` holds the seven bodies in the order of ReadingBodyNames, each as a whole
        // degree from 0 to 359.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("universal");
        QTest::addColumn<QList<int>>("degrees");
        QTest::newRow("2000-01-01 12:00 GMT") << astrology("2000-01-01", "12:00", "29", "0", "0", "--west", false)
                                              << "2000-01-01T12:00" << QList<int>{280, 223, 271, 241, 327, 25, 40};
        // 1900 is the first year accepted and the last row's 2050 the final one; usageErrors has
        // 1899 and 2051 on the other side of both limits.
        QTest::newRow("1900-01-01 00:00 GMT") << astrology("1900-01-01", "00:00", "29", "0", "0", "--west", false)
                                              << "1900-01-01T00:00" << QList<int>{280, 272, 259, 306, 283, 241, 267};
        // A zone can be given by its text in the list as well as by row number. The "+5.3" in it
        // means 5 hours 30 minutes, so midnight becomes 18:30 on the day before and the date
        // changes too.
        QTest::newRow("1947 India by list text")
            << astrology("1947-08-15", "00:00", "Indian Time, IST, +5.3", "77", "13", "--east", false)
            << "1947-08-14T18:30" << QList<int>{141, 117, 126, 135, 90, 229, 133};
        // Row 27 is five hours behind Greenwich and --dst takes one off: 10:00 + 4:00 = 14:00.
        QTest::newRow("1985 New York, daylight saving")
            << astrology("1985-06-07", "10:00", "27", "74", "00", "--west", true) << "1985-06-07T14:00"
            << QList<int>{76, 314, 76, 31, 88, 317, 233};
        // Without --dst row 20 is one hour ahead, so 14:00 becomes 13:00. The zone list does not
        // apply summer time by itself, even for a date in July.
        QTest::newRow("1985 Madrid") << astrology("1985-07-20", "14:00", "20", "3", "42", "--west", false)
                                     << "1985-07-20T13:00" << QList<int>{117, 149, 143, 75, 117, 313, 231};
        // Spaces around a number and a leading zero are accepted: " 0 " and "07" read as 0 degrees
        // 7 minutes.
        QTest::newRow("1990 London, padded minutes")
            << astrology("1990-06-10", "09:15", "16", " 0 ", "07", "--west", false) << "1990-06-10T08:15"
            << QList<int>{79, 280, 57, 42, 7, 104, 294};
        QTest::newRow("2050-12-31 23:59 GMT") << astrology("2050-12-31", "23:59", "29", "0", "0", "--west", false)
                                              << "2050-12-31T23:59" << QList<int>{280, 144, 258, 233, 5, 155, 307};
    }
    void astrologyJson() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, universal);
        QFETCH(QList<int>, degrees);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QJsonObject reading = onlyObject(run);
        QCOMPARE(reading["universal_time"].toString(), universal);
        const QJsonArray bodies = reading["bodies"].toArray();
        QCOMPARE(bodies.size(), 7);
        const QStringList panels = {"Karmic Condition", "Focus", "Quest"};
        for (int b = 0; b < 7; ++b) {
            const QJsonObject body = bodies[b].toObject();
            QCOMPARE(body["body"].toString(), utf8(ReadingBodyNames[std::size_t(b)]));
            QCOMPARE(body["degree"].toInt(), degrees[b]);
            // The degree is the longitude rounded down, not to the nearest: 280.9 would still be
            // 280.
            QCOMPARE(int(std::floor(body["longitude"].toDouble())), degrees[b]);
            // Each degree leads to three neighbouring symbols. The list goes round at the end:
            // degree 0 gives 360, 1 and 2.
            const SymbolTriple triple = Symbol_Numbers(degrees[b]);
            // The order must match `panels`, as both are read with the same index.
            const int numbers[3] = {triple.Karmic, triple.Focus, triple.Quest};
            const QJsonArray symbols = body["symbols"].toArray();
            QCOMPARE(symbols.size(), 3);
            for (int p = 0; p < 3; ++p) {
                QCOMPARE(symbols[p].toObject()["panel"].toString(), panels[p]);
                checkSymbol(symbols[p].toObject(), numbers[p]);
            }
        }
    }

    // 17 significant digits carry the longitude without loss.
    void longitudeRoundTrips() {
        const SabianRun run = runSabian(astrology("1900-01-01", "00:00", "29", "0", "0", "--west", false));
        const QJsonArray bodies = onlyObject(run)["bodies"].toArray();
        // Only the year is set, so the test relies on BirthData starting out as 1 January, 00:00,
        // without daylight saving. An empty ZoneOffset stands for row 29, which is GMT.
        BirthData birth;
        birth.Year = 1900;
        const AstrologyReading reading = assembleReading(birth, ZoneOffset{});
        // Compared with == on purpose: QCOMPARE allows doubles a small relative difference and
        // would let a loss in the last digits pass.
        for (int b = 0; b < 7; ++b)
            QVERIFY(bodies[b].toObject()["longitude"].toDouble() == reading.Bodies[std::size_t(b)].Longitude);
    }

    // --precise: the precise engine's longitudes and degrees, named in the JSON and in the text; without it the
    // mean-orbit positions, named too.
    void precisePositions_data() {
        QTest::addColumn<bool>("precise");
        QTest::newRow("mean orbits") << false;
        QTest::newRow("precise") << true;
    }
    void precisePositions() {
        QFETCH(bool, precise);
        QStringList arguments = astrology("1985-06-07", "10:00", "27", "74", "00", "--west", true);
        if (precise)
            arguments << "--precise";
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 0);
        const QJsonObject reading = onlyObject(run);
        QCOMPARE(reading["positions"].toString(), precise ? QStringLiteral("precise") : QStringLiteral("mean-orbit"));

        // The same birth as in `arguments`, built directly. The position is left out, and the
        // longitudes must agree without it.
        BirthData birth;
        birth.Year = 1985;
        birth.Month = 6;
        birth.Day = 7;
        birth.Hour = 10;
        birth.IsDST = true;
        // Row 27 exists in the list, so the result of Zone_Calculation can be dereferenced at
        // once. The engine must match the flag given to the command.
        const AstrologyReading expected = assembleReading(
            birth, *Zone_Calculation(27), precise ? PositionEngine::Precise : PositionEngine::MeanOrbit);
        const QJsonArray bodies = reading["bodies"].toArray();
        for (int b = 0; b < 7; ++b) {
            QVERIFY(bodies[b].toObject()["longitude"].toDouble() == expected.Bodies[std::size_t(b)].Longitude);
            QCOMPARE(bodies[b].toObject()["degree"].toInt(), expected.Bodies[std::size_t(b)].Degree);
        }
        // Jupiter is the proof that the flag has an effect: the engines put it on either side of a
        // whole degree, 316 against 317. The comparisons above would also pass if both engines
        // gave the same positions.
        QCOMPARE(bodies[int(ReadingBody::Jupiter)].toObject()["degree"].toInt(), precise ? 316 : 317);

        // The same birth once more as text, where the line that names the engine must begin at the
        // start of a line.
        arguments.removeAll("--json");
        const QString text = QString::fromUtf8(runSabian(arguments).out);
        QVERIFY(text.contains(precise ? "\nPositions: precise" : "\nPositions: mean orbits"));
    }

    void plainReadingShowsEveryPanel() {
        // 21 March at 00:00 GMT puts the Sun just after the start of Aries, where the first of its
        // three symbols lies at the other end of the list.
        QStringList arguments = astrology("2000-03-21", "00:00", "29", "0", "0", "--west", false);
        arguments.removeAll("--json");
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.out);
        // The leading line break makes sure that each body opens a line of its own and is not just
        // mentioned within a symbol's text.
        for (const std::string_view body : ReadingBodyNames)
            QVERIFY(text.contains("\n" + utf8(body) + " at "));
        // One panel of each kind for each of the seven bodies. The count is exact, so the panel
        // names must not turn up anywhere else in the output.
        QCOMPARE(text.count("Karmic Condition"), 7);
        QCOMPARE(text.count("Quest"), 7);
        // The Sun just past 0 degrees: 30º Pisces first, then 1º and 2º Aries.
        QVERIFY(text.contains(QString::fromUtf8("30\u00BA Pisces, number 360")));
        // Numbers run on through the signs at 30 degrees each: 1 Aries is number 1, and 30 Pisces,
        // in the twelfth sign, is 11 * 30 + 30 = 360.
        QVERIFY(text.contains(QString::fromUtf8("1\u00BA Aries, number 1")));
    }

    // A refused input: the window's message alone on standard error, nothing on standard output, status 2.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QStringList a = astrology("2000-01-01", "12:00", "29", "0", "0", "--west", false);
        // Replaces the value that follows an option. The list is taken by value, so `a` stays
        // valid for the next row. The option must be present: indexOf would otherwise return -1
        // and the command word at index 0 would be overwritten.
        auto with = [](QStringList list, const QString& option, const QString& value) {
            list[list.indexOf(option) + 1] = value;
            return list;
        };
        QTest::newRow("spaces for a name") << with(a, "--name", "   ") << QByteArray() << "Please Enter Name";
        // Text that does not read as a number gets the same message as a number out of range.
        QTest::newRow("12a") << with(a, "--lon-deg", "12a") << QByteArray()
                             << "Please Enter Value Between 0 And 179 in the Degree of Longitude";
        // The -5 has to be taken as the value of --lon-deg. Were it read as an option, the run
        // would end as a usage error with status 64 instead of 2.
        QTest::newRow("a negative degree") << with(a, "--lon-deg", "-5") << QByteArray()
                                           << "Please Enter Value Between 0 And 179 in the Degree of Longitude";
        // The two spaces before "Minute" belong to the message, which is compared exactly.
        QTest::newRow("empty minutes") << with(a, "--lat-min", "") << QByteArray()
                                       << "Please Enter Value Between 0 And 59 in the  Minute of Latitude";
        // 1900 is divisible by 100 but not by 400, so it is no leap year. This message has no
        // space before its "!", whereas the one for 31 April has.
        QTest::newRow("29 February 1900")
            << with(a, "--date", "1900-02-29") << QByteArray() << "Please Enter Correct Date Or Month!";
        QTest::newRow("31 April") << with(a, "--date", "2000-04-31") << QByteArray()
                                  << "Please Enter Correct Date Or Month !";
        QTest::newRow("numerology without letters")
            << QStringList{"numerology", "  12", "!"} << QByteArray() << "Please Enter Your Problem or Name !";
        // A lone "-" makes the command read its text from standard input, here two line breaks and
        // no letter.
        QTest::newRow("numerology from empty input")
            << QStringList{"numerology", "-"} << QByteArray("\n\n") << "Please Enter Your Problem or Name !";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const SabianRun run = runSabian(arguments, input);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // The message stands alone, without the "sabian: " that begins a usage error.
        QCOMPARE(QString::fromUtf8(run.err), message + "\n");
    }

    // A usage error: status 64, nothing on standard output, one line on standard error.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QStringList a = astrology("2000-01-01", "12:00", "29", "0", "0", "--west", false);
        auto with = [](QStringList list, const QString& option, const QString& value) {
            list[list.indexOf(option) + 1] = value;
            return list;
        };
        // An empty argument list: the command does not wait for input but reports the missing
        // command.
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"horoscope"};
        QTest::newRow("year 1899") << with(a, "--date", "1899-12-31");
        QTest::newRow("year 2051") << with(a, "--date", "2051-01-01");
        QTest::newRow("month 13") << with(a, "--date", "2000-13-01");
        // A day that no month has is a usage error, while 31 April in refusals_data has a possible
        // day in the wrong month and gets the window's message with status 2.
        QTest::newRow("day 32") << with(a, "--date", "2000-01-32");
        QTest::newRow("day 0") << with(a, "--date", "2000-01-00");
        QTest::newRow("date in another shape") << with(a, "--date", "01/01/2000");
        QTest::newRow("hour 24") << with(a, "--time", "24:00");
        QTest::newRow("minute 60") << with(a, "--time", "12:60");
        // Rows are numbered from 0 to 70, so 71 is the first past the end.
        QTest::newRow("zone row 71") << with(a, "--zone", "71");
        QTest::newRow("zone text unknown") << with(a, "--zone", "Mars Standard Time");
        // QStringList(a) makes a copy to append to, so `a` stays unchanged for the rows that
        // follow.
        QTest::newRow("unknown option") << QStringList(a) + QStringList{"--seconds", "30"};
        // The list already holds --west, so adding --east gives both directions at once.
        QTest::newRow("east and west") << QStringList(a) + QStringList{"--east"};
        // Cuts the list off before --lat-deg, which also drops the minutes and --json behind it.
        QTest::newRow("missing latitude") << a.mid(0, a.indexOf("--lat-deg"));
        QTest::newRow("numerology without text") << QStringList{"numerology", "--json"};
        QTest::newRow("symbol 0") << QStringList{"symbol", "0"};
        QTest::newRow("symbol 361") << QStringList{"symbol", "361"};
        QTest::newRow("symbol twelve") << QStringList{"symbol", "twelve"};
        QTest::newRow("oracle seed not a number") << QStringList{"oracle", "--seed", "-1"};
        // A value is the whole argument: a line break after it is no part of a valid value.
        QTest::newRow("date with a line break") << with(a, "--date", "2000-01-01\n");
        QTest::newRow("time with a line break") << with(a, "--time", "12:00\n");
        QTest::newRow("zone row with a line break") << with(a, "--zone", "29\n");
        QTest::newRow("seed with a line break") << QStringList{"oracle", "--seed", "5\n"};
        QTest::newRow("symbol with a line break") << QStringList{"symbol", "5\n"};
        QTest::newRow("date given twice") << QStringList(a) + QStringList{"--date", "2000-01-02"};
        QTest::newRow("flag given twice") << QStringList{"zones", "--json", "--json"};
        QTest::newRow("seed given twice") << QStringList{"oracle", "--seed", "1", "--seed", "2"};
        QTest::newRow("help with an argument") << QStringList{"--help", "astrology"};
        QTest::newRow("version with an argument") << QStringList{"--version", "2"};
        // Typed text in the message cannot break its one line or reach the terminal as a command.
        QTest::newRow("unknown command with a line break") << QStringList{"horo\nscope"};
        // An escape sequence that would clear the terminal, then a carriage return. Both must come
        // out of the message in a harmless form, as hasControlCharacter checks.
        QTest::newRow("argument with an escape code") << QStringList{"zones", "\x1b[2J\r"};
        QTest::newRow("unknown option with a C1 control") << QStringList{"symbol", "5", QString("--a") + QChar(0x9B)};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 64);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("sabian: "));
        // Exactly one line break, and at the very end: together with the next check on the ending
        // this proves that the message is a single line, even when the typed text held a break.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        QVERIFY(!hasControlCharacter(run.err));
    }

    // A negative number is a number out of range, not an unknown option.
    void negativeSymbolNumber_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-1") << QStringList{"symbol", "-1"};
        QTest::newRow("-400 with --json") << QStringList{"symbol", "--json", "-400"};
    }
    void negativeSymbolNumber() {
        QFETCH(QStringList, arguments);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 64);
        // An unknown option would end with status 64 too, so only the wording shows that -1 was
        // taken as a number. --json before the number must not change that.
        QVERIFY2(run.err.startsWith("sabian: the symbol number must lie from 1 to 360. "), run.err.constData());
    }

    // Typed text in the text output shows its control characters as escapes: a name cannot add lines of its
    // own to the reading or send the terminal a command.
    void nameIsPrintedSafely_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("forged line") << "Ann\nSabian Symbols Astrology reading for Eve"
                                     << QByteArray("Ann\\nSabian Symbols Astrology reading for Eve");
        QTest::newRow("carriage return over the line") << "Ann\rEve" << QByteArray("Ann\\rEve");
        QTest::newRow("escape code clearing the screen") << "Ann\x1b[2J\x1b[H" << QByteArray("Ann\\x1B[2J\\x1B[H");
        QTest::newRow("tab, bell and DEL") << "A\tn\an\x7f" << QByteArray("A\\tn\\x07n\\x7F");
        QTest::newRow("C1 control sequence introducer")
            << QString("Ann") + QChar(0x9B) + "31m" << QByteArray("Ann\\u009B31m");
        // Not a control character but an invisible formatting one, which hasControlCharacter does
        // not look for; only the exact comparison of the first line covers this row and the next.
        QTest::newRow("right-to-left override reordering the line")
            << QString("Ann") + QChar(0x202E) + "evE" << QByteArray("Ann\\u202EevE");
        QTest::newRow("zero-width space, joiner and line separator")
            << QString("A") + QChar(0x200B) + "n" + QChar(0x200D) + "n" + QChar(0x2028)
            << QByteArray("A\\u200Bn\\u200Dn\\u2028");
        // The literals are split after \xA9 because a hex escape takes in all hex digits that
        // follow, and the "e" of the name would become part of it. Letters with accents must pass
        // unchanged.
        QTest::newRow("accents kept") << QString::fromUtf8(
            "Ren\xC3\xA9"
            "e \xC3\x98ster")
                                      << QByteArray(
                                             "Ren\xC3\xA9"
                                             "e \xC3\x98ster");
    }
    void nameIsPrintedSafely() {
        QFETCH(QString, name);
        QFETCH(QByteArray, shown);
        QStringList arguments = astrology("2000-01-01", "12:00", "29", "0", "0", "--west", false);
        arguments.removeAll("--json");
        // Replaced in the finished list, since astrology() has a fixed name.
        arguments[arguments.indexOf("--name") + 1] = name;
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 0);
        // Cuts at the first line break, so a break let through from the name would shorten this
        // line and fail the comparison.
        QCOMPARE(run.out.left(run.out.indexOf('\n')), "Sabian Symbols Astrology reading for " + shown);
        QVERIFY(!hasControlCharacter(run.out));
    }

    void numerology_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("number");
        // The numbers fit letter values that run from 1 to 9 and start again at J and S: J 1 + O 6
        // + H 8 + N 5 = 20. The sum is kept whole, not reduced to one digit.
        QTest::newRow("JOHN") << QStringList{"numerology", "--json", "JOHN"} << QByteArray() << 20;
        // Two arguments make one text: MARY is 4 + 1 + 9 + 7 = 21 and SMITH 1 + 4 + 9 + 2 + 8 =
        // 24, together 45. The space adds nothing.
        QTest::newRow("words joined by one space")
            << QStringList{"numerology", "--json", "MARY", "SMITH"} << QByteArray() << 45;
        // The same letters in lower case, with line breaks between them, must give the same 45.
        QTest::newRow("standard input, line breaks kept")
            << QStringList{"numerology", "--json", "-"} << QByteArray("mary\nsmith\n") << 45;
    }
    void numerology() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, number);
        const SabianRun run = runSabian(arguments, input);
        QCOMPARE(run.status, 0);
        const QJsonObject symbol = onlyObject(run);
        checkSymbol(symbol, number);
        // The four members are those read by checkSymbol; anything added to the object fails here.
        QCOMPARE(symbol.size(), 4);
    }

    void oracleDrawIsRepeatableWithASeed() {
        const SabianRun first = runSabian({"oracle", "--seed", "12345", "--json"});
        const SabianRun second = runSabian({"oracle", "--seed", "12345", "--json"});
        QCOMPARE(first.status, 0);
        // The outputs are compared byte for byte, so the picture has to follow from the seed as
        // well as the symbol.
        QCOMPARE(first.out, second.out);
        const QJsonObject drawing = onlyObject(first);
        const int number = drawing["number"].toInt();
        // Checked before checkSymbol, which uses the number to look up the catalogue. QVERIFY
        // leaves the test on failure, so no number outside 1 to 360 gets that far.
        QVERIFY(number >= 1 && number <= 360);
        checkSymbol(drawing, number);
        const int picture = drawing["picture"].toInt();
        // A missing "picture" reads as 0 and fails the lower limit.
        QVERIFY(picture >= 1 && picture <= 8);
    }

    void symbolWithEmptyInterpretation() {
        // Symbol 57 has no interpretation in the catalogue. That is no error: the status is still
        // 0 and the symbol is printed with an empty text.
        const SabianRun run = runSabian({"symbol", "57", "--json"});
        QCOMPARE(run.status, 0);
        checkSymbol(onlyObject(run), 57);
        QVERIFY(onlyObject(run)["interpretation"].toString().isEmpty());
    }

    void zones() {
        const SabianRun run = runSabian({"zones", "--json"});
        QCOMPARE(run.status, 0);
        const QJsonArray rows = onlyObject(run)["zones"].toArray();
        // The rows are 0 to 70, the same numbers that --zone accepts.
        QCOMPARE(rows.size(), 71);
        QCOMPARE(rows[34].toObject()["text"].toString(), QString("Indian Time, IST, +5.3"));
        // These are the hours and minutes to add to local time to reach universal time, so they
        // have the opposite sign to the text, and both parts carry it: -5 and -30 take midnight
        // back to 18:30.
        QCOMPARE(rows[34].toObject()["hours"].toInt(), -5);
        QCOMPARE(rows[34].toObject()["minutes"].toInt(), -30);
        // A zone behind Greenwich by a half hour has positive minutes, which guards against a sign
        // fixed for all rows.
        QCOMPARE(rows[50].toObject()["minutes"].toInt(), 30);
    }

    void helpAndVersion() {
        const SabianRun help = runSabian({"--help"});
        QCOMPARE(help.status, 0);
        // The general help must show how each of these commands is called, not merely mention its
        // name.
        for (const char* command : {"astrology", "numerology", "oracle", "symbol", "zones"})
            QVERIFY(help.out.contains(QByteArray("sabian ") + command));
        const SabianRun astrologyHelp = runSabian({"astrology", "--help"});
        QCOMPARE(astrologyHelp.status, 0);
        QVERIFY(astrologyHelp.out.contains("--lon-deg"));
        const SabianRun version = runSabian({"--version"});
        QCOMPARE(version.status, 0);
        // The whole output is compared, so this has to be changed together with the version
        // number.
        QCOMPARE(version.out, QByteArray("sabian 1.25\n"));
        // --json beside --help, on either side, still asks for the help.
        for (const QStringList& arguments : {QStringList{"--help", "--json"}, QStringList{"--json", "--help"}}) {
            const SabianRun withJson = runSabian(arguments);
            QCOMPARE(withJson.status, 0);
            // Equal to the plain help, byte for byte: --json neither changes its form nor turns
            // the call into a usage error, although other arguments beside --help do.
            QCOMPARE(withJson.out, help.out);
        }
    }
};

// Supplies main() with a QCoreApplication and no window system, so the test can run on a machine
// without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
