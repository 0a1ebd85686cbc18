#include "tests/doubles/ScriptedMessageBoxes.h"

MessageAnswer ScriptedMessageBoxes::show(QWidget*, const QString& text, MessageIcon icon, MessageButtons buttons) {
    shown.append({text, icon, buttons});
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return m_answers.isEmpty() ? MessageAnswer::No : m_answers.takeFirst();
}
