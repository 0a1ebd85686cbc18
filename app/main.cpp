// QuillonFreeSabianSymbols: puts the program together. It makes the platform services of a real run, runs
// the startup sequence (single instance, seed, update reminder, the main window with the three reading
// programs), and starts the event loop; closing the main window leads to the farewell window.
#include "shell/frmMDI.h"

#include "app/FirstPaintProbe.h"
#include "app/ReadingPrograms.h"
#include "births/SqlBirthStore.h"
#include "common/UniformRandom.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/PlaceSearch.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/WebAddresses.h"
#include "shell/chrome/WebLinks.h"
#include "shell/session/ProgramSession.h"
#include "shell/session/UpdateReminder.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {
// --help and --version are answered on the terminal before anything graphical is made, so they work without a
// display, from a script or over ssh. Every other argument is left to Qt (-platform, -style and so on).
std::optional<int> answerOnTerminal(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("QuillonFreeSabianSymbols " QUILLON_VERSION "\n", stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(
                "Usage: QuillonFreeSabianSymbols [Qt options]\n"
                "       QuillonFreeSabianSymbols --help | --version\n"
                "\n"
                "Quillon Sabian Symbols " QUILLON_VERSION
                ": readings of the Sabian symbols, the 360 symbolic images of\n"
                "the degrees of the zodiac. One main window offers an oracle, a numerology reading and an\n"
                "astrology reading; only one copy runs at a time.\n"
                "\n"
                "  -h, --help   show this help and end, without opening a window\n"
                "  --version    show the version and end, without opening a window\n"
                "\n"
                "Qt's own options are accepted too, such as -platform offscreen or -style fusion.\n"
                "The same readings on the command line: sabian --help. Manual: man QuillonFreeSabianSymbols.\n"
                "Report bugs at " QUILLON_BUG_TRACKER_PAGE "\n",
                stdout);
            return 0;
        }
    }
    return std::nullopt;
}

// Maximised. The geometry is set to the screen's free area first, so the window fills the screen even where
// no window manager carries out the maximising.
void showMaximised(frmMDI& mainWindow) {
    if (const QScreen* screen = mainWindow.screen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
}
}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = answerOnTerminal(argc, argv))
        return *status;
    QApplication application(argc, argv);
    // The program's name whatever it was started by: Qt's per-user folders follow it.
    QApplication::setApplicationName(SettingsApplication);
    applyProgramLook();

    // The platform services of a real run.
    DesktopBrowser browser;
    QtMessageBoxes messages;
    QtSettingsStore settings(SettingsApplication);
    SystemClock clock;
    SystemClipboard clipboard;
    BrowserWebSearch placeSearch(browser, webSearchAddress());
    UniformRandom random(clock.seed());
    BuiltInClockHistory clockHistory;
    QtFileDialogs files;
    SqlBirthStore births(SqlBirthStore::defaultPath());
    QtPrinting printing;
    Services services{browser, messages,     settings, clock,  clipboard, placeSearch,
                      random,  clockHistory, files,    births, printing};

    // One instance per user; the startup sequence seeds the generator and runs the update reminder before
    // the main window is made.
    LockFileInstanceLock lock(LockFileInstanceLock::defaultPath(SettingsApplication));
    ProgramSession session(lock, services, [] { QApplication::quit(); });
    std::unique_ptr<frmMDI> mainWindow;
    const bool started = session.start([&] {
        mainWindow = std::make_unique<frmMDI>(services);
        wireReadingPrograms(*mainWindow);
        // Once the main window has unloaded its reading windows, the farewell window takes over.
        mainWindow->setExitHandler([&session] { session.mainWindowClosed(); });
        // The start-up benchmark sets this to have the program report its first paint and end.
        if (qEnvironmentVariableIsSet("QUILLON_QUIT_AFTER_FIRST_PAINT"))
            new FirstPaintProbe(*mainWindow);
        showMaximised(*mainWindow);
    });
    if (!started)
        return 0;
    return application.exec();
}
