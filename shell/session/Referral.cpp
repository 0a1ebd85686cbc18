/*
 * Turns a referral form into a web address: spaces are trimmed from the ends of each field, the
 * fields are checked, and the address is built with them in its query. The check and the address
 * take the fields as given, so trimming has to come first.
 */
#include "shell/session/Referral.h"

#include <QByteArray>

namespace ph = referral_placeholders;

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Text of spaces alone ends with first equal to last, which stops the second loop and gives an
    // empty string. Tabs and line breaks stay.
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

Referral TrimmedReferral(const Referral& form) {
    return {TrimSpaces(form.name), TrimSpaces(form.email), TrimSpaces(form.message), TrimSpaces(form.friendName),
            TrimSpaces(form.friendEmail)};
}

std::optional<ReferralProblem> CheckReferral(const Referral& f) {
    auto missing = [](const QString& text, const QString& placeholder) {
        return text.isEmpty() || text == placeholder;
    };
    auto improper = [](const QString& address) {
        return !address.contains(QLatin1Char('@')) || !address.contains(QLatin1Char('.'));
    };
    // The first failing test decides the message, so two empty addresses are reported as not
    // distinct before either is tested for its form.
    if (f.email == f.friendEmail)
        return ReferralProblem{QStringLiteral("Please Enter Distinct Email Addresses"), ReferralBox::FriendEmail};
    if (improper(f.email))
        return ReferralProblem{QStringLiteral("Please Enter Proper Email Address"), ReferralBox::Email};
    if (improper(f.friendEmail))
        return ReferralProblem{QStringLiteral("Please Enter Proper Email Address"), ReferralBox::FriendEmail};
    if (missing(f.name, ph::Name))
        return ReferralProblem{QStringLiteral("Please Enter Your Name"), ReferralBox::Name};
    if (missing(f.email, ph::Email))
        return ReferralProblem{QStringLiteral("Please Enter Your Email"), ReferralBox::Email};
    if (missing(f.message, ph::Message))
        return ReferralProblem{QStringLiteral("Please Enter Your Message"), ReferralBox::Message};
    if (missing(f.friendName, ph::FriendName))
        return ReferralProblem{QStringLiteral("Please Enter Your Friend's Name"), ReferralBox::FriendName};
    if (missing(f.friendEmail, ph::FriendEmail))
        return ReferralProblem{QStringLiteral("Please Enter Your Friend's Email"), ReferralBox::FriendEmail};
    return std::nullopt;
}

QUrl ReferralAddress(const QUrl& service, const Referral& form, const QUrl& programPage) {
    const QString values[] = {form.name,       form.email,       form.message,
                              form.friendName, form.friendEmail, programPage.toString(QUrl::FullyEncoded)};
    QByteArray query = service.query(QUrl::FullyEncoded).toLatin1();
    for (int i = 0; i < 6; ++i) {
        // A query the service address already has is kept: a=1 becomes a=1&taf1= and so on.
        if (!query.isEmpty())
            query += '&';
        // Encoding turns & and = inside a value into %26 and %3D, so they cannot split the query.
        // The page address is already encoded; its % becomes %25, and one decoding gives it back.
        query += "taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(values[i]);
    }
    QUrl address = service;
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return address;
}
