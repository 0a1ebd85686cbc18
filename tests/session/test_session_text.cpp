// The pure helpers of startup and exit: the obscured settings text, the short date written and read back,
// the Refer A Friend checks and the referral address.
#include "shell/session/Referral.h"
#include "shell/session/SettingText.h"
#include "shell/session/ShortDate.h"

#include <QTest>
#include <QUrlQuery>

namespace {
// The six query values of a referral address, decoded by hand (so the test does not share the builder's
// assumptions about QUrlQuery).
QList<QPair<QString, QString>> queryItems(const QUrl& address) {
    // Items keep the order they have in the address and repeated names stay as separate entries,
    // so the caller can check order and count as well as values.
    QList<QPair<QString, QString>> items;
    // The query is taken still percent-encoded: an '&' or '=' inside a value is then %26 or %3D,
    // and the split below finds only the real delimiters. Decoding first would cut "Ann & Bo =
    // friends" in two.
    const QString query = address.query(QUrl::FullyEncoded);
    for (const QString& item : query.split(QLatin1Char('&'))) {
        // Only the first '=' separates name from value. An item without one gives -1, and then
        // both left(-1) and mid(0) return the whole item.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // The encoded text is plain ASCII, so toLatin1() loses nothing, and fromPercentEncoding
        // reads the bytes as UTF-8. It leaves '+' as a plus sign, so a builder that wrote spaces
        // as '+' would fail the comparison.
        items.append({item.left(equals), QUrl::fromPercentEncoding(item.mid(equals + 1).toLatin1())});
    }
    return items;
}
}  // namespace

// Runs the helpers as plain functions, with no state kept between tests. Where a slot has a twin
// ending in _data, Qt Test runs it once for each row of that twin, and QFETCH picks the values by
// column name, so both must agree on names and types.
class TestSessionText : public QObject {
    Q_OBJECT

private slots:
    // The rows sit on the edges of UTF-16. Units D800 to DFFF mean something only in pairs, so a
    // shift that moved U+D7FF up by even one would make a lone surrogate, which is not valid text.
    void obscuringRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("key") << QStringLiteral("Duration");
        // A null string stands for no text at all; it must come out empty and be read back as
        // equal to the null string.
        QTest::newRow("empty") << QString();
        QTest::newRow("short date") << QStringLiteral("12/15/26");
        QTest::newRow("date with spaces and dots") << QStringLiteral("15. 12. 2026.");
        QTest::newRow("accents and symbols") << QStringLiteral("d\u00e9c. \u20ac \u0434\u0435\u043a");
        QTest::newRow("below the surrogates") << QString(QChar(0xD7FE)) + QChar(0xD7FF);
        QTest::newRow("above the surrogates") << QString(QChar(0xE000));
        // Each of these two characters takes two code units, D83D DE00 and DBFF DFFF, the second
        // being the last code point there is. Shifting the units one by one could break the pairs.
        QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001F600\U0010FFFF");
    }
    void obscuringRoundTrip() {
        QFETCH(QString, text);
        const QString obscured = ObscureSettingText(text);
        QCOMPARE(RevealSettingText(obscured), text);
        // This works in both directions: empty text stays empty, and text with content never turns
        // into nothing.
        QCOMPARE(obscured.size() == 0, text.isEmpty());
        // What the store keeps must be valid text, never half of a surrogate pair.
        QVERIFY(obscured.isValidUtf16());
        // Empty text is left out because it obscures to itself.
        if (!text.isEmpty())
            QVERIFY(obscured != text);
    }

    // Pins the stored form itself, which the round trip cannot do: a different but still
    // reversible shift would pass there, yet could not read settings written with this one. 'D' is
    // 68, so the first unit must be 68 + SettingTextShift.
    void obscuringMovesEachCharacterByTheShift() {
        const QString key = QStringLiteral("Duration");
        const QString obscured = ObscureSettingText(key);
        // A failed QCOMPARE leaves the test, so the loop below does not index past the end of a
        // shorter result.
        QCOMPARE(obscured.size(), key.size());
        for (qsizetype i = 0; i < key.size(); ++i)
            QCOMPARE(obscured[i].unicode(), key[i].unicode() + SettingTextShift);
    }

    // Every date within a lifetime of today reads back as itself in each locale's own short format, whether
    // the format carries two or four digits of the year.
    void shortDateRoundTrip_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("today");
        // A fixed date instead of the clock keeps the century choice the same whenever the test
        // runs.
        const QDate today(2026, 12, 15);
        QTest::newRow("en_US M/d/yy") << QLocale(QLocale::English, QLocale::UnitedStates) << today;
        QTest::newRow("de_DE dd.MM.yy") << QLocale(QLocale::German, QLocale::Germany) << today;
        QTest::newRow("en_GB dd/MM/yyyy") << QLocale(QLocale::English, QLocale::UnitedKingdom) << today;
        QTest::newRow("ja_JP yyyy/MM/dd") << QLocale(QLocale::Japanese, QLocale::Japan) << today;
        QTest::newRow("ko_KR yy. M. d.") << QLocale(QLocale::Korean, QLocale::SouthKorea) << today;
        QTest::newRow("bg_BG quoted literal") << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << today;
        QTest::newRow("ar_EG native digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << today;
        QTest::newRow("fa_IR native digits") << QLocale(QLocale::Persian, QLocale::Iran) << today;
        QTest::newRow("C month name") << QLocale::c() << today;
        // From 2093 the reach of 49 years ahead crosses into the next century: 2142 is written as
        // 42 and must not be read as 2042, which is 51 years away.
        QTest::newRow("en_US near a century's end")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2093, 7, 1);
    }
    void shortDateRoundTrip() {
        QFETCH(QLocale, locale);
        QFETCH(QDate, today);
        // 49 years is the widest whole-year distance at which two digits are still unambiguous:
        // from 2026, 77 is 49 years back as 1977 but 51 ahead as 2077. The leap day goes further.
        // Seen from 2093, 2/29/00 is closest to 2100, but that year has no 29 February, so 2000
        // must be found, 93 years back.
        const QList<QDate> dates{today,
                                 today.addDays(-14),
                                 today.addDays(-15),
                                 today.addDays(20),
                                 today.addYears(-49),
                                 today.addYears(49),
                                 QDate(today.year() - today.year() % 100, 2, 29),  // leap day of a year 00
                                 QDate(today.year(), 1, 1),
                                 QDate(today.year(), 12, 31)};
        for (const QDate& date : dates) {
            const QString text = ShortDateText(date, locale);
            // Writing and reading must use the same locale, and today is passed in because it
            // alone decides the century of a two-digit year.
            const std::optional<QDate> read = ReadShortDate(text, locale, today);
            // The optional is checked before it is dereferenced, and the written text is printed
            // on failure, since the format depends on the locale.
            QVERIFY2(read.has_value(), qPrintable(text));
            QCOMPARE(*read, date);
        }
    }

    // The nearest century wins, on either side of today. Seen from June 2099, 1/1/00 is seven
    // months ahead as 2100 and 99 years back as 2000; seen from 2026, 12/31/99 is 27 years back as
    // 1999 and 73 ahead as 2099.
    void twoDigitYearNearestToday_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("this year, not 1926") << "12/15/26" << QDate(2026, 12, 15) << QDate(2026, 12, 15);
        QTest::newRow("last century") << "12/31/99" << QDate(2026, 12, 15) << QDate(1999, 12, 31);
        QTest::newRow("next century") << "1/1/00" << QDate(2099, 6, 1) << QDate(2100, 1, 1);
        // 2000 is a leap year because 400 divides it; 1900 and 2100 are not, so only one of the
        // nearby centuries has this day.
        QTest::newRow("leap day of 2000") << "2/29/00" << QDate(2026, 12, 15) << QDate(2000, 2, 29);
    }
    void twoDigitYearNearestToday() {
        QFETCH(QString, text);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        // The pattern is given outright with the C locale, so this test does not depend on what
        // Qt's locale data holds as a country's short format.
        const std::optional<QDate> read = ReadDate(text, u"M/d/yy", QLocale::c(), today);
        QVERIFY(read.has_value());
        QCOMPARE(*read, expected);
    }

    // Each row departs from M/d/yy, the en_US form, in one way: wrong shape, wrong separator, a
    // day or month that does not exist, or text too long or too short. A near miss must be
    // refused, not repaired.
    void unreadableDates_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "last Tuesday";
        QTest::newRow("four-digit year where two are written") << "12/15/2026";
        QTest::newRow("other separators") << "12-15-26";
        QTest::newRow("month 13") << "13/15/26";
        QTest::newRow("30 February") << "2/30/26";
        QTest::newRow("trailing text") << "12/15/26x";
        QTest::newRow("missing year") << "12/15/";
    }
    // The reader answers with an empty optional, so the negation tests for the absence of a date
    // and not for some default date.
    void unreadableDates() {
        QFETCH(QString, text);
        QVERIFY(!ReadShortDate(text, QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 15)));
    }

    // The checks run in a fixed order and the first failure is reported.
    void referralChecks_data() {
        // Most failing rows also leave later fields empty, so they break several rules at once and
        // prove which check comes first: distinct addresses, proper addresses, own name, message,
        // friend's name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("problem");
        const QString ok = QStringLiteral("ann@example.org");
        const QString friendOk = QStringLiteral("bo@example.net");
        const QString initialMessage = QStringLiteral("Your Message\n");
        // The two placeholder addresses differ, so the first check passes; neither holds an
        // at-sign, so the second one reports.
        QTest::newRow("the untouched form") << "Your Name"
                                            << "Your Email Address" << initialMessage << "Friend's Name"
                                            << "Friend's Email Address"
                                            << "Please Enter Proper Email Address";
        QTest::newRow("same address first, before every other check")
            << "" << ok << ""
            << "" << ok << "Please Enter Distinct Email Addresses";
        QTest::newRow("both addresses empty are the same") << "Ann"
                                                           << ""
                                                           << "Hi"
                                                           << "Bo"
                                                           << ""
                                                           << "Please Enter Distinct Email Addresses";
        QTest::newRow("own address without at-sign") << ""
                                                     << "ann.example.org"
                                                     << ""
                                                     << "" << friendOk << "Please Enter Proper Email Address";
        QTest::newRow("friend's address without full stop") << "" << ok << ""
                                                            << ""
                                                            << "bo@localhost"
                                                            << "Please Enter Proper Email Address";
        QTest::newRow("name empty") << "" << ok << ""
                                    << "" << friendOk << "Please Enter Your Name";
        QTest::newRow("name still the placeholder") << "Your Name" << ok << ""
                                                    << "" << friendOk << "Please Enter Your Name";
        QTest::newRow("message empty") << "Ann" << ok << ""
                                       << "" << friendOk << "Please Enter Your Message";
        // The placeholder is refused only in its exact form. With the line break that the form
        // starts with, as in the next row, the message passes and the check goes on to the
        // friend's name.
        QTest::newRow("message the bare placeholder") << "Ann" << ok << "Your Message"
                                                      << "" << friendOk << "Please Enter Your Message";
        QTest::newRow("friend's name empty, initial message passes")
            << "Ann" << ok << initialMessage << "" << friendOk << "Please Enter Your Friend's Name";
        QTest::newRow("friend's name still the placeholder")
            << "Ann" << ok << "Hi"
            << "Friend's Name" << friendOk << "Please Enter Your Friend's Name";
        // An empty problem text stands for a referral that passes every check.
        QTest::newRow("all filled") << "Ann" << ok << "Hi"
                                    << "Bo" << friendOk << "";
    }
    void referralChecks() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, problem);
        // The fields are filled by position, so the order here must follow the members of
        // Referral. No problem is an empty result, turned into a null string that compares equal
        // to the empty text of the last row.
        const auto found = CheckReferral({name, email, message, friendName, friendEmail});
        QCOMPARE(found ? found->message : QString(), problem);
    }

    // Tabs and line breaks survive, unlike with QString::trimmed(), and text made only of spaces
    // becomes empty.
    void trimmingRemovesOnlySpaces() {
        QCOMPARE(TrimSpaces(QStringLiteral("  Ann Lee  ")), QStringLiteral("Ann Lee"));
        QCOMPARE(TrimSpaces(QStringLiteral("\tAnn\n")), QStringLiteral("\tAnn\n"));
        QCOMPARE(TrimSpaces(QStringLiteral("   ")), QString());
        // A placeholder with spaces around it is still the placeholder.
        const Referral padded = TrimmedReferral({QStringLiteral("  Your Name "), QStringLiteral("ann@example.org"),
                                                 QStringLiteral("Hi"), QStringLiteral("Bo"),
                                                 QStringLiteral("bo@example.net")});
        QCOMPARE(CheckReferral(padded)->message, QStringLiteral("Please Enter Your Name"));
    }

    void referralAddress_data() {
        QTest::addColumn<QUrl>("service");
        // The values stand in the order name, address, message, friend's name, friend's address.
        // The sixth query value, the program page, is added by the test itself.
        QTest::addColumn<QStringList>("values");
        const QUrl service(QStringLiteral("https://www.example.com/refer-a-friend"));
        QTest::newRow("plain") << service << QStringList{"Ann", "ann@example.org", "Hello", "Bo", "bo@example.net"};
        // These characters have a meaning of their own in an address. If the '&' in the message
        // stayed bare, the text after it would become a second taf6 instead of the end of taf3.
        QTest::newRow("delimiters and spaces")
            << service
            << QStringList{"Ann & Bo = friends", "a+b@example.org", "50% off? #1 /path &taf6=evil", "O'Neil \"Bo\"",
                           "bo+tag@example.net"};
        QTest::newRow("non-ASCII and line breaks")
            << service
            << QStringList{QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m"), QStringLiteral("zo\u00eb@b\u00fccher.de"),
                           QStringLiteral("Your Message\n\u041f\u0440\u0438\u0432\u0435\u0442 \U0001F600"),
                           QStringLiteral("\u674e\u96f7"), QStringLiteral("li@example.cn")};
        // The service's own site=7 must survive, ahead of the six added values.
        QTest::newRow("service with a query of its own")
            << QUrl(QStringLiteral("https://www.example.com/refer?site=7"))
            << QStringList{"Ann", "ann@example.org", "Hi", "Bo", "bo@example.net"};
    }
    void referralAddress() {
        QFETCH(QUrl, service);
        QFETCH(QStringList, values);
        // The page has a query of its own, so its '&' must be encoded inside taf6; left bare,
        // v=1.25 would count as a seventh item.
        const QUrl programPage(QStringLiteral("https://www.example.com/sabian-symbols/?from=app&v=1.25"));
        const QUrl address = ReferralAddress(service, {values[0], values[1], values[2], values[3], values[4]},
                                             programPage);

        QCOMPARE(address.scheme(), service.scheme());
        QCOMPARE(address.host(), service.host());
        QCOMPARE(address.path(), service.path());
        // A bare '#' in a value would start a fragment, and the rest of the query would be lost
        // with it.
        QVERIFY(!address.hasFragment());
        const QByteArray encoded = address.toEncoded();
        QVERIFY2(!encoded.contains(' ') && !encoded.contains('#') && !encoded.contains('\n'), encoded.constData());

        // Through text and back, as the browser receives it.
        const QUrl reparsed = QUrl::fromEncoded(encoded, QUrl::StrictMode);
        QVERIFY(reparsed.isValid());
        QList<QPair<QString, QString>> items = queryItems(reparsed);
        const QUrlQuery ownQuery(service);
        // The service's own items are taken off the front one by one, which proves that they come
        // first and leaves only the added values for the count below.
        for (const auto& own : ownQuery.queryItems(QUrl::FullyDecoded))
            QCOMPARE(items.takeFirst(), own);
        values.append(programPage.toString(QUrl::FullyEncoded));
        QCOMPARE(items.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(items[i].first, QStringLiteral("taf%1").arg(i + 1));
            QCOMPARE(items[i].second, values[i]);
        }
        // QUrlQuery, as a service's own parser would, agrees.
        const QUrlQuery query(reparsed);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(query.queryItemValue(QStringLiteral("taf%1").arg(i + 1), QUrl::FullyDecoded), values[i]);
    }
};

// These helpers need no windows, so the test runs without a GUI application. The moc output is
// included because the Q_OBJECT class lives in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSessionText)
#include "test_session_text.moc"
