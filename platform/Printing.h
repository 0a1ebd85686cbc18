#pragma once
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Printing on paper: the print dialog and the print preview. Each takes the pages as a function that paints
// them on the device it is given (the printer, or the preview's pages).
class Printing {
public:
    using PaintPages = std::function<void(QPagedPaintDevice&)>;
    virtual ~Printing() = default;
    // Shows the print dialog; when the user accepts, paints the pages on the chosen printer. True when printed.
    virtual bool print(QWidget* parent, const QString& documentName, const PaintPages& paint) = 0;
    // Shows the pages in a print preview, from which the user may print them.
    virtual void preview(QWidget* parent, const QString& documentName, const PaintPages& paint) = 0;
};

// The real dialogs, through Qt's QPrintDialog and QPrintPreviewDialog.
class QtPrinting final : public Printing {
public:
    bool print(QWidget* parent, const QString& documentName, const PaintPages& paint) override;
    void preview(QWidget* parent, const QString& documentName, const PaintPages& paint) override;
};
