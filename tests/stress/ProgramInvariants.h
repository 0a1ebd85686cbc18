#pragma once
// What must hold after every action of the stress run, whatever the user did.
#include <QString>
#include <QStringList>

class frmMDI;
class QWidget;

class ProgramInvariants {
public:
    // The state of one run of the program: its main window (null only before the start), the farewell window
    // (null unless the exit sequence is under way) and whether the program has asked to end.
    struct Program {
        frmMDI* mainWindow = nullptr;
        QWidget* farewell = nullptr;
        bool ended = false;
    };

    // Every invariant that does not hold, each as one sentence; empty when all hold.
    //  - the program is alive: its main window exists and it, or the farewell window, is on screen; once the
    //    program has ended, no window of it is left on screen;
    //  - at most one reading program has windows loaded, and the workspace's record of the loaded windows
    //    agrees with the windows that are there;
    //  - at most one reading window is shown, and the menu bar carries its menus (or the main window's own);
    //  - the welcome panel is hidden exactly when a reading window is shown;
    //  - every label of every shown result window is filled from the catalogue, with a number in 1..360;
    //  - the interpretation of a single-symbol result window never reaches the clipboard.
    QStringList check(const Program& program);

    // The user's own clipboard content, so that only what the program put there is judged.
    void userSetClipboard(const QString& text) { m_lastClipboard = text; }

private:
    QString m_lastClipboard;
};
