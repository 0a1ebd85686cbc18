#pragma once
#include "platform/SettingsStore.h"

// Test double: an in-memory store that can be told to fail.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<QString> value(const QString& section, const QString& key) override;
    bool setValue(const QString& section, const QString& key, const QString& value) override;
    QHash<QString, QString> values;  // "section/key" -> value
    bool failing = false;
    int writes = 0;
};
