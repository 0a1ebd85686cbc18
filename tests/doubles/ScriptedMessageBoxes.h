#pragma once
#include "platform/MessageBoxes.h"

// Test double: records every box and answers from a script (Ok, or the answer set with setNextAnswer for a
// Yes/No box; without a scripted answer a Yes/No box answers No, a Replace/Keep Both box Cancel).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons) override;
    void setNextAnswer(MessageAnswer answer) { m_answers.append(answer); }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QList<Shown> shown;

private:
    QList<MessageAnswer> m_answers;
};
