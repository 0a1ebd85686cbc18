/*
 * Each box is recorded before it is answered; an Ok box leaves the scripted answers for later
 * boxes.
 */
#include "tests/doubles/ScriptedMessageBoxes.h"

MessageAnswer ScriptedMessageBoxes::show(QWidget*, const QString& text, MessageIcon icon, MessageButtons buttons) {
    shown.append({text, icon, buttons});
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (m_answers.isEmpty())
        return buttons == MessageButtons::ReplaceKeepBoth ? MessageAnswer::Cancel : MessageAnswer::No;
    return m_answers.takeFirst();
}
