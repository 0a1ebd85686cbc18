#pragma once
#include "shell/chrome/CommandButton.h"

// A push button whose caption wraps onto several lines to fit a tall, narrow button. The caption keeps the
// usual button rules ("&&" shows one ampersand).
class WrappingButton final : public CommandButton {
    Q_OBJECT
public:
    WrappingButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
