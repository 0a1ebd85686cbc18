#pragma once
// The oracle's question window: the user thinks of a problem and clicks the picture; after a three-second
// wait with "Please Wait" shown, one symbol drawn at random appears in the oracle's result window.
#include "shell/chrome/ReadingWindow.h"

class PictureBox;
class QLabel;
class QWidget;

class frmSabianOracleMain : public ReadingWindow {
    Q_OBJECT
public:
    explicit frmSabianOracleMain(Workspace& workspace);

    // Picture visible, "Please Wait" hidden: ready for the next question.
    void resetForNewQuestion() override;
    // True from the click on the picture until the wait is over.
    bool isWaiting() const { return m_waiting; }

    // A reading, as on a click on the picture: hide the picture, show "Please Wait", wait three seconds
    // (the event loop keeps running), draw the symbol and the picture, fill the result window, hide this
    // window, show the result and hide the welcome panel. A request during the wait is ignored; if this
    // window is unloaded during the wait the reading is abandoned and no result appears.
    void findSymbol();

private:
    PictureBox* m_findPicture = nullptr;
    QWidget* m_message = nullptr;
    bool m_waiting = false;
};
