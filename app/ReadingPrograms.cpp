#include "app/ReadingPrograms.h"

#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"

#ifdef QUILLON_WITH_ORACLE
#include "oracle/frmSabianOracleMain.h"
#endif
#ifdef QUILLON_WITH_NUMEROLOGY
#include "numerology/frmSabianNumerologyMain.h"
#endif
#ifdef QUILLON_WITH_ASTROLOGY
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#endif

void wireReadingPrograms(frmMDI& mainWindow) {
#ifdef QUILLON_WITH_ORACLE
    mainWindow.setProgramOpener(Program::Oracle,
                                [](Workspace& workspace) -> ReadingWindow* { return new frmSabianOracleMain(workspace); });
#endif
#ifdef QUILLON_WITH_NUMEROLOGY
    mainWindow.setProgramOpener(Program::Numerology, [](Workspace& workspace) -> ReadingWindow* {
        return new frmSabianNumerologyMain(workspace);
    });
#endif
#ifdef QUILLON_WITH_ASTROLOGY
    mainWindow.setProgramOpener(Program::Astrology, [](Workspace& workspace) -> ReadingWindow* {
        return new frmSabianSymbolAstrologyMain(workspace);
    });
#endif
    (void)mainWindow;
}
