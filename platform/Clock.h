#pragma once
#include <QDate>
#include <QList>
#include <cstdint>
#include <functional>

// The system clock as the program uses it: today's date, a seed for the random generator, and the wait
// of the readings.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // A value that differs from start to start, to seed the program's random generator.
    virtual std::uint64_t seed() const = 0;
    // Returns after the given number of seconds, or sooner when the program ends meanwhile; windows keep
    // repainting and menus keep working during the wait.
    virtual void waitSeconds(int seconds) = 0;
};

// The real clock. The wait runs a local event loop ended by a timer, so it uses no processor time, and it
// is measured on the monotonic clock, so midnight or a change of the system time cannot stretch it.
class SystemClock final : public Clock {
public:
    QDate today() const override;
    std::uint64_t seed() const override;
    void waitSeconds(int seconds) override;
};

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
