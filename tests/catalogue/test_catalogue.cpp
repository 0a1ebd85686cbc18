// The catalogue as the program carries it (labels, signs, empty slots) and the shape rules that guard the
// content file.
#include "catalogue/CatalogueShape.h"
#include "catalogue/SabianCatalogue.h"
#include "common/Utf8.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Checks the 360 catalogue entries built into the program and the parser that judges the
// tab-separated file they are compared with. One group of tests reads entries by number and looks
// at labels, signs, empty slots, repeated text and agreement with the file on disk. The other
// group builds a well-formed text in memory, changes or cuts one line of it, and looks at the line
// numbers and messages the parser reports. The tests share no state: those that alter text start
// from a fresh copy, so they can run in any order.
class TestCatalogue : public QObject {
    Q_OBJECT

private:
    // The length is passed along because a string_view need not end in a null character.
    static QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

    // A well-formed file, for the shape rules to be broken one at a time.
    static std::string validFile() {
        std::string text = "number\tsign\tsymbol\tinterpretation\n";
        for (int n = 1; n <= 360; ++n) {
            const bool empty = std::find(catalogue_shape::EmptyInterpretations.begin(),
                                         catalogue_shape::EmptyInterpretations.end(), n)
                               != catalogue_shape::EmptyInterpretations.end();
            // Subtracting 1 before dividing keeps a sign's 30th degree in that sign: 30 gives
            // index 0, 31 gives index 1. An empty interpretation still has its tab before it, so
            // the row keeps four fields.
            text += std::to_string(n) + "\t" + std::string(catalogue_shape::SignNames[(n - 1) / 30])
                    + "\tAn image for degree " + std::to_string(n) + ".\t"
                    + (empty ? "" : "What degree " + std::to_string(n) + " asks of you.") + "\n";
        }
        return text;
    }

    // Lines count from 1, and the line must exist: past the last newline, find gives npos, and
    // adding 1 would wrap the search round to the top of the text.
    static void replaceLine(std::string& text, int lineNumber, const std::string& line) {
        std::size_t start = 0;
        for (int i = 1; i < lineNumber; ++i)
            start = text.find('\n', start) + 1;
        const std::size_t end = text.find('\n', start);
        // The newline at end is left in place, so the lines after this one keep their numbers.
        text.replace(start, end - start, line);
    }

private slots:
    // The rows sit on the edges of signs, where an error of one would show: 30 must close Aries
    // and 31 open Taurus. In mid-sign, 255 is 8 full signs (240) plus 15, so the 15th degree of
    // the ninth sign.
    void degreeLabel_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("degree");
        QTest::addColumn<QString>("label");
        QTest::newRow("first") << 1 << 1 << QString::fromUtf8("1\u00BA Aries");
        QTest::newRow("30th degree is 30, not 0") << 30 << 30 << QString::fromUtf8("30\u00BA Aries");
        QTest::newRow("next sign") << 31 << 1 << QString::fromUtf8("1\u00BA Taurus");
        QTest::newRow("mid Sagittarius") << 255 << 15 << QString::fromUtf8("15\u00BA Sagittarius");
        QTest::newRow("Capricorn") << 280 << 10 << QString::fromUtf8("10\u00BA Capricorn");
        QTest::newRow("last") << 360 << 30 << QString::fromUtf8("30\u00BA Pisces");
    }
    void degreeLabel() {
        QFETCH(int, number);
        QFETCH(int, degree);
        QFETCH(QString, label);
        QCOMPARE(DegreeInSign(SymbolNumber(number)), degree);
        QCOMPARE(QString::fromStdString(DegreeLabel(SymbolNumber(number))), label);
    }

    void everySlotHasItsSignAndText() {
        // Slot 0 belongs to no degree and must read as blank; symbols are numbered from 1.
        QVERIFY(CatalogueEntry(0).SignName.empty());
        QVERIFY(CatalogueEntry(0).SymbolText.empty());
        QVERIFY(CatalogueEntry(0).Interpretation.empty());
        for (int n = 1; n <= 360; ++n) {
            const SabianEntry& entry = CatalogueEntry(SymbolNumber(n));
            QCOMPARE(utf8(entry.SignName), utf8(catalogue_shape::SignNames[(n - 1) / 30]));
            // This size is in bytes, so an accented letter counts for more than one.
            QVERIFY2(entry.SymbolText.size() >= 8, qPrintable(QString::number(n)));
        }
    }

    void exactlyTheListedInterpretationsAreEmpty() {
        QSet<int> empty;
        for (int n = 1; n <= 360; ++n)
            if (CatalogueEntry(SymbolNumber(n)).Interpretation.empty())
                empty.insert(n);
        // The numbers are written out here instead of being read from EmptyInterpretations, so
        // changing that list and the content together still fails this test.
        const QSet<int> expected{57, 73, 116, 133, 138, 174, 229, 235, 241, 250, 306, 335, 344, 358};
        QCOMPARE(empty, expected);
        QVERIFY(!CatalogueEntry(57).SymbolText.empty());
    }

    void compiledTextMatchesTheFile() {
        // é survives the trip through the generated source, and the program's table is the file's table.
        QFile file(QStringLiteral(CATALOGUE_TSV));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto parsed = catalogue_shape::parseCatalogue(std::string_view(bytes.constData(), bytes.size()));
        // A file short of rows is reported as a problem too, so this also keeps the loop below
        // from passing on a shortened table.
        QVERIFY(parsed.problems.empty());
        for (const auto& row : parsed.rows) {
            QCOMPARE(utf8(CatalogueEntry(SymbolNumber(row.number)).SymbolText), utf8(row.symbolText));
            QCOMPARE(utf8(CatalogueEntry(SymbolNumber(row.number)).Interpretation), utf8(row.interpretation));
        }
    }

    void noSymbolTextOrInterpretationSentenceRepeats() {
        // Every image is told once, and no interpretation borrows a sentence from another.
        QHash<QString, int> symbols;
        QHash<QString, int> sentences;
        // The lookbehind splits at the space after a full stop, exclamation or question mark and
        // leaves the mark on its sentence: "One. Two." becomes "One." and "Two.".
        const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
        for (int n = 1; n <= 360; ++n) {
            const SabianEntry& entry = CatalogueEntry(SymbolNumber(n));
            const QString symbol = utf8(entry.SymbolText);
            QVERIFY2(
                !symbols.contains(symbol),
                qPrintable(QStringLiteral("symbols %1 and %2 share their text").arg(symbols.value(symbol)).arg(n)));
            symbols.insert(symbol, n);
            for (const QString& sentence : utf8(entry.Interpretation).split(sentenceEnd, Qt::SkipEmptyParts)) {
                // The sentence is stored as soon as it is checked, so a repeat within one
                // interpretation fails as well.
                QVERIFY2(!sentences.contains(sentence), qPrintable(QStringLiteral("symbols %1 and %2 share \"%3\"")
                                                                       .arg(sentences.value(sentence))
                                                                       .arg(n)
                                                                       .arg(sentence)));
                sentences.insert(sentence, n);
            }
        }
        // With 14 slots empty, 346 interpretations remain. More distinct sentences than that shows
        // that at least one text was split, so the comparison was not merely of whole
        // interpretations.
        QVERIFY(sentences.size() > 346);
    }

    void shapeRulesNameTheLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong sign") << 32 << "31\tAries\tAn image of a bull.\tText."
                                    << "should be \"Taurus\"";
        QTest::newRow("out of order") << 11 << "11\tAries\tAn image of a ram.\tText."
                                      << "expected symbol 10";
        QTest::newRow("short symbol") << 3 << "2\tAries\tShort.\tText."
                                      << "symbol text has 6 characters";
        QTest::newRow("long symbol") << 3 << QString("2\tAries\t%1\tText.").arg(QString(149, 'x'))
                                     << "symbol text has 149 characters";
        QTest::newRow("long interpretation") << 3 << QString("2\tAries\tA fine image.\t%1").arg(QString(712, 'x'))
                                             << "interpretation has 712 characters";
        QTest::newRow("listed slot filled") << 58 << "57\tTaurus\tAn image.\tNot allowed here."
                                            << "interpretation must be empty";
        // The closing tab matters: it makes an empty fourth field, where leaving it out would be
        // the missing field case below.
        QTest::newRow("other slot empty") << 59 << "58\tTaurus\tAn image.\t"
                                          << "interpretation is empty";
        QTest::newRow("curly quote") << 5 << QString::fromUtf8("4\tAries\tA \u201Cquoted\u201D image.\tText.")
                                     << "only printable ASCII";
        QTest::newRow("missing field") << 5 << "4\tAries\tAn image without a fourth field"
                                       << "expected 4";
    }
    void shapeRulesNameTheLine() {
        QFETCH(int, line);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        std::string text = validFile();
        replaceLine(text, line, replacement.toStdString());
        const auto parsed = catalogue_shape::parseCatalogue(text);
        QVERIFY(!parsed.problems.empty());
        bool found = false;
        // One broken line may bring several problems, so any of them may match, but the line and
        // the message must belong to the same one.
        for (const auto& p : parsed.problems)
            found = found || (p.line == line && QString::fromStdString(p.message).contains(message));
        QVERIFY2(found, qPrintable(QString::fromStdString(parsed.problems.front().message)));
    }

    void validFileAndAccentedTextPass() {
        std::string text = validFile();
        // The two escaped bytes are é in UTF-8, which must pass although the curly quotes above
        // are refused.
        replaceLine(text, 2, "1\tAries\tA woman and a seal on the shore.\tA caf\xC3\xA9 of new beginnings.");
        const auto parsed = catalogue_shape::parseCatalogue(text);
        QVERIFY(parsed.problems.empty());
        // Five bytes, four characters: the é takes two bytes but counts once.
        QCOMPARE(utf8CharacterCount("caf\xC3\xA9"), std::size_t(4));
    }

    void missingRowsAreCounted() {
        std::string text = validFile();
        // Cuts the text where the last row begins, leaving 359 whole rows. The tab in the search
        // keeps it from stopping at the "360." inside that row's own text.
        text.resize(text.rfind("360\t"));
        const auto parsed = catalogue_shape::parseCatalogue(text);
        QVERIFY(!parsed.problems.empty());
        // The count is looked for in the last problem, so the parser must add it after any others.
        QVERIFY(QString::fromStdString(parsed.problems.back().message).contains("359 symbols"));
    }
};

// No test opens a window, so the main function without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
