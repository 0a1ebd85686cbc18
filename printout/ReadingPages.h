#pragma once
// The printable reading laid out on pages: the same layout for a PDF file and for a printer. Fonts are DejaVu
// Sans (embedded by Qt's PDF writer as a subset, so the text stays selectable and searchable); every page
// carries the footer with its page number. The positions table and each body's table repeat their heading
// row when they run on to a next page, and a row is never split while it fits on a page.
#include "printout/ReadingDocument.h"

#include <QPageSize>
#include <QString>

class QLocale;
class QPagedPaintDevice;

// Letter where the locale measures in inches and feet the American way, A4 everywhere else.
QPageSize::PageSizeId readingPageSize(const QLocale& locale);

// Lays the document out for the device's page size and paints every page on it (starting on the current
// page). Returns the number of pages painted.
int paintReadingPages(const ReadingDocument& document, QPagedPaintDevice& device);

// The ways a reading is saved: a PDF or UTF-8 plain text, replaced only whole (a temporary file in the same
// folder, renamed over the old one once complete). Return an empty text, or the reason the file could not be
// written ("Permission denied"), the old file then left as it was.
QString saveReadingPdf(const ReadingDocument& document, const QString& path, QPageSize::PageSizeId pageSize);
QString saveReadingText(const ReadingDocument& document, const QString& path);

// The plain text of the document as a QString (the clipboard's text).
QString readingText(const ReadingDocument& document);
