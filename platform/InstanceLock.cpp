#include "InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

LockFileInstanceLock::LockFileInstanceLock(QString path) : m_path(std::move(path)) {}

LockFileInstanceLock::~LockFileInstanceLock() {
    release();
}

bool LockFileInstanceLock::tryAcquire() {
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // A stale time of 0 makes only a dead owner count as stale, never a slow running one.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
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
