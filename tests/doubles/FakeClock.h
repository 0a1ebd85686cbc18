#pragma once
#include "platform/Clock.h"

// Test double: a settable date and waits that pass at once. A hook set with duringWait runs inside every
// wait, so a test can act "while the reading waits".
class FakeClock final : public Clock {
public:
    QDate today() const override { return m_today; }
    std::uint64_t seed() const override { return m_seed; }
    void waitSeconds(int seconds) override;
    void setToday(QDate date) { m_today = date; }
    void setSeed(std::uint64_t seed) { m_seed = seed; }
    void duringWait(std::function<void()> hook) { m_hook = std::move(hook); }
    QList<int> waits;  // the seconds of every wait, in order

private:
    QDate m_today{2026, 12, 15};
    std::uint64_t m_seed = 12345;
    std::function<void()> m_hook;
};
