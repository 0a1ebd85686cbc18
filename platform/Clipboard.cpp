#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboard::holdsOwnContent() const {
    return QGuiApplication::clipboard()->ownsClipboard();
}

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}
