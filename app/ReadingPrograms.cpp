/*
 * Gives the main window one opener per reading program; no question window is built here, only
 * when an opener is called with its workspace.
 */
#include "app/ReadingPrograms.h"

#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"

#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "numerology/frmSabianNumerologyMain.h"
#include "oracle/frmSabianOracleMain.h"

void wireReadingPrograms(frmMDI& mainWindow) {
    // The openers capture nothing, so they stay valid after this function returns, and each call
    // makes a new window.
    mainWindow.setProgramOpener(
        Program::Oracle, [](Workspace& workspace) -> ReadingWindow* { return new frmSabianOracleMain(workspace); });
    mainWindow.setProgramOpener(Program::Numerology, [](Workspace& workspace) -> ReadingWindow* {
        return new frmSabianNumerologyMain(workspace);
    });
    mainWindow.setProgramOpener(Program::Astrology, [](Workspace& workspace) -> ReadingWindow* {
        return new frmSabianSymbolAstrologyMain(workspace);
    });
}
