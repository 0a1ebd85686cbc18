#pragma once
#include <QString>
#include <QUrl>

// The pages of the maker's site that the program opens; their addresses are build settings.
enum class WebLink {
    OnlineHelpPage,
    HomePage,
    UpdatePage,
    FullBrandPage,
    CoBrandPage,
    MoreProgramsPage,
    ReferFriendPage,
    BugTrackerPage,
};

QUrl webAddress(WebLink link);
// What a link to the page does, for screen readers: "Opens the forum home page in your browser".
QString webPageDescription(WebLink link);
// The program's page on the maker's site (sent with a referral).
QUrl programPageAddress();
// The web search offered when the atlas does not know a place.
QUrl webSearchAddress();
