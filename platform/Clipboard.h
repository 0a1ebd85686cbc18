#pragma once
#include <QString>

// The system clipboard, as far as the program touches it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // True when the clipboard's current content was put there by this program.
    // A reading the user copied on purpose (setText) does not count: it is theirs to paste.
    virtual bool holdsOwnContent() const = 0;
    virtual void clear() = 0;
    // Puts plain text on the clipboard, as the user asked (Copy Reading).
    virtual void setText(const QString& text) = 0;
};

// The real clipboard through QClipboard.
class SystemClipboard final : public Clipboard {
public:
    bool holdsOwnContent() const override;
    void clear() override;
    void setText(const QString& text) override;

private:
    QString m_copied;  // the text the user last copied
};
