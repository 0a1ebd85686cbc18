#pragma once
// Runs every character typed into a text box through one of the reading's key rules before the box sees it.
// An accepted key goes in (uppercased where the rule says so); a refused key shows its message at once and
// leaves the box as it was.
#include "astrology/logic/InputValidation.h"
#include "platform/MessageBoxes.h"

#include <QObject>

class QLineEdit;

using KeyRule = KeyVerdict (*)(char32_t);

// The platform icon of a message of the reading's logic.
MessageIcon toMessageIcon(MessageIconKind kind);

class KeyFilter final : public QObject {
    Q_OBJECT
public:
    // Filters `box` with `rule`; refused keys are reported through `messages` over `messageParent`.
    KeyFilter(QLineEdit* box, KeyRule rule, MessageBoxes& messages, QWidget* messageParent);

    // The character code a key press types, as a classic key-press handler sees it: Backspace 8, Enter 13,
    // Esc 27, Ctrl+A..Ctrl+Z 1..26, otherwise the typed character. 0 for keys that type nothing (arrows,
    // Delete, Tab, Alt combinations, modifiers alone): those pass untouched.
    static char32_t typedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const KeyVerdict& verdict);
    bool filterKeyPress(QEvent* event);
    bool filterInputMethod(QEvent* event);

    QLineEdit* m_box;
    KeyRule m_rule;
    MessageBoxes& m_messages;
    QWidget* m_messageParent;
    bool m_resending = false;
};
