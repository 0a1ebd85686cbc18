/*
 * Turns each WebLink into the address to open and into the sentence a screen reader speaks for it.
 * The addresses come from macros that must expand to string literals, since QStringLiteral accepts
 * nothing else. Two further addresses stand outside the enum and have functions of their own.
 */
#include "shell/chrome/WebLinks.h"

#include "shell/chrome/WebAddresses.h"

// The switch has no default, so a compiler that checks enum switches can point out a page added to
// WebLink but not here. A value outside the enum gives an empty QUrl.
QUrl webAddress(WebLink link) {
    switch (link) {
    case WebLink::OnlineHelpPage: return QUrl(QStringLiteral(QUILLON_ONLINE_HELP_PAGE));
    case WebLink::HomePage: return QUrl(QStringLiteral(QUILLON_HOME_PAGE));
    case WebLink::UpdatePage: return QUrl(QStringLiteral(QUILLON_UPDATE_PAGE));
    case WebLink::FullBrandPage: return QUrl(QStringLiteral(QUILLON_FULL_BRAND_PAGE));
    case WebLink::CoBrandPage: return QUrl(QStringLiteral(QUILLON_CO_BRAND_PAGE));
    case WebLink::MoreProgramsPage: return QUrl(QStringLiteral(QUILLON_MORE_PROGRAMS_PAGE));
    case WebLink::ReferFriendPage: return QUrl(QStringLiteral(QUILLON_REFER_FRIEND_PAGE));
    case WebLink::BugTrackerPage: return QUrl(QStringLiteral(QUILLON_BUG_TRACKER_PAGE));
    }
    return {};
}

// Each phrase has to read on from "Opens" and into "in your browser", so it starts with its
// article and has no full stop. A new page needs a case here as well as in webAddress().
QString webPageDescription(WebLink link) {
    const char* page = "";
    switch (link) {
    case WebLink::OnlineHelpPage: page = "the program's help page"; break;
    case WebLink::HomePage: page = "the forum home page"; break;
    case WebLink::UpdatePage: page = "the program's download page"; break;
    case WebLink::FullBrandPage: page = "the page on copies of this program branded for your web site"; break;
    case WebLink::CoBrandPage: page = "the page on co-branding this program"; break;
    case WebLink::MoreProgramsPage: page = "the page listing our other programs"; break;
    case WebLink::ReferFriendPage: page = "the refer-a-friend page"; break;
    case WebLink::BugTrackerPage: page = "the page for reporting bugs in the program"; break;
    }
    return QStringLiteral("Opens %1 in your browser").arg(QLatin1String(page));
}

QUrl programPageAddress() {
    return QUrl(QStringLiteral(QUILLON_PROGRAM_PAGE));
}

QUrl webSearchAddress() {
    return QUrl(QStringLiteral(QUILLON_WEB_SEARCH_PAGE));
}
