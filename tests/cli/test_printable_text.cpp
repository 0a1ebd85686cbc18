// Typed text made printable: control characters become visible escapes, other UTF-8 stays as it is, and
// bytes that are not UTF-8 (which a terminal might take for C1 controls) are escaped too. The same text as a
// JSON string: controls escaped as code points, bytes that are not UTF-8 as U+FFFD, so that it always parses.
#include "cli/PrintableText.h"
#include "cli/ReadingOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class TestPrintableText : public QObject {
    Q_OBJECT

private slots:
    void printable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain text") << QByteArray("Ann Lee, 1985") << QByteArray("Ann Lee, 1985");
        QTest::newRow("UTF-8 letters and signs") << QByteArray("Ren\xC3\xA9" "e 15\xC2\xBA \xE2\x82\xAC \xF0\x9F\x8C\x9E")
                                                 << QByteArray("Ren\xC3\xA9" "e 15\xC2\xBA \xE2\x82\xAC \xF0\x9F\x8C\x9E");
        QTest::newRow("line break, return, tab") << QByteArray("a\nb\rc\td") << QByteArray("a\\nb\\rc\\td");
        QTest::newRow("NUL, escape, DEL") << QByteArray("a\0b\x1b[0m\x7f", 8) << QByteArray("a\\x00b\\x1B[0m\\x7F");
        QTest::newRow("C1 controls") << QByteArray("\xC2\x80\xC2\x9B" "1m\xC2\x9F") << QByteArray("\\u0080\\u009B1m\\u009F");
        QTest::newRow("no-break space after the C1 range") << QByteArray("a\xC2\xA0" "b") << QByteArray("a\xC2\xA0" "b");
        QTest::newRow("lone C1 byte") << QByteArray("a\x9B" "1m") << QByteArray("a\\x9B1m");
        QTest::newRow("sequence cut short at the end") << QByteArray("A\xE2\x82") << QByteArray("A\\xE2\\x82");
        QTest::newRow("sequence cut short by ASCII") << QByteArray("\xC3" "A") << QByteArray("\\xC3A");
        QTest::newRow("over-long C1 control") << QByteArray("\xE0\x82\x9B") << QByteArray("\\xE0\\x82\\x9B");
        QTest::newRow("over-long escape") << QByteArray("\xC0\x9B") << QByteArray("\\xC0\\x9B");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\\xED\\xA0\\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("\\xF4\\x90\\x80\\x80");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void printable() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(printableText(text.toStdString())), shown);
    }

    void json_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("UTF-8 letters") << QByteArray("Ren\xC3\xA9" "e \"x\" \\") << QByteArray("\"Ren\xC3\xA9" "e \\\"x\\\" \\\\\"")
                                       << QString::fromUtf8("Ren\xC3\xA9" "e \"x\" \\");
        QTest::newRow("line break, tab, escape") << QByteArray("a\nb\tc\x1b") << QByteArray("\"a\\nb\\tc\\u001b\"")
                                                 << QString("a\nb\tc\x1b");
        QTest::newRow("DEL and C1 controls") << QByteArray("a\x7f\xC2\x85\xC2\x9B") << QByteArray("\"a\\u007f\\u0085\\u009b\"")
                                             << QString::fromUtf8("a\x7f\xC2\x85\xC2\x9B");
        QTest::newRow("bytes that are not UTF-8") << QByteArray("a\x8f\xD2") << QByteArray("\"a\\ufffd\\ufffd\"")
                                                  << QString("a\uFFFD\uFFFD");
    }
    void json() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, literal);
        QFETCH(QString, parsed);
        const QByteArray written = QByteArray::fromStdString(jsonString(text.toStdString()));
        QCOMPARE(written, literal);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson("[" + written + "]", &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().at(0).toString(), parsed);
    }
};

QTEST_GUILESS_MAIN(TestPrintableText)
#include "test_printable_text.moc"
