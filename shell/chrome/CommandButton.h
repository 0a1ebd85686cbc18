#pragma once
#include <QPushButton>

// The command button of every window. While it has the focus, Enter and keypad Enter press it, as Space
// does, and a window shortcut on Enter (the default button's) does not take the key from it: on Windows the
// focused button is the one Enter presses.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
