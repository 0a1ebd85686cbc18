/*
 * Remembers the text last given to setText, so that holdsOwnContent can tell the user's deliberate
 * copy from other content this process owns.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboard::holdsOwnContent() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() && (m_copied.isEmpty() || clipboard->text() != m_copied);
}

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setText(const QString& text) {
    m_copied = text;
    QGuiApplication::clipboard()->setText(text);
}
