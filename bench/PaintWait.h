#pragma once
// The wait of the window benchmarks for a paint that an event filter reports.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// Runs the event loop a few milliseconds at a time until `painted` is set (with it the rest of that repaint
// has been delivered) or `limitMs` milliseconds have passed; true if it was painted.
inline bool runEventsUntilPainted(const bool& painted, int limitMs = 10000) {
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted;
}
