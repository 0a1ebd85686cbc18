#pragma once
// The numerology input window: the user types a name or a question, asks for the reading, and after a
// three-second "Please Wait" gets the symbol of the text's letter sum in the numerology result window.
#include "shell/chrome/ReadingWindow.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

class frmSabianNumerologyMain final : public ReadingWindow {
    Q_OBJECT
public:
    explicit frmSabianNumerologyMain(Workspace& workspace);

    // Back from the result window: the button again instead of "Please Wait"; the text stays, with the focus.
    void resetForNewQuestion() override;

    // The reading of cmdNext and File > Find My Sabian Symbol Numerology Reading.
    void findReading();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* txtName = nullptr;
    QWidget* picMessage = nullptr;
    QPushButton* cmdNext = nullptr;
    bool m_waiting = false;
};
