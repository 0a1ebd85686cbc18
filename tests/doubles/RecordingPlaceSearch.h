#pragma once
#include "platform/PlaceSearch.h"

// Test double: records each search.
class RecordingPlaceSearch final : public PlaceSearch {
public:
    void search(const QString& searchText, const QUrl& homePage) override { searches.append({searchText, homePage}); }
    QList<QPair<QString, QUrl>> searches;
};
