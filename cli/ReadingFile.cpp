#include "cli/ReadingFile.h"

#include "cli/PrintableText.h"
#include "cli/WheelFile.h"
#include "printout/ReadingPages.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <memory>
#include <ostream>

namespace {
bool isPdf(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// The application a PDF's fonts need, made on the offscreen platform (no display is needed or used).
bool ensureGuiApplication() {
    if (QCoreApplication::instance())
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    static int argc = 3;
    static char name[] = "sabian";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // Qt's own notes (a missing runtime folder and the like) are no business of the command's user, whose
    // standard error carries one line on failure.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fputs((message.toLocal8Bit() + '\n').constData(), stderr);
    });
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    return true;
}
}  // namespace

bool isReadingFileName(const QString& path) {
    return isPdf(path) || path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

std::optional<QString> writeReadingFile(const ReadingDocument& document, const QString& path, int wheelSize) {
    QString failure;
    if (isWheelFileName(path)) {
        if (!document.Wheel)
            return QStringLiteral("this reading has no chart wheel");
        if (!ensureGuiApplication())
            return QStringLiteral("a chart wheel needs a GUI application, and this one has none");
        return writeWheelFile(*document.Wheel, path, wheelSize > 0 ? wheelSize : defaultWheelFilePixels());
    }
    if (isPdf(path)) {
        if (!ensureGuiApplication())
            return QStringLiteral("a PDF needs a GUI application, and this one has none");
        failure = saveReadingPdf(document, path, readingPageSize(QLocale::system()));
    } else {
        // As on standard output: what was typed (a name, a question, a place) cannot start a line of its own,
        // send a terminal a command or turn the rest of a line around when the file is shown.
        ReadingDocument escaped = document;
        for (DocumentFact& fact : escaped.Facts)
            fact.Value = printableText(fact.Value);
        failure = saveReadingText(escaped, path);
    }
    if (failure.isEmpty())
        return std::nullopt;
    return failure;
}

bool writeReadingFileOrSay(const ReadingDocument& document, const QString& path, std::ostream& err, int wheelSize) {
    const std::optional<QString> failure = writeReadingFile(document, path, wheelSize);
    if (failure)
        err << "sabian: " << printableText(path.toStdString())
            << " could not be written: " << printableText(failure->toStdString()) << "\n";
    return !failure;
}

ReadingDate todaysReadingDate() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}
