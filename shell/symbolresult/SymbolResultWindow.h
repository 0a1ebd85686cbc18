#pragma once
// The window that shows one symbol: frmSabianOracleDisplay for the oracle and frmSabianNumerologyDisplay for
// the numerology reading share one layout and differ only in a few captions, colours and places, which each
// reading program hands over in a SymbolResultStyle.
#include "catalogue/SabianCatalogue.h"
#include "common/PictureIndex.h"
#include "printout/ReadingDocument.h"
#include "shell/chrome/ReadingWindow.h"

#include <QPoint>
#include <QRect>

class InterpretationBox;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class UniformRandom;

// What differs between the reading programs' result windows. Places are in twips.
struct SymbolResultStyle {
    QString ObjectName;        // frmSabianOracleDisplay, frmSabianNumerologyDisplay
    ReadingSlot Slot;          // the window's own slot
    ReadingSlot QuestionSlot;  // the question window that Back returns to
    QString Title;
    QString Frame1Caption;  // over the whole result
    QString Frame3Caption;  // over the symbol
    QRect Frame3;
    QRect Frame4;
    QRect Description;
    QRect Frame6;
    QPoint Picture;
    bool UnderlinedHeadings;  // "Number" and "Interpretation" underlined
    // The "Interpretation" heading a link to the maker's full-brand page (Label1) rather than plain (Label7).
    bool InterpretationLink;
    // The interpretation in the system's text colours rather than white on black.
    bool SystemColouredInterpretation;
    SymbolReadingKind ReadingKind;  // which reading a copy, a file or a print of it says it is
};

class SymbolResultWindow : public ReadingWindow {
    Q_OBJECT
public:
    // Creates the window (placed, not shown) in the slot of its style.
    SymbolResultWindow(Workspace& workspace, const SymbolResultStyle& style);

    const SymbolResultStyle& style() const { return m_style; }
    // Fills the window with symbol n (1 to 360) and picture k (1 to 8; any other index shows no picture), the
    // reading of `question` (the numerology reading's text; empty for the oracle).
    void showSymbol(SymbolNumber n, PictureIndex k, const QString& question = QString());
    // The reading shown, as a document to copy, save or print.
    ReadingDocument readingDocument() const;
    // The picture shown in picSabian, 1 to 8, or 0 for none.
    PictureIndex pictureIndex() const { return m_picture; }

    // Back (cmdOK, File > Back): reset the question window for a new question, unload this window, show the
    // question window again and hide the welcome panel; a failing step does not stop the next one.
    void back();

private:
    SymbolResultStyle m_style;
    SymbolNumber m_symbol = 0;
    PictureIndex m_picture = 0;
    QString m_question;
    ReadingDate m_date;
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

// Creates the result window of that style if its slot is empty (placed, not shown), fills it (lblName,
// lblSabianSymbolMeaning, txtDesc, lblNumber, picSabian) and returns it; the caller shows it. Returns nullptr,
// creating nothing, for a symbol number outside 1..360. `question` is the text the reading was made of, if any.
SymbolResultWindow* ShowSymbolReading(Workspace& workspace, const SymbolResultStyle& style, SymbolNumber n,
                                      PictureIndex k, const QString& question = QString());
