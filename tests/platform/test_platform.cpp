// The real implementations behind the platform interfaces, where they carry logic of their own: the wait
// of the readings and the per-user settings store.
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "tests/doubles/ScriptedMessageBoxes.h"

#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void waitKeepsTheEventLoopRunningForItsWholeLength() {
        SystemClock clock;
        QElapsedTimer elapsed;
        int delivered = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&delivered] { ++delivered; });
        ticker.start(50);
        elapsed.start();
        clock.waitSeconds(1);
        const qint64 waited = elapsed.elapsed();
        // Events kept flowing during the wait, and the wait did not end early.
        QVERIFY2(delivered >= 5, qPrintable(QString::number(delivered)));
        QVERIFY2(waited >= 1000, qPrintable(QString::number(waited)));
    }

    // The program ends during a reading's wait (its last window closed): QCoreApplication::exit ends every
    // event loop, and the wait must end with them rather than spin until its time is up.
    void waitEndsWhenTheProgramEnds() {
        SystemClock clock;
        QElapsedTimer elapsed;
        qint64 waited = -1;
        QTimer::singleShot(0, this, [&] {
            elapsed.start();
            clock.waitSeconds(3);
            waited = elapsed.elapsed();
        });
        QTimer::singleShot(200, this, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QVERIFY2(waited >= 0 && waited < 1500, qPrintable(QString::number(waited)));
    }

    void waitOfNoSecondsReturnsAtOnce() {
        SystemClock clock;
        QElapsedTimer elapsed;
        elapsed.start();
        clock.waitSeconds(0);
        QVERIFY(elapsed.elapsed() < 500);
    }

    void settingsStoreKeepsValuesPerSectionAndKey() {
        QtSettingsStore store(QStringLiteral("QuillonPlatformTest"));
        QVERIFY(store.setValue(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("12/15/26")));
        QVERIFY(store.setValue(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("other")));
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")),
                 std::optional(QStringLiteral("12/15/26")));
        // A new store object reads what the first one wrote: the value lives in the platform's store.
        QtSettingsStore again(QStringLiteral("QuillonPlatformTest"));
        QCOMPARE(again.value(QStringLiteral("Other"), QStringLiteral("Key")), std::optional(QStringLiteral("other")));
        QCOMPARE(again.value(QStringLiteral("Settings"), QStringLiteral("Missing")), std::optional(QString()));
    }

    // Without a home folder there is no store: nothing is written at the file system's root.
    void settingsStoreWithoutHomeIsUnusable_data() {
        QTest::addColumn<QByteArray>("home");  // "-" for an unset HOME
        QTest::newRow("HOME unset") << QByteArray("-");
        QTest::newRow("HOME empty") << QByteArray("");
        QTest::newRow("HOME relative") << QByteArray("home");
    }
    void settingsStoreWithoutHomeIsUnusable() {
        QFETCH(QByteArray, home);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            if (savedConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", savedConfig);
        });
        qunsetenv("XDG_CONFIG_HOME");
        if (home == "-")
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        // Where the store would go, as Qt works it out without a usable home.
        const QString wouldBe = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);

        QtSettingsStore store(QStringLiteral("QuillonHomelessTest"));
        QVERIFY(!store.setValue(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("x")));
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")), std::nullopt);
        QVERIFY2(!QFileInfo::exists(wouldBe + QStringLiteral("/QuillonHomelessTest")), qPrintable(wouldBe));
    }

    // Something other than a plain file where the store's file belongs counts as an unreadable store; a
    // FIFO there would otherwise block the first read for ever.
    void settingsRecordThatIsNotAFileIsUnreadable_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void settingsRecordThatIsNotAFileIsUnreadable() {
        QFETCH(bool, fifo);
        const QString application = QStringLiteral("QuillonOddRecordTest");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QLatin1Char('/') + application;
        const QString record = folder + QLatin1Char('/') + application + QStringLiteral(".conf");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const auto cleanUp = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(record).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(record));

        QtSettingsStore store(application);
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")), std::nullopt);
        QVERIFY(!store.setValue(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("x")));
        QVERIFY(!QFileInfo(record).isFile());  // left as it was
    }

    // A record past the bound counts as unreadable (and is left alone); one at the bound is read.
    void oversizedSettingsRecordIsUnreadable_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("readable");
        QTest::newRow("at the bound") << QtSettingsStore::MaxRecordBytes << true;
        QTest::newRow("one byte over") << QtSettingsStore::MaxRecordBytes + 1 << false;
        QTest::newRow("29 MB of sections") << qint64(29'000'000) << false;
    }
    void oversizedSettingsRecordIsUnreadable() {
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        const QString application = QStringLiteral("QuillonBigRecordTest");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QLatin1Char('/') + application;
        const QString record = folder + QLatin1Char('/') + application + QStringLiteral(".conf");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const auto cleanUp = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        // The value first, then sections of filler up to the size.
        QByteArray content = "[Settings]\nKey=kept\n";
        int section = 0;
        while (content.size() < size) {
            const QByteArray block = "[S" + QByteArray::number(section++) + "]\nk=" + QByteArray(100, 'x') + "\n";
            content += block.left(qsizetype(size - content.size()));
        }
        content[content.size() - 1] = '\n';
        QFile file(record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        file.close();
        QCOMPARE(QFileInfo(record).size(), size);

        QtSettingsStore store(application);
        if (readable) {
            QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")),
                     std::optional(QStringLiteral("kept")));
        } else {
            QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")), std::nullopt);
            QVERIFY(!store.setValue(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("x")));
            QCOMPARE(QFileInfo(record).size(), size);  // left as it was
        }
    }

    // The record is read once: later questions are answered from what was read, not from the file again.
    void settingsRecordIsReadOnce() {
        const QString application = QStringLiteral("QuillonReadOnceTest");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QLatin1Char('/') + application;
        const QString record = folder + QLatin1Char('/') + application + QStringLiteral(".conf");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const auto cleanUp = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        auto write = [&](const QByteArray& content) {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        };
        write("[Settings]\nKey=first\n");
        QtSettingsStore store(application);
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")),
                 std::optional(QStringLiteral("first")));
        write("[Settings]\nKey=changed since\n");
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")),
                 std::optional(QStringLiteral("first")));
        QCOMPARE(store.value(QStringLiteral("Other"), QStringLiteral("Key")), std::optional(QString()));
    }

    // A message that repeats outside text shows it as typed: markup in it is not drawn.
    void messageBoxShowsMarkupAsTyped() {
        const QString text = QStringLiteral("No region or country called '<b>Oregn</b><img src=\"x.png\">'");
        QString shownText;
        Qt::TextFormat shownFormat = Qt::RichText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            shownFormat = box->textFormat();
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(QtMessageBoxes().show(nullptr, text, MessageIcon::Information, MessageButtons::YesNo),
                 MessageAnswer::Yes);
        QCOMPARE(shownText, text);
        QCOMPARE(shownFormat, Qt::PlainText);
    }

    void scriptedAnswersComeInOrderAndDefaultToNo() {
        ScriptedMessageBoxes boxes;
        boxes.setNextAnswer(MessageAnswer::Yes);
        QCOMPARE(boxes.show(nullptr, QStringLiteral("one"), MessageIcon::Information, MessageButtons::YesNo),
                 MessageAnswer::Yes);
        QCOMPARE(boxes.show(nullptr, QStringLiteral("two"), MessageIcon::Error, MessageButtons::Ok), MessageAnswer::Ok);
        QCOMPARE(boxes.show(nullptr, QStringLiteral("three"), MessageIcon::Information, MessageButtons::YesNo),
                 MessageAnswer::No);
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(boxes.lastText(), QStringLiteral("three"));
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
