#pragma once
#include "platform/Printing.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>

// Test double: no dialog. Each print or preview is recorded by its document name, and its pages are painted
// on a PDF in memory, as a printer would get them; `accept` is the print dialog's answer.
class RecordingPrinting final : public Printing {
public:
    bool print(QWidget*, const QString& documentName, const PaintPages& paint) override {
        printed.append(documentName);
        if (accept)
            paintInMemory(paint);
        return accept;
    }
    void preview(QWidget*, const QString& documentName, const PaintPages& paint) override {
        previewed.append(documentName);
        paintInMemory(paint);
    }
    bool accept = true;
    QStringList printed;
    QStringList previewed;
    QByteArray lastPages;  // the PDF of the last pages painted

private:
    void paintInMemory(const PaintPages& paint) {
        lastPages.clear();
        QBuffer buffer(&lastPages);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        paint(writer);
    }
};
