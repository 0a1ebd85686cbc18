#pragma once
// What the astrology windows' tests share: finding a named control, and opening the birth-data window in a
// workspace as the main window does.
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "shell/chrome/MdiWorkspace.h"

#include <QString>
#include <QWidget>

// The control of type T named `name` in `window`; a test without it cannot go on.
template <typename T>
T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The birth-data window, shown with the welcome panel hidden.
inline frmSabianSymbolAstrologyMain* openAstrologyMain(MdiWorkspace& workspace) {
    auto* window = new frmSabianSymbolAstrologyMain(workspace);
    window->showWindow();
    workspace.setWelcomePanelVisible(false);
    return window;
}

// The result window loaded in the workspace, if any.
inline frmSabianSymbolAstrologyDisplay* loadedAstrologyDisplay(const MdiWorkspace& workspace) {
    return qobject_cast<frmSabianSymbolAstrologyDisplay*>(workspace.loaded(ReadingSlot::AstrologyDisplay));
}
