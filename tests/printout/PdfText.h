#pragma once
// The text of a PDF as a reader of it would find it: Debian's pdftotext (poppler-utils, a build dependency), with
// every run of white space made one space, so that words that wrapped onto the next line still read as one text.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

inline bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
