#pragma once
// The start-up benchmark's probe: once a window has painted for the first time, it prints
//   first-paint <steady clock in nanoseconds> <peak resident memory in KiB, 0 where unknown>
// on standard output and ends the program. The program arms it when the environment variable
// QUILLON_QUIT_AFTER_FIRST_PAINT is set; the benchmark's minimal Qt program uses the same probe, so both are
// measured alike. Header-only, so the benchmark needs nothing of the program to use it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

class FirstPaintProbe final : public QObject {
public:
    explicit FirstPaintProbe(QWidget& window) : QObject(&window), m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window whose children cover it is never painted itself: the first paint of anything in it counts.
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_window) {
            // The paint runs after this filter, along with the rest of the window's paints and its flush; the
            // queued report runs once all of that is done.
            m_seen = true;
            QMetaObject::invokeMethod(
                this, [this] { report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        long peakKiB = 0;
#if __has_include(<sys/resource.h>)
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peakKiB = usage.ru_maxrss;
#endif
        std::printf("first-paint %lld %ld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()), peakKiB);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget& m_window;
    bool m_seen = false;
};
