/*
 * Both methods join section and key with a slash, and both refuse while failing is set.
 */
#include "tests/doubles/MemorySettingsStore.h"

std::optional<QString> MemorySettingsStore::value(const QString& section, const QString& key) {
    if (failing)
        return std::nullopt;
    // A missing key gives an empty string, not nullopt.
    return values.value(section + QLatin1Char('/') + key);
}

bool MemorySettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    if (failing)
        return false;
    ++writes;
    values.insert(section + QLatin1Char('/') + key, value);
    return true;
}
