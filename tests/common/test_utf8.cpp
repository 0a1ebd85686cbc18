// The strict UTF-8 reader: each well-formed sequence of one to four bytes gives its code point and length (the
// encodings are those of the Unicode standard's table of well-formed byte sequences), and every ill-formed
// start gives length 0: over-long forms, surrogates, values past U+10FFFF, sequences cut short and stray bytes.
#include "common/Utf8.h"

#include <QTest>

class TestUtf8 : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<int>("length");
        // Well-formed, at the edges of each length and of each narrowed second-byte range.
        QTest::newRow("NUL") << QByteArray("\0", 1) << 0x0u << 1;
        QTest::newRow("ASCII letter, more follows") << QByteArray("Ab") << 0x41u << 1;
        QTest::newRow("DEL") << QByteArray("\x7F") << 0x7Fu << 1;
        QTest::newRow("U+0080, first of two bytes") << QByteArray("\xC2\x80") << 0x80u << 2;
        QTest::newRow("e acute") << QByteArray("\xC3\xA9") << 0xE9u << 2;
        QTest::newRow("U+07FF, last of two bytes") << QByteArray("\xDF\xBF") << 0x7FFu << 2;
        QTest::newRow("U+0800, first of three bytes") << QByteArray("\xE0\xA0\x80") << 0x800u << 3;
        QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC") << 0x20ACu << 3;
        QTest::newRow("U+D7FF, below the surrogates") << QByteArray("\xED\x9F\xBF") << 0xD7FFu << 3;
        QTest::newRow("U+E000, above the surrogates") << QByteArray("\xEE\x80\x80") << 0xE000u << 3;
        QTest::newRow("U+FFFF") << QByteArray("\xEF\xBF\xBF") << 0xFFFFu << 3;
        QTest::newRow("U+10000, first of four bytes") << QByteArray("\xF0\x90\x80\x80") << 0x10000u << 4;
        QTest::newRow("sun with face") << QByteArray("\xF0\x9F\x8C\x9E") << 0x1F31Eu << 4;
        QTest::newRow("U+10FFFF, the last code point") << QByteArray("\xF4\x8F\xBF\xBF") << 0x10FFFFu << 4;
        // Over-long forms.
        QTest::newRow("over-long slash, C0") << QByteArray("\xC0\xAF") << 0u << 0;
        QTest::newRow("over-long U+007F, C1") << QByteArray("\xC1\xBF") << 0u << 0;
        QTest::newRow("over-long three bytes") << QByteArray("\xE0\x9F\xBF") << 0u << 0;
        QTest::newRow("over-long four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << 0u << 0;
        // Surrogates and beyond U+10FFFF.
        QTest::newRow("first surrogate D800") << QByteArray("\xED\xA0\x80") << 0u << 0;
        QTest::newRow("last surrogate DFFF") << QByteArray("\xED\xBF\xBF") << 0u << 0;
        QTest::newRow("U+110000") << QByteArray("\xF4\x90\x80\x80") << 0u << 0;
        QTest::newRow("lead F5") << QByteArray("\xF5\x80\x80\x80") << 0u << 0;
        QTest::newRow("lead FF") << QByteArray("\xFF") << 0u << 0;
        // Truncated: cut by the end of the text or by a byte that does not continue.
        QTest::newRow("two-byte lead at the end") << QByteArray("\xC3") << 0u << 0;
        QTest::newRow("three bytes cut after two") << QByteArray("\xE2\x82") << 0u << 0;
        QTest::newRow("four bytes cut after three") << QByteArray("\xF0\x9F\x8C") << 0u << 0;
        QTest::newRow("cut by ASCII") << QByteArray(
            "\xC3"
            "A") << 0u << 0;
        QTest::newRow("cut by a new lead") << QByteArray("\xE2\xC3\xA9") << 0u << 0;
        QTest::newRow("third byte not a continuation") << QByteArray(
            "\xE2\x82"
            "A") << 0u << 0;
        // Stray bytes.
        QTest::newRow("stray continuation 80") << QByteArray("\x80") << 0u << 0;
        QTest::newRow("stray continuation BF") << QByteArray("\xBF\xBF") << 0u << 0;
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, codePoint);
        QFETCH(int, length);
        const std::string text = bytes.toStdString();
        const Utf8Character read = readUtf8(text, 0);
        QCOMPARE(int(read.Length), length);
        if (length > 0)
            QCOMPARE(uint(read.CodePoint), codePoint);
        if (length == 0 || length == bytes.size())  // the row's text is that one sequence, or starts ill-formed
            QCOMPARE(isValidUtf8(text), length > 0);
    }

    // A sequence read in the middle of text, not only at its start: the reader stops at the text's end, not at
    // the sequence's.
    void readAtAnOffset() {
        const std::string text = "a\xC3\xA9\xE2\x82";
        QCOMPARE(int(readUtf8(text, 1).Length), 2);
        QCOMPARE(uint(readUtf8(text, 1).CodePoint), 0xE9u);
        QCOMPARE(int(readUtf8(text, 2).Length), 0);  // the continuation byte of é
        QCOMPARE(int(readUtf8(text, 3).Length), 0);  // the euro sign cut short
        QVERIFY(!isValidUtf8(text));
        QVERIFY(isValidUtf8(""));
    }

    // Writing gives the published encodings, and every scalar value written reads back as itself.
    void write_data() {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("A") << 0x41u << QByteArray("A");
        QTest::newRow("e acute") << 0xE9u << QByteArray("\xC3\xA9");
        QTest::newRow("U+07FF") << 0x7FFu << QByteArray("\xDF\xBF");
        QTest::newRow("U+0800") << 0x800u << QByteArray("\xE0\xA0\x80");
        QTest::newRow("euro sign") << 0x20ACu << QByteArray("\xE2\x82\xAC");
        QTest::newRow("U+10000") << 0x10000u << QByteArray("\xF0\x90\x80\x80");
        QTest::newRow("U+10FFFF") << 0x10FFFFu << QByteArray("\xF4\x8F\xBF\xBF");
    }
    void write() {
        QFETCH(uint, codePoint);
        QFETCH(QByteArray, bytes);
        std::string out = "x";
        appendUtf8(out, char32_t(codePoint));
        QCOMPARE(QByteArray::fromStdString(out), "x" + bytes);
    }
    void everyScalarValueReadsBack() {
        std::string text;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            text.clear();
            appendUtf8(text, c);
            const Utf8Character read = readUtf8(text, 0);
            if (read.Length != text.size() || read.CodePoint != c)
                QFAIL(qPrintable(QString::number(uint(c), 16)));
        }
    }

    void characterCount_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("ASCII") << QByteArray("Aries") << 5;
        QTest::newRow("one to four bytes") << QByteArray("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x9E") << 4;
    }
    void characterCount() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QCOMPARE(int(utf8CharacterCount(bytes.toStdString())), count);
    }
};

QTEST_GUILESS_MAIN(TestUtf8)
#include "test_utf8.moc"
