#pragma once
#include <QDialog>

class Workspace;

// frmAbout: the About box, modal over the window that asked for it; Enter and Esc close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Workspace& workspace, QWidget* parent);
};
