#include "platform/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#include <cerrno>
#include <csignal>
#endif

namespace {
// A starting instance creates its lock file empty and writes its details at once; an unreadable file is
// given this long before it counts as damaged.
constexpr unsigned long WritingMoment = 200;  // milliseconds

// True while process `pid` runs here and is the program `application` (as named in a lock file). Where that
// cannot be told, a living process counts as the program, so a running instance is never taken over.
bool isRunningProgram(qint64 pid, const QString& application) {
#ifdef Q_OS_UNIX
    if (pid <= 0 || (::kill(pid_t(pid), 0) == -1 && errno == ESRCH))
        return false;
#endif
#ifdef Q_OS_LINUX
    // A process number used again by another program does not count.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    running.remove(QStringLiteral(" (deleted)"));  // the program was replaced on disk while it runs
    if (!running.isEmpty() && !application.isEmpty())
        return QFileInfo(running).fileName() == QFileInfo(application).fileName();
#else
    Q_UNUSED(application);
#endif
    return true;
}
}  // namespace

LockFileInstanceLock::LockFileInstanceLock(QString path) : m_path(std::move(path)) {}

LockFileInstanceLock::~LockFileInstanceLock() {
    release();
}

LockOutcome LockFileInstanceLock::tryAcquire() {
    if (m_lock && m_lock->isLocked())
        return LockOutcome::Acquired;
    m_problem.clear();
    const QString shownPath = QDir::toNativeSeparators(m_path);
    if (QFileInfo(m_path).isDir()) {
        m_problem = QStringLiteral(
                        "Quillon Sabian Symbols cannot start: its lock file\n%1\nis a folder. Remove "
                        "that folder, then start the program again.")
                        .arg(shownPath);
        return LockOutcome::Unusable;
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    // A stale time of 0: a lock file's age never makes it stale, so a long-running instance keeps its lock.
    // Qt itself takes over the lock of a dead process that names this host; the rest is decided below.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return LockOutcome::Acquired;
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_problem = QStringLiteral(
                        "Quillon Sabian Symbols cannot start: it cannot create its lock file\n%1\nCheck "
                        "that you may write to that folder, then start the program again.")
                        .arg(shownPath);
        return LockOutcome::Unusable;
    }
    if (heldByRunningInstance())
        return LockOutcome::HeldElsewhere;

    // A file left behind: take it over. Starts that find it at the same time take turns through Qt's own
    // removal lock, and each looks again once it has the turn (an earlier one may have taken over already).
    QLockFile removal(m_path + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0))
        return LockOutcome::HeldElsewhere;  // another start is taking it over now
    if (heldByRunningInstance())
        return LockOutcome::HeldElsewhere;
    m_lock->removeStaleLockFile();
    if (m_lock->tryLock(0))
        return LockOutcome::Acquired;
    if (m_lock->error() == QLockFile::LockFailedError && heldByRunningInstance())
        return LockOutcome::HeldElsewhere;
    m_problem = QStringLiteral(
                    "Quillon Sabian Symbols cannot start: the lock file\n%1\nleft by an earlier start "
                    "cannot be replaced. Remove that file, then start the program again.")
                    .arg(shownPath);
    return LockOutcome::Unusable;
}

bool LockFileInstanceLock::heldByRunningInstance() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&pid, &host, &application)) {
        if (!QFileInfo::exists(m_path))
            return false;
        QThread::msleep(WritingMoment);
        if (!m_lock->getLockInfo(&pid, &host, &application))
            return false;
    }
    // The host name is not compared: the runtime folder belongs to this machine, so a file naming another
    // host was written here under an earlier name, and its process is looked for here.
    return isRunningProgram(pid, application);
}

void LockFileInstanceLock::release() {
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

QString LockFileInstanceLock::defaultPath(const QString& application) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(application + QStringLiteral(".lock"));
}
