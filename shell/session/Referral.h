#pragma once
// Refer A Friend: the checks of the form and the address of the referral service that receives it.
#include <QString>
#include <QUrl>
#include <optional>

// The five texts of the form.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The texts each box shows while it holds nothing of the user's.
namespace referral_placeholders {
inline const QString Name = QStringLiteral("Your Name");
inline const QString Email = QStringLiteral("Your Email Address");
inline const QString FriendName = QStringLiteral("Friend's Name");
inline const QString FriendEmail = QStringLiteral("Friend's Email Address");
inline const QString Message = QStringLiteral("Your Message");
}  // namespace referral_placeholders

// Removes spaces at both ends and nothing else (line breaks and tabs stay).
QString TrimSpaces(const QString& text);

// The five texts with TrimSpaces applied.
Referral TrimmedReferral(const Referral& form);

// Which box a failed check concerns.
enum class ReferralBox { Name, Email, Message, FriendName, FriendEmail };

struct ReferralProblem {
    QString message;
    ReferralBox box;
};

// The first failed check of a trimmed form, in this order: distinct addresses, an at-sign and a full stop in
// both addresses, then name, own address, message, friend's name and friend's address (empty or still the
// placeholder). Nothing when the form may be sent.
std::optional<ReferralProblem> CheckReferral(const Referral& trimmed);

// The referral service's address with the query values taf1 (name), taf2 (own address), taf3 (message),
// taf4 (friend's name), taf5 (friend's address) and taf6 (the program's page). Every value is
// percent-encoded as UTF-8 except the unreserved characters A-Z a-z 0-9 - . _ ~, so no text can add a query
// item, end the query or start a fragment; reading the query back gives the six values unchanged. A query
// already present in the service's address is kept in front.
QUrl ReferralAddress(const QUrl& service, const Referral& form, const QUrl& programPage);
