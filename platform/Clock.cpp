#include "platform/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

QDate SystemClock::today() const {
    return QDate::currentDate();
}

std::uint64_t SystemClock::seed() const {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
           ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void SystemClock::waitSeconds(int seconds) {
    if (seconds <= 0)
        return;
    // QTimer runs on the monotonic clock; the loop below only guards against an early wake-up.
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 total = qint64(seconds) * 1000;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (elapsed.elapsed() < total) {
        timer.start(int(total - elapsed.elapsed()));
        loop.exec();
        // The loop ended with the timer still running: the program is ending (QCoreApplication::exit ends
        // every event loop, and any further exec() returns at once), so the wait ends with it.
        if (timer.isActive())
            return;
    }
}
