#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Refuses a second running instance of the program for the same user.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when this process is now the only instance; false when another instance holds the lock.
    virtual bool tryAcquire() = 0;
    virtual void release() = 0;
};

// A lock file in the user's runtime folder. A lock left behind by a crashed or killed instance is stale
// (its process is gone) and is taken over.
class LockFileInstanceLock final : public InstanceLock {
public:
    explicit LockFileInstanceLock(QString path);
    ~LockFileInstanceLock() override;
    bool tryAcquire() override;
    void release() override;
    static QString defaultPath(const QString& application);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// Test double: a lock that some other "instance" may be holding.
class FakeInstanceLock final : public InstanceLock {
public:
    bool tryAcquire() override { return !heldElsewhere && (held = true); }
    void release() override { held = false; }
    bool heldElsewhere = false;
    bool held = false;
};
