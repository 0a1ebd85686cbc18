/*
 * Connects a result window's menu to the clipboard, the save dialog, the preview and the printer.
 * Handlers ask the document callback for the reading only when triggered, then pass that one value
 * to the writer or painter. Saving first settles path and format from the dialog's answer, and
 * reports a failure in a message box.
 */
#include "printout/ReadingActions.h"

#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "printout/ReadingPages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>

namespace {
// The menu owns the action it creates; the pointer goes back only so that the caller can connect
// it. An empty key sequence leaves the item without a shortcut, as for the preview.
QAction* addItem(QMenu* menu, const QString& caption, const QString& objectName, const QKeySequence& keys) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(keys);
    // The window's menus sit in the main window's menu bar while the window is active: the keys work there.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// The name handed to preview and print, in the same form as the first line of the plain text.
QString documentName(const ReadingDocument& document) {
    return QString::fromStdString(document.Title + " \u00b7 " + document.Kind);
}
}  // namespace

// The suffix is tested before the filter, so "Ada.PDF" is a PDF even with the text filter chosen.
SaveTarget saveTargetOf(const QString& chosenPath, const QString& chosenFilter) {
    if (chosenPath.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return {chosenPath, true};
    if (chosenPath.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return {chosenPath, false};
    // A filter other than the exact text one, an empty one included, means PDF.
    const bool pdf = chosenFilter != TextFilter;
    // The dialog adds the default suffix itself, and asks before replacing that file; a name that still has
    // none gets it here. A name with another suffix is written as chosen: a name made after the dialog closed
    // could replace a file unasked.
    if (!QFileInfo(chosenPath).suffix().isEmpty())
        return {chosenPath, pdf};
    // For example, "Ada" with the text filter becomes "Ada.txt", whereas "Ada.v2" has left above
    // with its name unchanged and is written as text.
    return {chosenPath + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt")), pdf};
}

// The handlers copy the callback and the file name but hold the services by reference, so the
// services must outlive the window. With the window as context object, Qt drops the connections
// when it is destroyed.
void addReadingActions(QMenu* menu, QWidget* window, Services& services, std::function<ReadingDocument()> document,
                       const QString& fileName) {
    menu->addSeparator();
    QObject::connect(addItem(menu, QStringLiteral("&Copy Reading"), QStringLiteral("mnuCopyReading"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                     &QAction::triggered, window,
                     [&services, document] { services.clipboard.setText(readingText(document())); });

    QObject::connect(
        addItem(menu, QStringLiteral("&Save Reading As..."), QStringLiteral("mnuSaveReading"),
                QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, window, [window, &services, document, fileName] {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // Goes in as the filter preselected and is passed by address, so that afterwards it
            // holds the one the user picked.
            QString filter = PdfFilter;
            const QString chosen = services.files.saveFileName(
                window, QStringLiteral("Save Reading As"), QDir(folder).filePath(fileName + QStringLiteral(".pdf")),
                PdfFilter + QStringLiteral(";;") + TextFilter, &filter, QStringLiteral("pdf"));
            // An empty path means the dialog was cancelled: nothing is built or written, and no
            // message appears.
            if (chosen.isEmpty())
                return;
            const SaveTarget target = saveTargetOf(chosen, filter);
            const ReadingDocument reading = document();
            // Both writers return an empty text on success, otherwise the reason that completes
            // the message below. The locale's page size matters to the PDF alone.
            const QString failure = target.Pdf ? saveReadingPdf(reading, target.Path, readingPageSize(QLocale()))
                                               : saveReadingText(reading, target.Path);
            if (!failure.isEmpty())
                services.messages.show(window,
                                       QStringLiteral("The reading could not be saved as %1: %2.")
                                           .arg(QDir::toNativeSeparators(target.Path), failure),
                                       MessageIcon::Critical);
        });

    menu->addSeparator();
    QObject::connect(addItem(menu, QStringLiteral("Print Pre&view..."), QStringLiteral("mnuPrintPreview"), {}),
                     &QAction::triggered, window, [window, &services, document] {
                         // The painting callback refers to this local, so it may be called only
                         // until the handler returns. Repainting within the preview draws this
                         // same reading again.
                         const ReadingDocument reading = document();
                         services.printing.preview(window, documentName(reading), [&reading](QPagedPaintDevice& pages) {
                             paintReadingPages(reading, pages);
                         });
                     });
    QObject::connect(
        addItem(menu, QStringLiteral("&Print..."), QStringLiteral("mnuPrint"), QKeySequence(Qt::CTRL | Qt::Key_P)),
        &QAction::triggered, window, [window, &services, document] {
            const ReadingDocument reading = document();
            services.printing.print(window, documentName(reading),
                                    [&reading](QPagedPaintDevice& pages) { paintReadingPages(reading, pages); });
        });
}
