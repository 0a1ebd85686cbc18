/*
 * Connects AAF import and export to files on disk. An import pulls bytes from the opened QFile
 * through a stream buffer, up to 65536 at a time, and importAaf reads them as a plain
 * std::istream; a null buffer pointer marks a file that did not open. An export goes the other
 * way: exportAaf builds the complete text in memory, and writeWholeFile then puts it on disk.
 */
#include "births/BirthFiles.h"

#include "atlas/PlaceAtlas.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

#include <array>
#include <ios>
#include <sstream>
#include <streambuf>

class AafInputFile::Bytes : public std::streambuf {
public:
    explicit Bytes(QFile& file) : m_file(file) {}
    // The system's reason for the read error that stopped the reading; empty when none did.
    const QString& error() const { return m_error; }

protected:
    int_type underflow() override {
        const qint64 got = m_file.read(m_bytes.data(), qint64(m_bytes.size()));
        if (got < 0) {
            m_error = m_file.errorString();
            // The stream takes an exception from its buffer as a read error (badbit), not as the end.
            throw std::ios_base::failure(m_error.toStdString());
        }
        if (got == 0)
            return traits_type::eof();
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + got);
        // to_int_type goes through unsigned char, so a byte 0xFF comes back as 255 and is not
        // taken for eof.
        return traits_type::to_int_type(m_bytes[0]);
    }

private:
    QFile& m_file;
    std::array<char, 1 << 16> m_bytes{};
    QString m_error;
};

AafInputFile::AafInputFile(const QString& path) : m_file(path) {
    // Tested before open, so a folder gets this reason, not the system's.
    if (QFileInfo(path).isDir())
        m_openError = QStringLiteral("it is a folder, not a file");
    else if (!m_file.open(QIODevice::ReadOnly))
        m_openError = m_file.errorString();
    else
        m_bytes = std::make_unique<Bytes>(m_file);
}

// Defined here, where Bytes is complete, since the unique_ptr must delete it; declared after
// m_file, the buffer goes before the file it refers to.
AafInputFile::~AafInputFile() = default;

bool AafInputFile::isOpen() const {
    return m_bytes != nullptr;
}

AafImportSummary AafInputFile::importInto(BirthStore& store, const ClockHistory& history) {
    if (!m_bytes) {
        AafImportSummary summary;
        summary.ReadFailed = true;
        summary.Outcome = {false, "The file could not be opened: " + m_openError.toStdString() + "."};
        return summary;
    }
    std::istream in(m_bytes.get());
    AafImportSummary summary = importAaf(in, store, history, [] { return &builtInAtlas(); });
    // With no device error recorded, importAaf's own message stands.
    if (summary.ReadFailed && !m_bytes->error().isEmpty())
        summary.Outcome.Message = "The file could not be read to its end: " + m_bytes->error().toStdString()
                                  + " (after line " + std::to_string(summary.LinesRead) + ").";
    return summary;
}

std::string aafFileText(const std::vector<SavedBirth>& births, const ClockHistory& history) {
    std::ostringstream text;
    exportAaf(text, births, history);
    return text.str();
}

QString exportAafFile(const QString& path, const std::vector<SavedBirth>& births, const ClockHistory& history) {
    // Birth data is personal: the file is the user's alone, as the births database is.
    return writeWholeFile(path, aafFileText(births, history), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
