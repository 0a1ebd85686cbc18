#pragma once
// AAF files of saved births by their paths, for the birth-data window and sabian alike: a file read into the
// births database in one transaction, and births written to a file whole. The format itself is AafBirths and
// AafImport (pure C++); this adds the file system, with Qt Core for the path and the whole-file writer.
#include "births/AafImport.h"

#include <QFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// An AAF file opened for reading, by its path as the system names it.
class AafInputFile {
public:
    explicit AafInputFile(const QString& path);
    ~AafInputFile();
    AafInputFile(const AafInputFile&) = delete;
    AafInputFile& operator=(const AafInputFile&) = delete;
    // False when the file could not be opened for reading (a folder is never opened); nothing can then be
    // imported, and openError() says why.
    bool isOpen() const;
    QString openError() const { return m_openError; }
    // Reads the file into the store (see importAaf); a place a record names is looked up in the built-in
    // atlas, loaded only when a record needs it. A read error imports nothing, and the outcome gives the
    // system's reason.
    AafImportSummary importInto(BirthStore& store, const ClockHistory& history);

private:
    class Bytes;  // the file's bytes for the reader: a read error is told as one, never as the end of the file
    QFile m_file;
    std::unique_ptr<Bytes> m_bytes;
    QString m_openError;
};

// The AAF file of the births, in the order given (see exportAaf).
std::string aafFileText(const std::vector<SavedBirth>& births, const ClockHistory& history);

// Writes the AAF file of the births to `path`, whole (writeWholeFile), readable and writable by the user alone
// (0600). Returns an empty text when written, else
// the reason it could not be, the file then left as it was.
QString exportAafFile(const QString& path, const std::vector<SavedBirth>& births, const ClockHistory& history);
