#pragma once
#include "platform/Browser.h"

// Test double: remembers every address it was asked to open; `opens` false plays a machine without a browser
// (the address is still remembered as asked for).
class RecordingBrowser final : public Browser {
public:
    bool open(const QUrl& address) override {
        opened.append(address);
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true;
};
