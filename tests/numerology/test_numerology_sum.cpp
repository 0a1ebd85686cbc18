// The letter sum: the values of the letters, what counts 0, the reduction into 1 to 360, texts too long
// for a 16-bit sum, and the same texts summed piece by piece.
#include "numerology/NumerologySum.h"

#include <QTest>
#include <string>

class TestNumerologySum : public QObject {
    Q_OBJECT

private slots:
    void letterValues() {
        const std::string rows[9] = {"AJS", "BKT", "CLU", "DMV", "ENW", "FOX", "GPY", "HQZ", "IR"};
        for (int value = 1; value <= 9; ++value)
            for (char c : rows[value - 1]) {
                QCOMPARE(LetterValue(c), value);
                QCOMPARE(LetterValue(char(c - 'A' + 'a')), value);
            }
        for (char c : std::string(" \t\n\r0129-!@[`{~\x7f"))
            QCOMPARE(LetterValue(c), 0);
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            QCOMPARE(LetterValue(char(byte)), 0);
    }

    void symbol_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("symbol");
        QTest::newRow("JOHN") << QByteArray("JOHN") << 20;
        QTest::newRow("MARY SMITH") << QByteArray("MARY SMITH") << 45;
        QTest::newRow("forty I's make 360") << QByteArray(40, 'I') << 360;
        QTest::newRow("forty-one I's make 369, reduced to 9") << QByteArray(41, 'I') << 9;
        QTest::newRow("hyphen, digit, space and ! count 0") << QByteArray("JO-HN 2!") << 20;
        QTest::newRow("spaces at both ends") << QByteArray("   JOHN  ") << 20;
        QTest::newRow("line breaks and tabs") << QByteArray("\tJO\r\nHN\n") << 20;
        QTest::newRow("361 is 1") << QByteArray(40, 'I') + "A" << 1;
        QTest::newRow("720 is 360") << QByteArray(80, 'I') << 360;
        QTest::newRow("pasted small letters") << QByteArray("john") << 20;
        QTest::newRow("mixed case") << QByteArray("Mary Smith") << 45;
        QTest::newRow("accented letter counts 0") << QByteArray("JO\xC3\xA9HN") << 20;
        QTest::newRow("no counted letter") << QByteArray(" 12 -!\n") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        // A million letters sum to far more than a 16-bit sum holds: 1,000,000 x 9 = 9,000,000, which is
        // 25,000 times 360, so the symbol is 360; one more A makes it 1.
        QTest::newRow("a million I's") << QByteArray(1'000'000, 'I') << 360;
        QTest::newRow("a million I's and an A") << QByteArray(1'000'000, 'I') + "A" << 1;
        // 1,000,000 x 7 = 7,000,000 = 19,444 x 360 + 160.
        QTest::newRow("a million small y's") << QByteArray(1'000'000, 'y') << 160;
    }
    void symbol() {
        QFETCH(QByteArray, text);
        QFETCH(int, symbol);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        QCOMPARE(int(NumerologySymbol(view)), symbol);
        QCOMPARE(HasCountedLetter(view), symbol != 0);
        // The same text added in pieces, as standard input arrives: the running sum carries across them.
        for (const std::size_t pieceSize : {std::size_t(1), std::size_t(3), std::size_t(4096)}) {
            NumerologyRunningSum sum;
            for (std::size_t at = 0; at < view.size(); at += pieceSize)
                sum.add(view.substr(at, pieceSize));
            QCOMPARE(int(sum.symbol()), symbol);
            QCOMPARE(sum.hasCountedLetter(), symbol != 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestNumerologySum)
#include "test_numerology_sum.moc"
