#pragma once
#include "platform/Browser.h"

// Test double: remembers every address it was asked to open.
class RecordingBrowser final : public Browser {
public:
    void open(const QUrl& address) override { opened.append(address); }
    QList<QUrl> opened;
};
