#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class Browser;

// Helps the user find the latitude and longitude of a place. It gets the search text and the address of
// the maker's home page; false when the search could not be shown (no browser could be opened).
class PlaceSearch {
public:
    virtual ~PlaceSearch() = default;
    virtual bool search(const QString& searchText, const QUrl& homePage) = 0;
};

// Opens a web search for the text in the user's browser. The text travels as one percent-encoded query
// value, so nothing typed can change the address itself.
class BrowserWebSearch final : public PlaceSearch {
public:
    BrowserWebSearch(Browser& browser, QUrl searchPage);
    bool search(const QString& searchText, const QUrl& homePage) override;
    // The address that search() opens: the search page with the text as query value "q" and the home page
    // as "ref".
    static QUrl searchAddress(const QUrl& searchPage, const QString& searchText, const QUrl& homePage);

private:
    Browser& m_browser;
    QUrl m_searchPage;
};
