#include "WebLinks.h"

#include "WebAddresses.h"

QUrl webAddress(WebLink link) {
    switch (link) {
    case WebLink::OnlineHelpPage: return QUrl(QStringLiteral(QUILLON_ONLINE_HELP_PAGE));
    case WebLink::HomePage: return QUrl(QStringLiteral(QUILLON_HOME_PAGE));
    case WebLink::UpdatePage: return QUrl(QStringLiteral(QUILLON_UPDATE_PAGE));
    case WebLink::FullBrandPage: return QUrl(QStringLiteral(QUILLON_FULL_BRAND_PAGE));
    case WebLink::CoBrandPage: return QUrl(QStringLiteral(QUILLON_CO_BRAND_PAGE));
    case WebLink::MoreProgramsPage: return QUrl(QStringLiteral(QUILLON_MORE_PROGRAMS_PAGE));
    case WebLink::ReferFriendPage: return QUrl(QStringLiteral(QUILLON_REFER_FRIEND_PAGE));
    }
    return {};
}

QUrl programPageAddress() {
    return QUrl(QStringLiteral(QUILLON_PROGRAM_PAGE));
}

QUrl mapSearchAddress() {
    return QUrl(QStringLiteral(QUILLON_MAP_SEARCH_PAGE));
}
