// sabian against broken standard streams: output that cannot be written, input that cannot be read, and
// standard input far longer than memory should hold.
#include "tests/cli/SabianRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void closeStandardOutput() {
    ::close(STDOUT_FILENO);
}

void closeStandardInput() {
    ::close(STDIN_FILENO);
}

// Standard output is a pipe whose reading end is already closed, and SIGPIPE is ignored, as under a server
// that ignores it: every write fails with EPIPE instead of ending the process.
void closedPipeWithoutSigpipe() {
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    ::close(ends[0]);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    ::signal(SIGPIPE, SIG_IGN);
}

enum class Breakage { FullDevice, ClosedOutput, ClosedPipe };

// Peak resident memory of the largest finished child (grandchildren included), in bytes.
long long largestChildPeakMemory() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

}  // namespace

class TestCliStreams : public QObject {
    Q_OBJECT

private slots:
    // Output that cannot be written is a failure with one line on standard error, never a silent success.
    // A short output fails only at the last flush; a long one on the way.
    void unwritableOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("short output, full device")
            << QStringList{"symbol", "5"} << Breakage::FullDevice << QByteArray("No space left on device");
        QTest::newRow("long output, full device")
            << QStringList{"zones"} << Breakage::FullDevice << QByteArray("No space left on device");
        QTest::newRow("closed standard output")
            << QStringList{"symbol", "5"} << Breakage::ClosedOutput << QByteArray("Bad file descriptor");
        QTest::newRow("closed pipe, SIGPIPE ignored")
            << QStringList{"zones", "--json"} << Breakage::ClosedPipe << QByteArray("Broken pipe");
        QTest::newRow("help to a full device")
            << QStringList{"--help"} << Breakage::FullDevice << QByteArray("No space left on device");
    }
    void unwritableOutput() {
        QFETCH(QStringList, arguments);
        QFETCH(Breakage, breakage);
        QFETCH(QByteArray, reason);
        const auto prepare = [&](QProcess& process) {
            if (breakage == Breakage::FullDevice)
                process.setStandardOutputFile(QStringLiteral("/dev/full"));
        };
        std::function<void()> childSetup;
        if (breakage == Breakage::ClosedOutput)
            childSetup = closeStandardOutput;
        else if (breakage == Breakage::ClosedPipe)
            childSetup = closedPipeWithoutSigpipe;
        const SabianRun run = runSabian(arguments, {}, prepare, childSetup);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "sabian: standard output could not be written: " + reason + "\n");
    }

    // A read error is reported as such, not taken for an empty text.
    void unreadableInput_data() {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("standard input a folder") << false << QByteArray("Is a directory");
        QTest::newRow("standard input closed") << true << QByteArray("Bad file descriptor");
    }
    void unreadableInput() {
        QFETCH(bool, closed);
        QFETCH(QByteArray, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto prepare = [&](QProcess& process) {
            if (!closed)
                process.setStandardInputFile(folder.path());
        };
        const SabianRun run = runSabian({"numerology", "-"}, {}, prepare,
                                        closed ? closeStandardInput : std::function<void()>());
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "sabian: standard input could not be read: " + reason + "\n");
    }

    // Libraries come from the system's folders: a folder that holds files named like Qt's and the C++
    // library's is no place sabian loads them from when started there.
    void startsFromAFolderHoldingLookalikeLibraries() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"libQt6Core.so.6", "libstdc++.so.6", "libm.so.6"}) {
            QFile lookalike(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(lookalike.open(QIODevice::WriteOnly));
            lookalike.write("not a library\n");
        }
        const SabianRun run = runSabian({"symbol", "1"}, {},
                                        [&](QProcess& process) { process.setWorkingDirectory(folder.path()); });
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(", number 1\n"));
    }

    // 125 MB of standard input is summed as it arrives: the reading is right and sabian's memory stays far
    // below the input's size.
    void longInputInConstantMemory() {
        const QByteArray line = "MARY\n";  // 4 + 1 + 9 + 7 = 21
        const QByteArray chunk = line.repeated(200'000);
        const int chunks = 125;
        QProcess process;
        process.start(QStringLiteral(SABIAN_PATH), {"numerology", "-"});
        QVERIFY(process.waitForStarted());
        for (int i = 0; i < chunks; ++i) {
            process.write(chunk);
            while (process.bytesToWrite() > 0)
                QVERIFY(process.waitForBytesWritten(30000));
        }
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const long long letters = 21LL * 200'000 * chunks;
        const QByteArray expected = ", number " + QByteArray::number((letters - 1) % 360 + 1) + "\n";
        QVERIFY2(process.readAllStandardOutput().contains(expected), expected.constData());
        QVERIFY2(largestChildPeakMemory() < 64LL * 1024 * 1024,
                 qPrintable(QString("peak memory %1 MiB").arg(largestChildPeakMemory() / (1024 * 1024))));
    }
};

QTEST_GUILESS_MAIN(TestCliStreams)
#include "test_cli_streams.moc"
