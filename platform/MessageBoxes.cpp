/*
 * Builds a new box for each call, blocks in exec() until it closes and turns the result into a
 * MessageAnswer. YesNo and ReplaceKeepBoth return from their own branches; what is left gets a
 * single OK button.
 */
#include "platform/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

MessageAnswer QtMessageBoxes::show(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(ApplicationTitle);
    // Messages often repeat what came from outside (a typed place, a name from an imported file): shown as
    // typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape also gives No: QMessageBox takes the only button with the No role as its escape
        // button.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (buttons == MessageButtons::ReplaceKeepBoth) {
        QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::AcceptRole);
        QPushButton* keepBoth = box.addButton(QStringLiteral("&Keep Both"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(replace);
        box.setEscapeButton(cancel);
        box.exec();
        // Replace and Keep Both share one role, so the answer is found by comparing button
        // pointers; whatever matches neither counts as Cancel.
        if (box.clickedButton() == replace)
            return MessageAnswer::Replace;
        return box.clickedButton() == keepBoth ? MessageAnswer::KeepBoth : MessageAnswer::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}
