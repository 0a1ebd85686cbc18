// The two addresses built from typed text: the referral sent from the farewell window and the web search of
// the birth-data window. Whatever the texts, the address sent to the browser keeps its scheme, host and path,
// has no fragment, and its query, read back with QUrlQuery after a trip through its encoded text, holds
// exactly the intended items with the texts unchanged.
//
// Unchanged means: each value is the text's UTF-8, percent-encoded, so decoding it gives the text back. Qt's
// own decoding of a whole query (QUrlQuery or QUrl with QUrl::FullyDecoded) gives the text back as well,
// except that it turns every byte of a Unicode noncharacter (U+FDD0..U+FDEF, U+xxFFFE, U+xxFFFF) into U+FFFD;
// for text with such a character only the plain decoding is compared.
#include "fuzz/FuzzCheck.h"
#include "platform/PlaceSearch.h"
#include "shell/chrome/WebLinks.h"
#include "shell/session/Referral.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <cstdint>
#include <cstdio>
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

// The two texts as code points, when they differ; then the check fails.
void checkSameText(const QString& actual, const QString& expected, const char* what) {
    if (actual == expected)
        return;
    auto codes = [](const QString& text) {
        QString out;
        for (const char32_t c : text.toUcs4())
            out += QString::number(uint(c), 16) + QLatin1Char(' ');
        return out;
    };
    std::fprintf(stderr, "%s differs\n  read back: %s\n  expected:  %s\n", what, qPrintable(codes(actual)),
                 qPrintable(codes(expected)));
    FUZZ_CHECK(actual == expected);
}

bool hasNoncharacter(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::isNonCharacter(c))
            return true;
    return false;
}

// The value of `key` in `query` decodes to `expected`.
void checkValue(const QUrlQuery& query, const QString& key, const QString& expected) {
    const QString encoded = query.queryItemValue(key, QUrl::FullyEncoded);
    checkSameText(QUrl::fromPercentEncoding(encoded.toLatin1()), expected, qPrintable(key));
    if (!hasNoncharacter(expected))
        checkSameText(query.queryItemValue(key, QUrl::FullyDecoded), expected, qPrintable(key));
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

    // The web search: the window joins city, state and country with spaces and asks for the coordinates.
    const QString city = someText(input);
    const QString state = someText(input);
    const QString country = someText(input);
    const QString searchText = city + QLatin1Char(' ') + state + QLatin1Char(' ') + country
                               + QStringLiteral(" Latitude Longitude");
    const QUrl searchPage = webSearchAddress();
    const QUrl home = somePage(input, webAddress(WebLink::HomePage));
    const QUrl search = throughText(BrowserWebSearch::searchAddress(searchPage, searchText, home));
    checkSamePlace(search, searchPage);
    const QUrlQuery searchQuery(search);
    FUZZ_CHECK(searchQuery.queryItems().size() == 2);
    checkValue(searchQuery, QStringLiteral("q"), searchText);
    checkValue(searchQuery, QStringLiteral("ref"), home.toString());

    // The referral: five typed texts and the program's page, after any query of the service's own.
    const Referral form{someText(input), someText(input), someText(input), someText(input), someText(input)};
    QUrl service = webAddress(WebLink::ReferFriendPage);
    if (input.ConsumeBool())
        service.setQuery(QStringLiteral("site=7&from=a%26b"));
    const QUrl programPage = somePage(input, programPageAddress());
    const QUrl referral = throughText(ReferralAddress(service, form, programPage));
    checkSamePlace(referral, service);
    const QList<QPair<QString, QString>> own = QUrlQuery(service).queryItems(QUrl::FullyEncoded);
    const QUrlQuery referralQuery(referral);
    const QList<QPair<QString, QString>> items = referralQuery.queryItems(QUrl::FullyEncoded);
    FUZZ_CHECK(items.size() == own.size() + 6);
    for (qsizetype i = 0; i < own.size(); ++i)
        FUZZ_CHECK(items[i] == own[i]);
    const QString expected[6] = {form.name,       form.email,       form.message,
                                 form.friendName, form.friendEmail, programPage.toString(QUrl::FullyEncoded)};
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("taf%1").arg(i + 1);
        FUZZ_CHECK(items[own.size() + i].first == key);
        checkValue(referralQuery, key, expected[i]);
    }
    return 0;
}
