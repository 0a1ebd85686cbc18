// The real implementations behind the platform interfaces, where they carry logic of their own: the wait
// of the readings and the per-user settings store.
#include "Clock.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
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
        QCOMPARE(store.value(QStringLiteral("Settings"), QStringLiteral("Key")), std::optional(QStringLiteral("12/15/26")));
        // A new store object reads what the first one wrote: the value lives in the platform's store.
        QtSettingsStore again(QStringLiteral("QuillonPlatformTest"));
        QCOMPARE(again.value(QStringLiteral("Other"), QStringLiteral("Key")), std::optional(QStringLiteral("other")));
        QCOMPARE(again.value(QStringLiteral("Settings"), QStringLiteral("Missing")), std::optional(QString()));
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
