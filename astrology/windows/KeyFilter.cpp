#include "astrology/windows/KeyFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

MessageIcon toMessageIcon(MessageIconKind kind) {
    return kind == MessageIconKind::Critical ? MessageIcon::Critical : MessageIcon::Information;
}

KeyFilter::KeyFilter(QLineEdit* box, KeyRule rule, MessageBoxes& messages, QWidget* messageParent)
    : QObject(box), m_box(box), m_rule(rule), m_messages(messages), m_messageParent(messageParent) {
    box->installEventFilter(this);
}

char32_t KeyFilter::typedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (modifiers & Qt::ControlModifier) {
        // Ctrl with a letter types a control code (Ctrl+V is 22); other Ctrl combinations type nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char32_t(key - Qt::Key_A + 1);
        return 0;
    }
    // Alt and Meta combinations are menu and system keys, not typing.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (text.isEmpty())
        return 0;
    const char32_t first = text.toUcs4().value(0);
    // Tab, Delete and the like carry control codes in their text but only move or edit.
    if (first < 32 || first == 127)
        return 0;
    return first;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::KeyPress)
        return filterKeyPress(event);
    if (event->type() == QEvent::InputMethod)
        return filterInputMethod(event);
    return false;
}

void KeyFilter::refuse(const KeyVerdict& verdict) {
    m_messages.show(m_messageParent, QString::fromStdString(verdict.Message), toMessageIcon(verdict.Icon));
}

bool KeyFilter::filterKeyPress(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const char32_t typed = typedCharacter(key->key(), key->modifiers(), key->text());
    if (typed == 0)
        return false;
    const KeyVerdict verdict = m_rule(typed);
    if (!verdict.accepted) {
        refuse(verdict);
        return true;
    }
    if (verdict.key == typed)
        return false;
    // The rule changed the key (a lower-case letter becomes upper case): type the new one instead.
    m_box->insert(QString::fromUcs4(&verdict.key, 1));
    return true;
}

bool KeyFilter::filterInputMethod(QEvent* event) {
    // Composed characters (dead keys, input methods) arrive as a committed string instead of key presses.
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (m_resending || input->commitString().isEmpty())
        return false;
    QString accepted;
    for (const char32_t typed : input->commitString().toUcs4()) {
        const KeyVerdict verdict = m_rule(typed);
        if (verdict.accepted)
            accepted += QString::fromUcs4(&verdict.key, 1);
        else
            refuse(verdict);
    }
    if (accepted == input->commitString())
        return false;
    QInputMethodEvent filtered(input->preeditString(), input->attributes());
    filtered.setCommitString(accepted, input->replacementStart(), input->replacementLength());
    m_resending = true;
    QCoreApplication::sendEvent(m_box, &filtered);
    m_resending = false;
    return true;
}
