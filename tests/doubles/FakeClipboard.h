#pragma once
#include "platform/Clipboard.h"

// Test double: a clipboard with a text and the knowledge of who put it there.
class FakeClipboard final : public Clipboard {
public:
    bool holdsOwnContent() const override { return ownContent && !text.isEmpty(); }
    void clear() override {
        text.clear();
        ownContent = false;
        ++clears;
    }
    // What the user copies on purpose is theirs, not the program's.
    void setText(const QString& copied) override {
        text = copied;
        ownContent = false;
    }
    QString text;
    bool ownContent = false;
    int clears = 0;
};
