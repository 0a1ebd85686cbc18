// sabian ... --output FILE: the reading in a PDF or text file, a file that cannot be written reported in one
// line, and an existing file replaced only by a whole new one.
#include "catalogue/SabianCatalogue.h"
#include "tests/cli/SabianRun.h"
#include "tests/printout/PdfText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// Row 20 of the zone list is an hour east of Greenwich: universal time 13:00.
const QStringList Astrology = {"astrology", "--name", "Ada Quill", "--date",    "1985-12-10", "--time",
                               "14:00",     "--zone", "20",        "--lon-deg", "0",          "--lon-min",
                               "8",         "--west", "--lat-deg", "51",        "--lat-min",  "31"};

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isOneLine(const QByteArray& text) {
    return text.startsWith("sabian: ") && text.indexOf('\n') == text.size() - 1;
}

// Files may grow to 4 KiB in the child, and a longer write fails (EFBIG) instead of ending it with SIGXFSZ.
void smallFileLimit() {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}
}  // namespace

class TestCliOutput : public QObject {
    Q_OBJECT

private slots:
    // The oracle's drawn symbol and the birth data are in the PDF, as in the JSON of the same draw.
    void pdfHoldsTheReading() {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("oracle.pdf"));
        const SabianRun oracle = runSabian({"oracle", "--seed", "7", "--output", pdf});
        QCOMPARE(oracle.status, 0);
        QCOMPARE(oracle.err, QByteArray());
        const QJsonObject drawn = QJsonDocument::fromJson(runSabian({"oracle", "--seed", "7", "--json"}).out).object();
        QVERIFY(pdfText(pdf).contains(drawn["text"].toString().simplified()));

        const QString chart = folder.filePath(QStringLiteral("astrology.pdf"));
        QCOMPARE(runSabian(Astrology + QStringList{"--output", chart}).status, 0);
        const QString text = pdfText(chart);
        for (const char* expected :
             {"Ada Quill", "10 December 1985, 14:00 local time", "51°31′ N, 0°08′ W", "10 December 1985, 13:00"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void unwritablePath_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF in a missing folder") << "missing/reading.pdf";
        QTest::newRow("text in a missing folder") << "missing/reading.txt";
        QTest::newRow("PDF over a folder") << "folder.pdf";
    }
    void unwritablePath() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("folder.pdf"));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const SabianRun run = runSabian(Astrology + QStringList{"--output", folder.filePath(name)});
        QCOMPARE(run.status, 1);
        QVERIFY2(isOneLine(run.err), run.err.constData());
        QVERIFY(run.err.contains("could not be written"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Typed text in a .txt file is escaped as on standard output: an escape sequence, a right-to-left override
    // and a line break in the name show as \x1B, \u202E and \n, and the name stays on its one line.
    void typedControlsAreEscapedInText() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.txt"));
        QStringList arguments = Astrology;
        arguments[2] = QString::fromUtf8("Ada\x1b[31m\u202eQuill\nPlace: forged");
        QCOMPARE(runSabian(arguments + QStringList{"--output", path}).status, 0);
        const QByteArray text = fileContent(path);
        QVERIFY2(text.contains("Name:           Ada\\x1B[31m\\u202EQuill\\nPlace: forged\n"),
                 text.left(300).constData());
        QVERIFY(!text.contains('\x1b'));
        QVERIFY(!text.contains("\u202e"));
        QVERIFY(!text.contains("\nPlace: forged"));
    }

    // Only a regular file is replaced: a FIFO or a device named by --output is refused in one line and left as
    // it was (a FIFO would otherwise become a regular file, a device node too).
    void specialFileIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("device");
        QTest::newRow("text over a FIFO") << "pipe.txt" << false;
        QTest::newRow("PDF over a FIFO") << "pipe.pdf" << false;
        QTest::newRow("text over a character device") << "null.txt" << true;
    }
    void specialFileIsRefused() {
        QFETCH(QString, name);
        QFETCH(bool, device);
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        if (device) {
            if (::mknod(path.constData(), S_IFCHR | 0644, makedev(1, 3)) != 0)
                QSKIP("a character device cannot be made here (mknod needs root)");
        } else {
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        }
        const SabianRun run = runSabian(Astrology + QStringList{"--output", folder.filePath(name)});
        QCOMPARE(run.status, 1);
        QVERIFY2(isOneLine(run.err), run.err.constData());
        QVERIFY2(run.err.contains("not a regular file"), run.err.constData());
        struct stat status {};
        QCOMPARE(::lstat(path.constData(), &status), 0);
        QCOMPARE(status.st_mode & S_IFMT, mode_t(device ? S_IFCHR : S_IFIFO));
    }

    // A write that fails half-way leaves the old file as it was, and no part of the new one.
    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF") << "reading.pdf";
        QTest::newRow("text") << "reading.txt";
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the reading of last week\n");
        }
        const SabianRun run = runSabian(Astrology + QStringList{"--output", path}, {}, {}, smallFileLimit);
        QCOMPARE(run.status, 1);
        QVERIFY2(isOneLine(run.err), run.err.constData());
        QCOMPARE(fileContent(path), QByteArray("the reading of last week\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        // Without the limit the same command replaces it.
        QCOMPARE(runSabian(Astrology + QStringList{"--output", path}).status, 0);
        QVERIFY(fileContent(path).size() > 4096);
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("neither PDF nor text") << QStringList{"oracle", "--output", "reading.doc"};
        QTest::newRow("with --json") << QStringList{"numerology", "--json", "--output", "reading.txt", "ADA"};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const SabianRun run = runSabian(arguments);
        QCOMPARE(run.status, 64);
        QVERIFY(!QFile::exists(arguments.at(arguments.indexOf("--output") + 1)));
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
