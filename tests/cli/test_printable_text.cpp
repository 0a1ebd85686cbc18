// Typed text made printable: control characters become visible escapes, other UTF-8 stays as it is, and
// bytes that are not UTF-8 (which a terminal might take for C1 controls) are escaped too. The same text as a
// JSON string: controls escaped as code points, bytes that are not UTF-8 as U+FFFD, so that it always parses.
#include "cli/PrintableText.h"
#include "cli/ReadingOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Calls the text functions directly, without starting the program, and compares bytes. One table
// covers escaping for the terminal and another covers JSON strings, which are also parsed back to
// show that the text survives. Between them, a walk through all code points compares
// isInvisibleFormatCharacter with Qt's Unicode categories. The two outputs differ in their
// escapes: a byte that is not UTF-8 shows its value on the terminal but becomes U+FFFD in JSON.
class TestPrintableText : public QObject {
    Q_OBJECT

private slots:
    void printable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain text") << QByteArray("Ann Lee, 1985") << QByteArray("Ann Lee, 1985");
        QTest::newRow("UTF-8 letters and signs") << QByteArray(
            "Ren\xC3\xA9"
            "e 15\xC2\xBA \xE2\x82\xAC \xF0\x9F\x8C\x9E")
                                                 << QByteArray(
                                                        "Ren\xC3\xA9"
                                                        "e 15\xC2\xBA \xE2\x82\xAC \xF0\x9F\x8C\x9E");
        QTest::newRow("line break, return, tab") << QByteArray("a\nb\rc\td") << QByteArray("a\\nb\\rc\\td");
        // The length 8 is given because the constructor would otherwise stop at the NUL after the
        // first letter.
        QTest::newRow("NUL, escape, DEL") << QByteArray("a\0b\x1b[0m\x7f", 8) << QByteArray("a\\x00b\\x1B[0m\\x7F");
        QTest::newRow("C1 controls") << QByteArray(
            "\xC2\x80\xC2\x9B"
            "1m\xC2\x9F") << QByteArray("\\u0080\\u009B1m\\u009F");
        // U+00A0 comes directly after U+009F, the last C1 control, and marks the upper end of the
        // range that is escaped.
        QTest::newRow("no-break space after the C1 range") << QByteArray(
            "a\xC2\xA0"
            "b")
                                                           << QByteArray(
                                                                  "a\xC2\xA0"
                                                                  "b");
        QTest::newRow("lone C1 byte") << QByteArray(
            "a\x9B"
            "1m") << QByteArray("a\\x9B1m");
        QTest::newRow("sequence cut short at the end") << QByteArray("A\xE2\x82") << QByteArray("A\\xE2\\x82");
        // Only the broken start byte is escaped. The A after it must not be swallowed as part of
        // the sequence.
        QTest::newRow("sequence cut short by ASCII") << QByteArray(
            "\xC3"
            "A") << QByteArray("\\xC3A");
        // Decoded without a check for length, these three bytes would give 0x9B, a C1 control. The
        // next row does the same with two bytes for 0x1B.
        QTest::newRow("over-long C1 control") << QByteArray("\xE0\x82\x9B") << QByteArray("\\xE0\\x82\\x9B");
        QTest::newRow("over-long escape") << QByteArray("\xC0\x9B") << QByteArray("\\xC0\\x9B");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\\xED\\xA0\\x80");
        // These bytes would decode to 0x110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("\\xF4\\x90\\x80\\x80");
        QTest::newRow("right-to-left override") << QByteArray(
            "a\xE2\x80\xAE"
            "cba") << QByteArray("a\\u202Ecba");
        QTest::newRow("isolates and marks")
            << QByteArray("\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F") << QByteArray("\\u2066x\\u2069\\u200F");
        QTest::newRow("zero-width space and joiner") << QByteArray(
            "a\xE2\x80\x8B"
            "b\xE2\x80\x8D"
            "c") << QByteArray("a\\u200Bb\\u200Dc");
        QTest::newRow("byte-order mark and soft hyphen") << QByteArray(
            "\xEF\xBB\xBF"
            "a\xC2\xAD"
            "b") << QByteArray("\\uFEFFa\\u00ADb");
        QTest::newRow("line and paragraph separators") << QByteArray(
            "a\xE2\x80\xA8"
            "b\xE2\x80\xA9") << QByteArray("a\\u2028b\\u2029");
        // The four bytes decode to U+E0041, which does not fit four digits and so takes \U with
        // eight.
        QTest::newRow("tag character beyond U+FFFF") << QByteArray("a\xF3\xA0\x81\x81") << QByteArray("a\\U000E0041");
        // U+2010, U+202F and U+FEFE each lie next to an escaped character (U+200F, U+202E,
        // U+FEFF), so a range that is one too wide fails here.
        QTest::newRow("neighbours of format characters kept")
            << QByteArray("\xE2\x80\x90\xE2\x80\xAF\xEF\xBB\xBE") << QByteArray("\xE2\x80\x90\xE2\x80\xAF\xEF\xBB\xBE");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void printable() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(printableText(text.toStdString())), shown);
    }

    // Every format character Qt's own Unicode tables know (category Cf) is escaped, and no letter, digit,
    // mark or space is.
    void formatCharactersAgreeWithQt() {
        int format = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Surrogates are halves of UTF-16 pairs and not characters of their own, so neither
            // rule applies to them.
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            // Two cases stay out of the comparison. Unassigned code points may be judged either
            // way, and U+2028 and U+2029 are escaped in the table above although Qt puts them in
            // separator categories.
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Other_Format) {
                ++format;
                QVERIFY2(isInvisibleFormatCharacter(c), qPrintable(QString::number(uint(c), 16)));
            } else if (category != QChar::Other_NotAssigned && c != 0x2028 && c != 0x2029) {
                QVERIFY2(!isInvisibleFormatCharacter(c), qPrintable(QString::number(uint(c), 16)));
            }
        }
        // Shows that the loop met a good number of format characters, so the first branch was
        // really tested.
        QVERIFY(format > 150);
    }

    void json_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("UTF-8 letters") << QByteArray(
            "Ren\xC3\xA9"
            "e \"x\" \\")
                                       << QByteArray(
                                              "\"Ren\xC3\xA9"
                                              "e \\\"x\\\" \\\\\"")
                                       << QString::fromUtf8(
                                              "Ren\xC3\xA9"
                                              "e \"x\" \\");
        QTest::newRow("line break, tab, escape")
            << QByteArray("a\nb\tc\x1b") << QByteArray("\"a\\nb\\tc\\u001b\"") << QString("a\nb\tc\x1b");
        // JSON would allow these characters unescaped, but they are escaped so that printing the
        // JSON sends no control to a terminal.
        QTest::newRow("DEL and C1 controls")
            << QByteArray("a\x7f\xC2\x85\xC2\x9B") << QByteArray("\"a\\u007f\\u0085\\u009b\"")
            << QString::fromUtf8("a\x7f\xC2\x85\xC2\x9B");
        // 0x8F has no start byte and 0xD2 has nothing after it, so each becomes a U+FFFD of its
        // own.
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("a\x8f\xD2") << QByteArray("\"a\\ufffd\\ufffd\"") << QString("a\uFFFD\uFFFD");
    }
    void json() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, literal);
        QFETCH(QString, parsed);
        const QByteArray written = QByteArray::fromStdString(jsonString(text.toStdString()));
        QCOMPARE(written, literal);
        QJsonParseError error{};
        // The string is wrapped in an array because a QJsonDocument holds an array or an object at
        // its top level.
        const QJsonDocument document = QJsonDocument::fromJson("[" + written + "]", &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().at(0).toString(), parsed);
    }
};

QTEST_GUILESS_MAIN(TestPrintableText)
#include "test_printable_text.moc"
