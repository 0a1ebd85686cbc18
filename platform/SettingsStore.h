#pragma once
#include "common/ProgramFolder.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

// Where the program keeps what it remembers between runs: the store's application name (on Linux the file
// ~/.config/QuillonFreeSabianSymbols/QuillonFreeSabianSymbols.conf) and the one section of its records.
inline const QString SettingsApplication = QLatin1String(ProgramFolderName);
inline const QString SettingsSection = QStringLiteral("Settings");

// A per-user store of text values addressed by section and key (the application is fixed by the store).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, an empty text for a missing entry, or nothing when the store cannot be read.
    virtual std::optional<QString> value(const QString& section, const QString& key) = 0;
    // False when the store cannot be written.
    virtual bool setValue(const QString& section, const QString& key, const QString& value) = 0;
};

// The platform's native per-user store through QSettings (registry on Windows, an ini file elsewhere). Where
// the store is a file, it can be neither read nor written without a home folder, when something other than a
// plain file stands in its place, or when the file is larger than MaxRecordBytes (the program keeps a handful
// of short values; a huge file would hold up the start and fill the memory). The record is read once, at the
// first value asked for or set, and kept for the rest of the run; each change is written at once.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(QString application);
    ~QtSettingsStore() override;
    std::optional<QString> value(const QString& section, const QString& key) override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;

    // The largest record file that is read: 1 MiB.
    static constexpr qint64 MaxRecordBytes = 1024 * 1024;

private:
    // The store, opened at the first call; nullptr when there is none to use.
    QSettings* store();

    QString m_application;
    bool m_opened = false;
    std::unique_ptr<QSettings> m_settings;
};
