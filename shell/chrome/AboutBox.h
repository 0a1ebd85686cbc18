#pragma once
#include <QDialog>

class Workspace;

// frmAbout: the About box, modal over the window that asked for it and centred on its screen; Enter and
// Esc close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Workspace& workspace, QWidget* parent);

protected:
    // Centres the box on the screen of the window that asked for it.
    void showEvent(QShowEvent* event) override;
};
