#pragma once
#include <QString>

// The system clipboard, as far as the program touches it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // True when the clipboard's current content was put there by this program.
    virtual bool holdsOwnContent() const = 0;
    virtual void clear() = 0;
};

// The real clipboard through QClipboard.
class SystemClipboard final : public Clipboard {
public:
    bool holdsOwnContent() const override;
    void clear() override;
};
