#pragma once
// The chart wheel, drawn by one routine for every place it is shown: the chart window, the printable reading's
// first page (PDF and printer), and the SVG and PNG files. It draws into any QPainter, in any rectangle, at any
// size and device pixel ratio:
//   - the Ascendant at 9 o'clock and the zodiac counter-clockwise (0 Aries at 9 o'clock without angles);
//   - a ring of the twelve signs with their glyphs, and a scale with a tick each degree, longer at 5 and 10;
//   - the house cusps with their numbers, the Ascendant-Descendant and Midheaven-IC axes drawn stronger;
//   - each point's glyph with its degree, sign and minute and its symbol number, crowded points spread apart in
//     zodiac order (spreadLongitudes) with a thin line to their true place.
// Every glyph is text in DejaVu Sans, so that a PDF or SVG keeps it as a character that search and screen
// readers find. The colours are dark enough on light fills to read in grey-scale print.
#include "wheel/WheelChart.h"

#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

// Paints the wheel centred in area, as large as fits. Leaves the painter's state as it found it.
void paintWheel(QPainter& painter, const QRectF& area, const WheelChart& chart);

// Where paintWheel draws each point's glyph in area, for pointing at them: the centres of the chart's Points in
// order, then the Ascendant's and the Midheaven's when the chart has them. paintDevice gives the font metrics
// (nullptr: the screen's).
struct WheelPointPlace {
    QPointF Centre;
    double Radius = 0.0;  // of the glyph's circle of reach
};
std::vector<WheelPointPlace> wheelPointPlaces(const QRectF& area, const WheelChart& chart,
                                              const class QPaintDevice* paintDevice = nullptr);
