#pragma once
#include <QList>
#include <QString>

class QWidget;

// The title of every message box of the program.
inline const QString ApplicationTitle = QStringLiteral("Quillon Sabian Symbols");

enum class MessageIcon { Information, Error, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes titled with the application title, returning the button pressed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

// The real boxes, through QMessageBox.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons) override;
};

// Test double: records every box and answers from a script (Ok, or the answer set with setNextAnswer for a
// Yes/No box; without a scripted answer a Yes/No box answers No).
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
