// The one whole-file writer: what it may replace. A regular file (or a new one) is written, through a symbolic
// link too; a folder, a FIFO or a device is refused with its reason and left as it was.
#include "platform/WholeFile.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isKind(const QString& path, mode_t kind) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}
}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    // What stands at the path before the write, and whether it is written.
    void onlyARegularFileIsReplaced_data() {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");  // part of the reason given when refused
        QTest::newRow("nothing (a new file)") << "nothing" << true << QString();
        QTest::newRow("a regular file") << "file" << true << QString();
        QTest::newRow("a link to a regular file") << "link to file" << true << QString();
        QTest::newRow("a FIFO") << "fifo" << false << "a FIFO";
        QTest::newRow("a link to a FIFO") << "link to fifo" << false << "a FIFO";
        QTest::newRow("a folder") << "folder" << false << "a folder";
        QTest::newRow("a character device") << "device" << false << "a character device";
    }
    void onlyARegularFileIsReplaced() {
        QFETCH(QString, standing);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.txt"));
        const QString target = folder.filePath(QStringLiteral("target"));
        const QByteArray encoded = QFile::encodeName(standing.startsWith(QLatin1String("link")) ? target : path);
        mode_t kind = S_IFREG;
        if (standing.endsWith(QLatin1String("file"))) {
            QFile old(standing.startsWith(QLatin1String("link")) ? target : path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old file\n");
        } else if (standing.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(::mkfifo(encoded.constData(), 0644), 0);
            kind = S_IFIFO;
        } else if (standing == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
            kind = S_IFDIR;
        } else if (standing == QLatin1String("device")) {
            // The null device's numbers, made here: never the one in /dev.
            if (::mknod(encoded.constData(), S_IFCHR | 0644, makedev(1, 3)) != 0)
                QSKIP("a character device cannot be made here (mknod needs root)");
            kind = S_IFCHR;
        }
        if (standing.startsWith(QLatin1String("link")))
            QVERIFY(QFile::link(target, path));

        const QString failure = writeWholeFile(path, "the new file\n");
        if (written) {
            QCOMPARE(failure, QString());
            QCOMPARE(contentOf(path), QByteArray("the new file\n"));
        } else {
            QVERIFY2(failure.contains(reason), qPrintable(failure));
            QVERIFY2(failure.contains(QLatin1String("not a regular file")), qPrintable(failure));
        }
        // What stood there is still of its kind; a link is still a link; no temporary file is left.
        if (standing.startsWith(QLatin1String("link"))) {
            QVERIFY(QFileInfo(path).isSymLink());
            QVERIFY(isKind(target, kind));
        } else if (standing != QLatin1String("nothing")) {
            QVERIFY(isKind(path, kind));
        }
        const QStringList expected = standing.startsWith(QLatin1String("link"))
                                         ? QStringList{QStringLiteral("out.txt"), QStringLiteral("target")}
                                         : QStringList{QStringLiteral("out.txt")};
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
