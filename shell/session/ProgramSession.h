#pragma once
// The frame of one run of the program: the startup sequence, the exit sequence that follows the closing of
// the main window, and the end of the program.
#include "shell/session/frmFarewell.h"

#include <QPointer>
#include <functional>

class InstanceLock;
struct Services;

// The message of a refused second start.
inline const QString AlreadyRunningMessage = QStringLiteral("Application is already running");

// Closes every top-level window (each failure ignored), then quits the event loop through quit. A call made
// while an earlier call is still closing windows does nothing, so a window whose closing ends the program
// may be closed by this function without starting it again.
void EndApplication(const std::function<void()>& quit);

class ProgramSession {
public:
    // quit ends the event loop; the program passes QCoreApplication::quit, tests pass a recorder.
    ProgramSession(InstanceLock& lock, Services& services, std::function<void()> quit);

    // The startup sequence. Returns false when another instance holds the lock: "Application is already
    // running" has been shown, the program is to end and no window was made; likewise, with the lock's own
    // message, when the lock cannot be made at all. Otherwise seeds the random
    // generator from the clock, runs the update reminder and calls showMainWindow; a failure (exception) of
    // the seeding or of the reminder ends that step only. A main window that cannot be shown ends the
    // program (false) rather than leaving it running without a window. The application no longer quits
    // when its last window closes: the end comes from EndApplication.
    bool start(const std::function<void()>& showMainWindow);

    // The exit sequence, once the main window's reading windows have gone: shows the farewell window as a
    // window of its own. The main window then closes; the program runs on until the farewell window closes.
    void mainWindowClosed();

    // Ends the program (EndApplication with this session's quit) and releases the single-instance lock.
    void endApplication();

    // The farewell window while it is open.
    frmFarewell* farewell() const { return m_farewell; }

private:
    InstanceLock& m_lock;
    Services& m_services;
    std::function<void()> m_quit;
    QPointer<frmFarewell> m_farewell;
};
