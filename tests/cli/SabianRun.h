#pragma once
// Runs the built sabian command (SABIAN_PATH) as a child process and keeps what it printed and its status.
#include <QProcess>
#include <QStringList>

#include <functional>

struct SabianRun {
    int status = -1;  // the exit status; -1 when the process crashed or did not end within 30 seconds
    QByteArray out;
    QByteArray err;
};

// `input` goes to its standard input, which is then closed. `prepare` may set up the process before it
// starts (channels, environment); `childSetup` runs in the child just before sabian starts (only calls that
// are safe after fork: close, dup2, pipe, signal).
inline SabianRun runSabian(const QStringList& arguments, const QByteArray& input = {},
                           const std::function<void(QProcess&)>& prepare = {},
                           const std::function<void()>& childSetup = {}) {
    QProcess process;
    if (prepare)
        prepare(process);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(SABIAN_PATH), arguments);
    if (!process.waitForStarted())
        qFatal("sabian did not start");
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
