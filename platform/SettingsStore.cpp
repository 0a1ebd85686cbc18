#include "SettingsStore.h"

#include <QSettings>

QtSettingsStore::QtSettingsStore(QString application) : m_application(std::move(application)) {}

std::optional<QString> QtSettingsStore::value(const QString& section, const QString& key) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_application, m_application);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    settings.beginGroup(section);
    return settings.value(key, QString()).toString();
}

bool QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_application, m_application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> MemorySettingsStore::value(const QString& section, const QString& key) {
    if (failing)
        return std::nullopt;
    return values.value(section + QLatin1Char('/') + key);
}

bool MemorySettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    if (failing)
        return false;
    ++writes;
    values.insert(section + QLatin1Char('/') + key, value);
    return true;
}
