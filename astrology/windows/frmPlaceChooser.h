#pragma once
// The small chooser that opens when several places of the atlas match the city, state and country entered:
// one row per place (place, region, country, coordinates, zone) in the atlas's order; a place found by another
// of its names says so ("Chattogram (also called Islamabad)"). Tab, the arrow keys
// and Enter pick a row, Esc cancels; a screen reader hears each row as one sentence.
#include "atlas/PlaceAtlas.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

class frmPlaceChooser final : public QDialog {
    Q_OBJECT
public:
    frmPlaceChooser(const std::vector<AtlasPlace>& places, QWidget* parent);
    // The row picked, or -1 (cancelled, or nothing picked yet).
    int chosenRow() const { return m_chosen; }

    // A coordinate as the rows show it: "40° 25′ N", "3° 42′ W".
    static QString coordinateText(double value, bool isLatitude);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose();

    QTreeWidget* m_list = nullptr;
    int m_chosen = -1;
};
