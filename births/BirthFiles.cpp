#include "births/BirthFiles.h"

#include "atlas/PlaceAtlas.h"
#include "platform/WholeFile.h"

#include <QFile>

#include <sstream>

AafInputFile::AafInputFile(const QString& path) : m_in(QFile::encodeName(path).toStdString(), std::ios::binary) {}

bool AafInputFile::isOpen() const {
    return bool(m_in);
}

AafImportSummary AafInputFile::importInto(BirthStore& store, const ClockHistory& history) {
    return Import_Aaf(m_in, store, history, [] { return &builtInAtlas(); });
}

std::string aafFileText(const std::vector<SavedBirth>& births, const ClockHistory& history) {
    std::ostringstream text;
    Export_Aaf(text, births, history);
    return text.str();
}

QString exportAafFile(const QString& path, const std::vector<SavedBirth>& births, const ClockHistory& history) {
    // Birth data is personal: the file is the user's alone, as the births database is.
    return writeWholeFile(path, aafFileText(births, history), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
