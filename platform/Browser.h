#pragma once
#include <QList>
#include <QUrl>

// Opens an address in the user's default browser. The result is ignored by every caller: a browser that
// cannot be started leaves the program as it was.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& address) = 0;
};

// The real browser, through QDesktopServices.
class DesktopBrowser final : public Browser {
public:
    void open(const QUrl& address) override;
};
