#include "shell/chrome/CommandButton.h"

#include <QKeyEvent>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // A push button outside a dialog ignores Enter unless it is an auto-default button.
    setAutoDefault(true);
}

bool CommandButton::event(QEvent* event) {
    // Offered first as a shortcut override: claimed, the key comes to this button's key handler instead of
    // pressing the window's default button.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
    }
    return QPushButton::event(event);
}
