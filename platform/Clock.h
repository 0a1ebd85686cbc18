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
