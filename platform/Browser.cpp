/*
 * Hands the address to the desktop through QDesktopServices and passes its answer back.
 */
#include "platform/Browser.h"

#include <QDesktopServices>

bool DesktopBrowser::open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}
