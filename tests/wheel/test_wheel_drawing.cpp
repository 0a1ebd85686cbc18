// The chart wheel as drawn: the SVG keeps its glyphs as text, the PNG has its size and a picture in it, the
// wheel's orientation, crowded points apart, and a chart without a known time without angles and houses.
#include "wheel/WheelFiles.h"
#include "wheel/WheelPainter.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QStringList BodyGlyphs = {"☉", "☽", "☿", "♀", "♂", "♃", "♄", "♅", "♆", "♇"};
const QStringList SignGlyphTexts = {"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};

// A full chart: the ten bodies, the node, the angles and Placidus cusps of a birth at 51.5 N (the cusps as
// houseCusps gives them for ARMC 40 with obliquity 23.44, rounded), with six bodies within 8 degrees of Leo.
WheelChart fullChart() {
    const std::vector<std::pair<const char*, double>> bodies = {
        {"Sun", 123.4},     {"Moon", 300.5},    {"Mercury", 125.1},  {"Venus", 126.0},
        {"Mars", 127.9},    {"Jupiter", 129.5}, {"Saturn", 131.0},   {"Uranus", 45.2},
        {"Neptune", 270.1}, {"Pluto", 210.7},   {"North Node", 89.9}};
    WheelChart chart;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const QString glyph = i < 10 ? BodyGlyphs[qsizetype(i)] : QStringLiteral("☊");
        chart.Points.push_back(
            {bodies[i].first, glyph.toStdString(), bodies[i].second, int(std::floor(bodies[i].second)) + 1});
    }
    chart.Ascendant = WheelPoint{"Ascendant", "AC", 144.88, 145};
    chart.Midheaven = WheelPoint{"Midheaven", "MC", 42.43, 43};
    chart.Cusps = std::array<double, 12>{144.88, 165.3, 190.2, 222.43, 263.1, 300.2,
                                         324.88, 345.3, 10.2,  42.43,  83.1,  120.2};
    chart.CentreLines = {"Placidus houses"};
    return chart;
}

// The same bodies without a known time: no angles; the cusps left in to show they are not drawn without them.
WheelChart chartWithoutTime() {
    WheelChart chart = fullChart();
    chart.Ascendant.reset();
    chart.Midheaven.reset();
    chart.CentreLines.clear();
    return chart;
}

// The character content of every <text> element of an SVG document.
QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

}  // namespace

class TestWheelDrawing : public QObject {
    Q_OBJECT

private slots:
    // The SVG holds the glyphs as characters in <text> elements (not as outlines), in DejaVu Sans.
    void svgKeepsGlyphsAsText() {
        const QByteArray svg = wheelSvg(fullChart(), 800, QStringLiteral("Chart of Ada Quill"));
        QVERIFY(!svg.isEmpty());
        QXmlStreamReader check(svg);
        while (!check.atEnd())
            check.readNext();
        QVERIFY2(!check.hasError(), qPrintable(check.errorString()));
        const QStringList texts = svgTexts(svg);
        for (const QString& glyph : BodyGlyphs + SignGlyphTexts + QStringList{"☊", "AC", "MC"})
            QVERIFY2(texts.contains(glyph), qPrintable(glyph + " is not a text of the SVG"));
        QVERIFY(svg.contains("font-family=\"DejaVu Sans\""));
        QVERIFY(svg.contains("<title>Chart of Ada Quill</title>"));
    }

    // The PNG at the default size and at another, with a picture in it: many colours, a good share of ink.
    void pngHasSizeAndPicture_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("default") << 0;
        QTest::newRow("800") << 800;
        QTest::newRow("2000") << 2000;
    }
    void pngHasSizeAndPicture() {
        QFETCH(int, size);
        const QByteArray png = size ? wheelPng(fullChart(), size) : wheelPng(fullChart());
        QVERIFY(png.startsWith("\x89PNG"));
        const QImage image = QImage::fromData(png, "PNG");
        const int expected = size ? size : 1200;
        QCOMPARE(image.width(), expected);
        QCOMPARE(image.height(), expected);
        QSet<QRgb> colours;
        qint64 inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb p = image.pixel(x, y);
                colours.insert(p);
                inked += qGray(p) < 200;
            }
        QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));
        const double share = double(inked) / (double(image.width()) * image.height() / 4);
        QVERIFY2(share > 0.02 && share < 0.5, qPrintable(QString::number(share)));
    }

    void refusesOtherSizes_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("zero") << 0;
        QTest::newRow("too small") << 99;
        QTest::newRow("too large") << 10001;
    }
    void refusesOtherSizes() {
        QFETCH(int, size);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!writeWheelPng(buffer, fullChart(), size));
        QVERIFY(!writeWheelSvg(buffer, fullChart(), size));
        QVERIFY(bytes.isEmpty());
        QBuffer closed;
        QVERIFY(!writeWheelPng(closed, fullChart(), 800));
    }

    // With a known time the angles and the twelve house numbers are drawn; without one neither, even with cusps
    // in the description.
    void anglesAndHousesOnlyWithTime_data() {
        QTest::addColumn<bool>("withTime");
        QTest::newRow("known time") << true;
        QTest::newRow("no known time") << false;
    }
    void anglesAndHousesOnlyWithTime() {
        QFETCH(bool, withTime);
        const QStringList texts = svgTexts(wheelSvg(withTime ? fullChart() : chartWithoutTime(), 800));
        QCOMPARE(texts.contains("AC"), withTime);
        QCOMPARE(texts.contains("MC"), withTime);
        // House numbers are the only texts that are bare numbers 1..12 without a degree or minute sign; symbol
        // numbers of this chart are all above 12.
        int houseNumbers = 0;
        for (int k = 1; k <= 12; ++k)
            houseNumbers += texts.contains(QString::number(k));
        QCOMPARE(houseNumbers, withTime ? 12 : 0);
        for (const QString& glyph : BodyGlyphs)
            QVERIFY(texts.contains(glyph));
    }

    // The Ascendant at 9 o'clock and the zodiac counter-clockwise: without a time 0 Aries is at 9 o'clock and
    // 0 Cancer at 6; with one the Ascendant is at 9 and the Midheaven above the centre.
    void orientation() {
        const QRectF area(0, 0, 1000, 1000);
        WheelChart bare;
        bare.Points = {{"Aries point", "A", 0.0, 1}, {"Cancer point", "C", 90.0, 91}};
        const std::vector<WheelPointPlace> places = wheelPointPlaces(area, bare);
        QCOMPARE(places.size(), std::size_t(2));
        QVERIFY(places[0].Centre.x() < 300 && std::abs(places[0].Centre.y() - 500) < 1);
        QVERIFY(places[1].Centre.y() > 700 && std::abs(places[1].Centre.x() - 500) < 1);

        const std::vector<WheelPointPlace> full = wheelPointPlaces(area, fullChart());
        QCOMPARE(full.size(), fullChart().Points.size() + 2);
        const QPointF ascendant = full[full.size() - 2].Centre, midheaven = full.back().Centre;
        QVERIFY(ascendant.x() < 300);
        QVERIFY2(std::abs(ascendant.y() - 500) < 60, "the Ascendant is drawn away from 9 o'clock");
        QVERIFY(midheaven.y() < 300);
    }

    // The six bodies within 8 degrees of Leo, at the window's, the paper's and a small size: no two glyphs
    // overlap, and they follow one another in zodiac order (counter-clockwise: further round from the
    // Ascendant at 9 o'clock).
    void stelliumReadable_data() {
        QTest::addColumn<double>("side");
        QTest::newRow("small window") << 400.0;
        QTest::newRow("PNG") << 1200.0;
        QTest::newRow("page") << 3000.0;
    }
    void stelliumReadable() {
        QFETCH(double, side);
        const QRectF area(0, 0, side, side);
        const WheelChart chart = fullChart();
        const std::vector<WheelPointPlace> places = wheelPointPlaces(area, chart);
        const std::vector<std::size_t> stellium = {0, 2, 3, 4, 5, 6};  // Sun, Mercury .. Saturn in zodiac order
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                const QPointF d = places[i].Centre - places[j].Centre;
                QVERIFY2(std::hypot(d.x(), d.y()) >= places[i].Radius + places[j].Radius,
                         qPrintable(QStringLiteral("points %1 and %2 overlap").arg(i).arg(j)));
            }
        const QPointF centre = area.center();
        double previous = -1.0;
        for (std::size_t i : stellium) {
            const QPointF p = places[i].Centre - centre;
            // Counter-clockwise angle from 9 o'clock, screen y pointing down.
            const double angle = std::fmod(std::atan2(p.y(), -p.x()) * 180.0 / 3.14159265358979323846 + 360.0, 360.0);
            QVERIFY2(angle > previous, "the stellium is not in zodiac order");
            previous = angle;
        }
    }
};

QTEST_MAIN(TestWheelDrawing)
#include "test_wheel_drawing.moc"
