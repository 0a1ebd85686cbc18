/*
 * Runs each dialog modally over a high-resolution printer that lives only for the call, while the
 * caller's function paints the pages.
 */
#include "platform/Printing.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool QtPrinting::print(QWidget* parent, const QString& documentName, const PaintPages& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Reading"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer);
    return true;
}

void QtPrinting::preview(QWidget* parent, const QString& documentName, const PaintPages& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The preview asks for the pages again when its layout changes, so paint must be repeatable.
    // Capturing it by reference works because exec() returns before paint goes away.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}
