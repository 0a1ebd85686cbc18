#pragma once
// The small chooser that opens when several places of the atlas match the city, state and country entered:
// a line saying how many places match, then one row per place (place, region, country, population,
// coordinates, zone), most populous first; a place found by another of its names says so ("Chattogram (also
// called Islamabad)"); a click on a column's header sorts by that column. Tab, the arrow keys and Enter pick a
// row, Esc cancels; a screen reader hears each row as one sentence.
#include "atlas/PlaceAtlas.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QTreeWidget;

class frmPlaceChooser final : public QDialog {
    Q_OBJECT
public:
    // `query` is the city as typed; `zoneTexts` holds, for each place, its zone as the rows show it (the zone
    // list's text and the offset at the birth date); where it lacks a place, the place's zone name is shown.
    frmPlaceChooser(const std::vector<AtlasPlace>& places, const QString& query, const QStringList& zoneTexts,
                    QWidget* parent);
    // The place picked, as its index in `places` whatever the rows' order, or -1 (cancelled, or nothing picked).
    int chosenRow() const { return m_chosen; }

    // The columns of the rows, in order.
    enum Column {
        PlaceColumn,
        RegionColumn,
        CountryColumn,
        PopulationColumn,
        LatitudeColumn,
        LongitudeColumn,
        ZoneColumn,
        ColumnCount
    };

    // A coordinate as the rows show it: "40° 25′ N", "3° 42′ W".
    static QString coordinateText(double value, bool isLatitude);
    // The line above the rows: "14 places match 'Springfield'. Choose the place of birth:".
    static QString countText(std::size_t count, const QString& query);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose();

    QTreeWidget* m_list = nullptr;
    int m_chosen = -1;
};
