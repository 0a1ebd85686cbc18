// The two addresses built from typed text: the referral sent from the farewell window and the map search of
// the birth-data window. Whatever the texts, the address sent to the browser keeps its scheme, host and path,
// has no fragment, and its query, read back with QUrlQuery after a trip through its encoded text, holds
// exactly the intended items with the texts unchanged.
#include "FuzzCheck.h"
#include "PlaceSearch.h"
#include "Referral.h"
#include "WebLinks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <cstdint>
#include <string>

namespace {

QString someText(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(48);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The address as the browser receives it: encoded text, parsed strictly.
QUrl throughText(const QUrl& address) {
    const QByteArray encoded = address.toEncoded();
    FUZZ_CHECK(!encoded.contains(' ') && !encoded.contains('#') && !encoded.contains('\n'));
    const QUrl reparsed = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    FUZZ_CHECK(reparsed.isValid());
    return reparsed;
}

void checkSamePlace(const QUrl& address, const QUrl& page) {
    FUZZ_CHECK(address.scheme() == page.scheme());
    FUZZ_CHECK(address.host() == page.host());
    FUZZ_CHECK(address.path() == page.path());
    FUZZ_CHECK(!address.hasFragment());
}

// A page address: the configured one, or one written from any text.
QUrl somePage(FuzzedDataProvider& input, const QUrl& configured) {
    if (input.ConsumeBool())
        return configured;
    return QUrl(someText(input));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // The map search: the window joins city, state and country with spaces and asks for the coordinates.
    const QString searchText = someText(input) + QLatin1Char(' ') + someText(input) + QLatin1Char(' ')
                               + someText(input) + QStringLiteral(" Latitude Longitude");
    const QUrl searchPage = mapSearchAddress();
    const QUrl home = somePage(input, webAddress(WebLink::HomePage));
    const QUrl search = throughText(BrowserMapSearch::searchAddress(searchPage, searchText, home));
    checkSamePlace(search, searchPage);
    const QUrlQuery searchQuery(search);
    FUZZ_CHECK(searchQuery.queryItems().size() == 2);
    FUZZ_CHECK(searchQuery.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded) == searchText);
    FUZZ_CHECK(searchQuery.queryItemValue(QStringLiteral("ref"), QUrl::FullyDecoded) == home.toString());

    // The referral: five typed texts and the program's page, after any query of the service's own.
    const Referral form{someText(input), someText(input), someText(input), someText(input), someText(input)};
    QUrl service = webAddress(WebLink::ReferFriendPage);
    if (input.ConsumeBool())
        service.setQuery(QStringLiteral("site=7&from=a%26b"));
    const QUrl programPage = somePage(input, programPageAddress());
    const QUrl referral = throughText(ReferralAddress(service, form, programPage));
    checkSamePlace(referral, service);
    const QList<QPair<QString, QString>> own = QUrlQuery(service).queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> items = QUrlQuery(referral).queryItems(QUrl::FullyDecoded);
    FUZZ_CHECK(items.size() == own.size() + 6);
    for (qsizetype i = 0; i < own.size(); ++i)
        FUZZ_CHECK(items[i] == own[i]);
    const QString expected[6] = {form.name,       form.email,       form.message,
                                 form.friendName, form.friendEmail, programPage.toString(QUrl::FullyEncoded)};
    for (int i = 0; i < 6; ++i) {
        FUZZ_CHECK(items[own.size() + i].first == QStringLiteral("taf%1").arg(i + 1));
        FUZZ_CHECK(items[own.size() + i].second == expected[i]);
    }
    return 0;
}
