#pragma once
#include <QString>
#include <memory>

class QLockFile;

// What came of an attempt to become the running instance.
enum class LockOutcome {
    Acquired,       // this process is now the only instance
    HeldElsewhere,  // another running instance of the program holds the lock
    Unusable,       // the lock cannot be made at all; problem() says why
};

// Refuses a second running instance of the program for the same user.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual LockOutcome tryAcquire() = 0;
    virtual void release() = 0;
    // For the user, after an Unusable outcome: what is wrong and what to do about it.
    virtual QString problem() const = 0;
};

// A lock file in the user's runtime folder. Only a lock of a running instance of this program counts: a file
// left behind by a crashed or killed instance, an empty or damaged file, or one naming a process that no
// longer runs here (whatever host name it gives) is taken over.
class LockFileInstanceLock final : public InstanceLock {
public:
    explicit LockFileInstanceLock(QString path);
    ~LockFileInstanceLock() override;
    LockOutcome tryAcquire() override;
    void release() override;
    QString problem() const override { return m_problem; }
    static QString defaultPath(const QString& application);

private:
    bool heldByRunningInstance() const;

    QString m_path;
    QString m_problem;
    std::unique_ptr<QLockFile> m_lock;
};
