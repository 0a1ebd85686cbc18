#pragma once
#include <QList>
#include <QString>

class QWidget;

// The title of every message box of the program.
inline const QString ApplicationTitle = QStringLiteral("Quillon Sabian Symbols");

enum class MessageIcon { Information, Error, Critical };
// ReplaceKeepBoth: "Replace", "Keep Both" and "Cancel", for a name that is already saved.
enum class MessageButtons { Ok, YesNo, ReplaceKeepBoth };
enum class MessageAnswer { Ok, Yes, No, Replace, KeepBoth, Cancel };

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
