#pragma once
#include "platform/InstanceLock.h"

// Test double: a lock that some other "instance" may be holding, or that cannot be made.
class FakeInstanceLock final : public InstanceLock {
public:
    LockOutcome tryAcquire() override {
        if (!unusableBecause.isEmpty())
            return LockOutcome::Unusable;
        if (heldElsewhere)
            return LockOutcome::HeldElsewhere;
        held = true;
        return LockOutcome::Acquired;
    }
    void release() override { held = false; }
    QString problem() const override { return unusableBecause; }
    bool heldElsewhere = false;
    QString unusableBecause;  // set: the lock is unusable, for this reason
    bool held = false;
};
