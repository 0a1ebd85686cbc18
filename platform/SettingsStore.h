#pragma once
#include <QHash>
#include <QString>
#include <optional>

// Where the program keeps what it remembers between runs: the store's application name (on Linux the file
// ~/.config/QuillonFreeSabianSymbols/QuillonFreeSabianSymbols.conf) and the one section of its records.
inline const QString SettingsApplication = QStringLiteral("QuillonFreeSabianSymbols");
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
// the store is a file, it can be neither read nor written without a home folder, or when something other
// than a plain file stands in its place.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(QString application);
    std::optional<QString> value(const QString& section, const QString& key) override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;

private:
    QString m_application;
};
