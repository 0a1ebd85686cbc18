#pragma once
#include <QList>
#include <QUrl>

// Opens an address in the user's default browser. False when no browser could be started. The links and menu
// items ignore that (the program stays as it was); the web search the user asked for says so.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool open(const QUrl& address) = 0;
};

// The real browser, through QDesktopServices.
class DesktopBrowser final : public Browser {
public:
    bool open(const QUrl& address) override;
};
