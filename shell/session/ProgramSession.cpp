#include "shell/session/ProgramSession.h"

#include "common/UniformRandom.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "shell/session/UpdateReminder.h"
#include "shell/session/frmFarewell.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace {
bool g_ending = false;

// Runs one step of startup or exit; a failure ends the step and nothing more.
template <typename Step>
void ignoringFailure(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}
}  // namespace

void EndApplication(const std::function<void()>& quit) {
    if (g_ending)
        return;
    g_ending = true;
    // Closing one window may delete others (its own dialogs), so every window is held by a guarded pointer.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        if (window)
            ignoringFailure([&] { window->close(); });
    g_ending = false;
    if (quit)
        quit();
}

ProgramSession::ProgramSession(InstanceLock& lock, Services& services, std::function<void()> quit)
    : m_lock(lock), m_services(services), m_quit(std::move(quit)) {}

bool ProgramSession::start(const std::function<void()>& showMainWindow) {
    switch (m_lock.tryAcquire()) {
    case LockOutcome::Acquired: break;
    case LockOutcome::HeldElsewhere:
        m_services.messages.show(nullptr, AlreadyRunningMessage, MessageIcon::Information);
        endApplication();
        return false;
    case LockOutcome::Unusable:
        // Whether another instance runs cannot be told; the user learns why and what to do instead.
        m_services.messages.show(nullptr, m_lock.problem(), MessageIcon::Error);
        endApplication();
        return false;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    ignoringFailure([this] { m_services.random.seed(m_services.clock.seed()); });
    ignoringFailure([this] { UpdateReminder(m_services); });
    try {
        showMainWindow();
    } catch (...) {
        // Without its main window the program would run on unseen and keep the lock, refusing every later
        // start; it ends instead.
        endApplication();
        return false;
    }
    return true;
}

void ProgramSession::mainWindowClosed() {
    // Not while the program is ending (EndApplication closing the main window), and only once.
    if (g_ending || m_farewell)
        return;
    ignoringFailure([this] {
        m_farewell = new frmFarewell(m_services, [this] { endApplication(); });
        m_farewell->showFarewell();
    });
}

void ProgramSession::endApplication() {
    EndApplication(m_quit);
    // The lock goes with the last window: whatever still runs until the process ends (a reading's wait
    // unwinding) must not refuse the next start.
    m_lock.release();
}
