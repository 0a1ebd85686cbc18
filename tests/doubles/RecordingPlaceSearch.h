#pragma once
#include "platform/PlaceSearch.h"

// Test double: records each search; `succeeds` false plays a search that no browser could show.
class RecordingPlaceSearch final : public PlaceSearch {
public:
    bool search(const QString& searchText, const QUrl& homePage) override {
        searches.append({searchText, homePage});
        return succeeds;
    }
    QList<QPair<QString, QUrl>> searches;
    bool succeeds = true;
};
