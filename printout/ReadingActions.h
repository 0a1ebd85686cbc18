#pragma once
// The menu items that take a reading out of its result window: "&Copy Reading" (Ctrl+Shift+C, the plain text
// to the clipboard), "&Save Reading As..." (Ctrl+S, a PDF or plain text by the file type chosen), "Print
// Pre&view..." and "&Print..." (Ctrl+P). Each builds the document afresh from the reading the window holds.
#include "printout/ReadingDocument.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;
struct Services;

// Adds the items, with a separator before them, to `menu` of the result window `window`. `document` gives the
// window's reading as a document; `fileName` the suggested file name without its suffix ("Astrology Reading").
void addReadingActions(QMenu* menu, QWidget* window, Services& services, std::function<ReadingDocument()> document,
                       const QString& fileName);

// The file type a save dialog's answer asks for: the suffix typed (.pdf or .txt, any letter case) wins;
// otherwise the filter chosen decides, and its suffix is added to a path that has no suffix at all (the dialog
// adds its default suffix itself, so a real answer always has one). Returns the path to write and whether it
// is to be a PDF.
struct SaveTarget {
    QString Path;
    bool Pdf = true;
};
SaveTarget saveTargetOf(const QString& chosenPath, const QString& chosenFilter);

// The filters of the save dialog, PDF first.
inline const QString PdfFilter = QStringLiteral("PDF document (*.pdf)");
inline const QString TextFilter = QStringLiteral("Plain text (*.txt)");
