#include "wheel/WheelPainter.h"

#include "wheel/WheelLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const QString FontFamily = QStringLiteral("DejaVu Sans");
constexpr double Pi = 3.14159265358979323846;

// Radii, as fractions of the wheel's radius, from the outside in.
constexpr double SignInner = 0.87;  // the sign ring lies between it and the rim
constexpr double SignGlyphRadius = 0.935;
constexpr double TickOne = 0.014, TickFive = 0.026, TickTen = 0.04;  // the degree scale, inwards from SignInner
constexpr double MarkerLength = 0.05;  // a point's mark of its true place, inwards from SignInner
constexpr double GlyphRadius = 0.757;
constexpr double GlyphReach = 0.038;  // a glyph's half size, where the line to the true place ends
constexpr double DegreeRadius = 0.685;
constexpr double SignMarkRadius = 0.625;
constexpr double MinuteRadius = 0.567;
constexpr double SymbolRadius = 0.508;
constexpr double PointsInner = 0.455;  // the points' band ends here; the houses' numbers lie inside it
constexpr double HouseInner = 0.375;

// Text sizes, as fractions of the radius.
constexpr double SignGlyphSize = 0.075;
constexpr double PointGlyphSize = 0.066;
constexpr double AngleGlyphSize = 0.04;
constexpr double LabelSize = 0.031;
constexpr double SymbolSize = 0.03;
constexpr double HouseNumberSize = 0.036;
constexpr double CentreSize = 0.03;

// Line widths, as fractions of the radius.
constexpr double ThinLine = 0.0018;
constexpr double RingLine = 0.003;
constexpr double AxisLine = 0.008;

// Room between the labels of neighbouring points, beyond their own width.
constexpr double LabelMargin = 1.15;
// A point drawn further than this (degrees) from its place gets a line to it.
constexpr double LeaderThreshold = 0.3;

// Dark colours for text and lines (they stay dark in grey-scale print), light ones for fills.
const QColor Paper(Qt::white);
const QColor Ink(25, 25, 25);
const QColor SoftInk(70, 70, 70);
const QColor CuspLine(150, 150, 150);
const QColor LeaderLine(120, 120, 120);
const QColor SymbolInk(95, 35, 120);
// Fire, earth, air, water: the sign's glyph, and its sector's tint.
const QColor ElementInk[4] = {QColor(165, 30, 30), QColor(35, 105, 40), QColor(135, 90, 0), QColor(30, 70, 150)};
const QColor ElementFill[4] = {QColor(251, 233, 229), QColor(234, 245, 231), QColor(251, 244, 222),
                               QColor(229, 237, 250)};

QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A font of a given height in the painter's units, whatever the device's resolution.
QFont fontOfHeight(double pixels, const QPaintDevice* device, bool italic = false) {
    QFont font(FontFamily);
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(std::max(0.5, pixels * 72.0 / dpi));
    font.setItalic(italic);
    return font;
}

// The wheel's frame in an area, and where its points go.
struct Frame {
    QPointF centre;
    double radius = 0.0;
    double ascendant = 0.0;  // the longitude at 9 o'clock

    QPointF at(double longitude, double fraction) const {
        const double a = wheelAngleOf(longitude, ascendant) * Pi / 180.0;
        return centre + QPointF(std::cos(a), -std::sin(a)) * (fraction * radius);
    }
};

Frame frameOf(const QRectF& area, const WheelChart& chart) {
    Frame f;
    f.centre = area.center();
    // Half the rim's line stays inside the area.
    f.radius = std::max(0.0, std::min(area.width(), area.height()) / 2.0 * (1.0 - RingLine));
    f.ascendant = chart.Ascendant ? chart.Ascendant->Longitude : 0.0;
    return f;
}

// The points in drawing order: the bodies, then the Ascendant and the Midheaven.
std::vector<const WheelPoint*> allPoints(const WheelChart& chart) {
    std::vector<const WheelPoint*> points;
    for (const WheelPoint& p : chart.Points)
        points.push_back(&p);
    if (chart.Ascendant)
        points.push_back(&*chart.Ascendant);
    if (chart.Midheaven)
        points.push_back(&*chart.Midheaven);
    return points;
}

bool isWord(const std::string& glyph) {
    return glyph.size() > 1 && std::all_of(glyph.begin(), glyph.end(), [](char c) { return c > ' ' && c < 127; });
}

// The angle (degrees) a point's column of labels takes on the wheel: its widest label over its radius. Labels
// are drawn upright, so each takes the larger of its width and height whichever way the column runs.
double minimumGap(const Frame& f, const QPaintDevice* device) {
    if (f.radius <= 0.0)
        return 1.0;
    struct Sample {
        double size, radius;
        QString text;
        bool italic;
    };
    const Sample samples[] = {{PointGlyphSize, GlyphRadius, QStringLiteral("♃"), false},
                              {AngleGlyphSize, GlyphRadius, QStringLiteral("MC"), false},
                              {LabelSize, DegreeRadius, QStringLiteral("28°"), false},
                              {LabelSize, SignMarkRadius, QStringLiteral("♒"), false},
                              {LabelSize, MinuteRadius, QStringLiteral("58′"), false},
                              {SymbolSize, SymbolRadius, QStringLiteral("358"), true}};
    double gap = 0.0;
    for (const Sample& s : samples) {
        const QFontMetricsF metrics(fontOfHeight(s.size * f.radius, device, s.italic), device);
        const double extent = std::max(metrics.horizontalAdvance(s.text), metrics.ascent());
        gap = std::max(gap, extent * LabelMargin / (s.radius * f.radius) * 180.0 / Pi);
    }
    return gap;
}

std::vector<double> drawnLongitudes(const Frame& f, const std::vector<const WheelPoint*>& points,
                                    const QPaintDevice* device) {
    std::vector<double> longitudes;
    for (const WheelPoint* p : points)
        longitudes.push_back(p->Longitude);
    return spreadLongitudes(longitudes, minimumGap(f, device));
}

// Draws s centred on a point; on a clear patch of the paper's colour when asked, so that a cusp line under a
// label does not cross it.
void drawCentred(QPainter& painter, const QPointF& centre, const QString& s, bool clear = false) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double width = metrics.horizontalAdvance(s);
    // The text's box around its visual middle: half the ascent above and below the centre line of capitals.
    const QPointF baseline(centre.x() - width / 2.0, centre.y() + (metrics.ascent() - metrics.descent()) / 2.0);
    if (clear) {
        const double height = metrics.ascent() * 0.8;
        painter.fillRect(QRectF(centre.x() - width / 2.0, centre.y() - height / 2.0, width, height), Paper);
    }
    painter.drawText(baseline, s);
}

QPen pen(const QColor& colour, double width) {
    QPen p(colour, width);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void paintSigns(QPainter& painter, const Frame& f) {
    const QRectF outer(f.centre - QPointF(f.radius, f.radius), QSizeF(2 * f.radius, 2 * f.radius));
    const double innerRadius = SignInner * f.radius;
    const QRectF inner(f.centre - QPointF(innerRadius, innerRadius), QSizeF(2 * innerRadius, 2 * innerRadius));
    painter.setPen(Qt::NoPen);
    for (int sign = 0; sign < 12; ++sign) {
        // Qt's angles run counter-clockwise from 3 o'clock, as the wheel's do.
        const double start = wheelAngleOf(30.0 * sign, f.ascendant);
        QPainterPath sector;
        sector.arcMoveTo(outer, start);
        sector.arcTo(outer, start, 30.0);
        sector.arcTo(inner, start + 30.0, -30.0);
        sector.closeSubpath();
        painter.setBrush(ElementFill[sign % 4]);
        painter.drawPath(sector);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(SoftInk, RingLine * f.radius));
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.setPen(pen(SoftInk, ThinLine * f.radius));
    for (int sign = 0; sign < 12; ++sign)
        painter.drawLine(f.at(30.0 * sign, SignInner), f.at(30.0 * sign, 1.0));
    painter.setFont(fontOfHeight(SignGlyphSize * f.radius, painter.device()));
    for (int sign = 0; sign < 12; ++sign) {
        painter.setPen(ElementInk[sign % 4]);
        drawCentred(painter, f.at(30.0 * sign + 15.0, SignGlyphRadius), QString::fromUtf8(SignGlyphs[sign]));
    }
    // The degree scale.
    painter.setPen(pen(SoftInk, ThinLine * f.radius));
    for (int degree = 0; degree < 360; ++degree) {
        const double length = degree % 10 == 0 ? TickTen : degree % 5 == 0 ? TickFive : TickOne;
        painter.drawLine(f.at(degree, SignInner), f.at(degree, SignInner - length));
    }
}

void paintHouses(QPainter& painter, const Frame& f, const WheelChart& chart) {
    const std::array<double, 12>& cusps = *chart.Cusps;
    painter.setPen(pen(CuspLine, ThinLine * 1.5 * f.radius));
    for (std::size_t k = 0; k < 12; ++k)
        painter.drawLine(f.at(cusps[k], HouseInner), f.at(cusps[k], SignInner));
    // The axes at the angles themselves: in the quadrant systems on cusps 1, 4, 7 and 10, in equal and whole-sign
    // houses wherever the angles fall.
    painter.setPen(pen(Ink, AxisLine * f.radius));
    for (const std::optional<WheelPoint>& angle : {chart.Ascendant, chart.Midheaven})
        if (angle)
            for (double end : {angle->Longitude, angle->Longitude + 180.0})
                painter.drawLine(f.at(end, HouseInner), f.at(end, SignInner));
    // Each number in the middle of its house, moved apart where houses are narrower than their numbers (beyond
    // the polar circles some are a degree wide).
    painter.setPen(SoftInk);
    painter.setFont(fontOfHeight(HouseNumberSize * f.radius, painter.device()));
    const double numberRadius = (PointsInner + HouseInner) / 2.0;
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double numberGap = metrics.horizontalAdvance(QStringLiteral("10")) * LabelMargin / (numberRadius * f.radius)
                             * 180.0 / Pi;
    std::vector<double> middles;
    for (std::size_t k = 0; k < 12; ++k)
        middles.push_back(cusps[k] + std::fmod(cusps[(k + 1) % 12] - cusps[k] + 720.0, 360.0) / 2.0);
    const std::vector<double> drawn = spreadLongitudes(middles, numberGap);
    for (std::size_t k = 0; k < 12; ++k)
        drawCentred(painter, f.at(drawn[k], numberRadius), QString::number(k + 1), true);
}

void paintPoint(QPainter& painter, const Frame& f, const WheelPoint& point, double drawnAt) {
    // Its true place on the scale, and a line to where it is drawn if it had to move.
    painter.setPen(pen(Ink, RingLine * f.radius));
    painter.drawLine(f.at(point.Longitude, SignInner), f.at(point.Longitude, SignInner - MarkerLength / 2));
    if (std::abs(std::remainder(drawnAt - point.Longitude, 360.0)) > LeaderThreshold) {
        painter.setPen(pen(LeaderLine, ThinLine * f.radius));
        painter.drawLine(f.at(point.Longitude, SignInner - MarkerLength / 2), f.at(drawnAt, GlyphRadius + GlyphReach));
    }
    const bool word = isWord(point.Glyph);
    painter.setPen(Ink);
    painter.setFont(fontOfHeight((word ? AngleGlyphSize : PointGlyphSize) * f.radius, painter.device()));
    QFont glyphFont = painter.font();
    glyphFont.setBold(word);
    painter.setFont(glyphFont);
    drawCentred(painter, f.at(drawnAt, GlyphRadius), text(point.Glyph), true);

    const ZodiacPosition z = zodiacPositionOf(point.Longitude);
    painter.setFont(fontOfHeight(LabelSize * f.radius, painter.device()));
    painter.setPen(SoftInk);
    drawCentred(painter, f.at(drawnAt, DegreeRadius), QStringLiteral("%1°").arg(z.Degree), true);
    painter.setPen(ElementInk[z.Sign % 4]);
    drawCentred(painter, f.at(drawnAt, SignMarkRadius), QString::fromUtf8(SignGlyphs[z.Sign]), true);
    painter.setPen(SoftInk);
    drawCentred(painter, f.at(drawnAt, MinuteRadius), QStringLiteral("%1′").arg(z.Minute, 2, 10, QLatin1Char('0')),
                true);
    if (point.SymbolNumber > 0) {
        painter.setFont(fontOfHeight(SymbolSize * f.radius, painter.device(), true));
        painter.setPen(SymbolInk);
        drawCentred(painter, f.at(drawnAt, SymbolRadius), QString::number(point.SymbolNumber), true);
    }
}

void paintCentre(QPainter& painter, const Frame& f, const std::vector<std::string>& lines) {
    if (lines.empty())
        return;
    painter.setPen(SoftInk);
    painter.setFont(fontOfHeight(CentreSize * f.radius, painter.device()));
    const double width = 2.0 * (HouseInner - 0.03) * f.radius * 0.9;
    const QRectF box(f.centre.x() - width / 2, f.centre.y() - width / 2, width, width);
    QStringList joined;
    for (const std::string& line : lines)
        joined << text(line);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, joined.join(QLatin1Char('\n')));
}

}  // namespace

void paintWheel(QPainter& painter, const QRectF& area, const WheelChart& chart) {
    const Frame f = frameOf(area, chart);
    if (f.radius <= 0.0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The paper inside the sign ring, under the labels' clear patches.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Paper);
    painter.drawEllipse(f.centre, SignInner * f.radius, SignInner * f.radius);
    paintSigns(painter, f);

    // The inner circles: the points' band, and the houses' numbers inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(SoftInk, RingLine * f.radius));
    const double band = PointsInner * f.radius;
    painter.drawEllipse(f.centre, band, band);
    const bool houses = chart.Cusps.has_value() && chart.Ascendant.has_value();
    if (houses) {
        painter.setPen(pen(SoftInk, ThinLine * 1.5 * f.radius));
        painter.drawEllipse(f.centre, HouseInner * f.radius, HouseInner * f.radius);
        paintHouses(painter, f, chart);
    }

    const std::vector<const WheelPoint*> points = allPoints(chart);
    const std::vector<double> drawn = drawnLongitudes(f, points, painter.device());
    for (std::size_t i = 0; i < points.size(); ++i)
        paintPoint(painter, f, *points[i], drawn[i]);
    paintCentre(painter, f, chart.CentreLines);
    painter.restore();
}

std::vector<WheelPointPlace> wheelPointPlaces(const QRectF& area, const WheelChart& chart,
                                              const QPaintDevice* paintDevice) {
    const Frame f = frameOf(area, chart);
    const std::vector<const WheelPoint*> points = allPoints(chart);
    const std::vector<double> drawn = drawnLongitudes(f, points, paintDevice);
    std::vector<WheelPointPlace> places;
    for (double longitude : drawn)
        places.push_back({f.at(longitude, GlyphRadius), GlyphReach * f.radius});
    return places;
}
