/*
 * Builds the search address and hands it to the browser, whose result becomes the result of the
 * search. The browser is held by reference, so it must outlive this object.
 */
#include "platform/PlaceSearch.h"

#include "platform/Browser.h"

#include <QUrlQuery>

BrowserWebSearch::BrowserWebSearch(Browser& browser, QUrl searchPage)
    : m_browser(browser), m_searchPage(std::move(searchPage)) {}

bool BrowserWebSearch::search(const QString& searchText, const QUrl& homePage) {
    return m_browser.open(searchAddress(m_searchPage, searchText, homePage));
}

QUrl BrowserWebSearch::searchAddress(const QUrl& searchPage, const QString& searchText, const QUrl& homePage) {
    QUrlQuery query;
    // Fully encoded values: '&', '=', '+', '#' and spaces inside the text stay part of the value.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(searchText)));
    query.addQueryItem(QStringLiteral("ref"), QString::fromLatin1(QUrl::toPercentEncoding(homePage.toString())));
    QUrl address = searchPage;
    // Replaces any query the search page already had. The text "a&b" arrives here as q=a%26b,
    // still one value.
    address.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return address;
}
