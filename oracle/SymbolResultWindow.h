#pragma once
// The window that shows one symbol: frmSabianOracleDisplay for the oracle and frmSabianNumerologyDisplay for
// the numerology reading share one design and differ only in a few captions, colours and places.
#include "oracle/OracleDraw.h"
#include "shell/chrome/ReadingWindow.h"

class InterpretationBox;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class UniformRandom;

enum class ResultKind { Oracle, Numerology };

class SymbolResultWindow : public ReadingWindow {
    Q_OBJECT
public:
    // Creates the window (placed, not shown) in the slot of its kind: OracleDisplay or NumerologyDisplay.
    SymbolResultWindow(Workspace& workspace, ResultKind kind);

    ResultKind kind() const { return m_kind; }
    // Fills the window with symbol n (1 to 360) and picture k (1 to 8; any other index shows no picture).
    void showSymbol(SymbolNumber n, PictureIndex k);
    // The picture shown in picSabian, 1 to 8, or 0 for none.
    PictureIndex pictureIndex() const { return m_picture; }

    // Back (cmdOK, File > Back): reset the question window for a new question, unload this window, show the
    // question window again and hide the welcome panel; a failing step does not stop the next one.
    void back();

private:
    // The question window that Back returns to.
    ReadingSlot questionSlot() const;

    ResultKind m_kind;
    PictureIndex m_picture = 0;
    QGroupBox* m_symbolFrame = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_meaning = nullptr;
    InterpretationBox* m_description = nullptr;
    QLabel* m_number = nullptr;
    PictureBox* m_pictureBox = nullptr;
};

// The resource path of picture k of the result window's eight pictures, or an empty text outside 1..8.
QString SabianPicturePath(PictureIndex k);

// The next value of the program's generator as a picture index, 1 to 8.
PictureIndex DrawPictureIndex(UniformRandom& random);

// Creates the result window of that kind if its slot is empty (placed, not shown), fills it (lblName,
// lblSabianSymbolMeaning, txtDesc, lblNumber, picSabian) and returns it; the caller shows it. Returns nullptr,
// creating nothing, for a symbol number outside 1..360.
SymbolResultWindow* ShowSymbolReading(Workspace& workspace, ResultKind kind, SymbolNumber n, PictureIndex k);
