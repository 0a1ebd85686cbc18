// The wheel's arithmetic: crowded points spread apart in zodiac order, where a longitude goes on the wheel, and
// a longitude as sign, degree and minute.
#include "wheel/WheelLayout.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// How far b lies after a along the zodiac, degrees 0..360.
double after(double a, double b) {
    return std::fmod(b - a + 720.0, 360.0);
}

constexpr double Tolerance = 1e-9;

}  // namespace

class TestWheelLayout : public QObject {
    Q_OBJECT

private slots:
    // Every row: the drawn points keep the zodiac order of the true ones (going round once, so the forward
    // distances between consecutive points add up to one turn), none closer than the gap (or 360 / count when
    // they cannot all have it), and, where given, the drawn longitudes worked out by hand.
    void spread_data() {
        QTest::addColumn<std::vector<double>>("longitudes");
        QTest::addColumn<double>("gap");
        QTest::addColumn<std::vector<double>>("expected");  // empty: the properties only
        QTest::newRow("room enough: unmoved")
            << std::vector{10.0, 100.0, 200.0, 359.0} << 5.0 << std::vector{10.0, 100.0, 200.0, 359.0};
        // Six within 8 degrees, gap 6: laid out evenly around their mean 123.883333 (the mean of x - 6k is
        // (120 + 115.5 + 111 + 106.6 + 102.2 + 98) / 6 = 108.883333), so 108.883333 + 6k.
        QTest::newRow("stellium of six within 8")
            << std::vector{120.0, 121.5, 123.0, 124.6, 126.2, 128.0} << 6.0
            << std::vector{108.883333333, 114.883333333, 120.883333333, 126.883333333, 132.883333333, 138.883333333};
        // The same six given out of order, and a body far away that stays.
        QTest::newRow("stellium given out of order")
            << std::vector{126.2, 300.0, 120.0, 128.0, 123.0, 121.5, 124.6} << 6.0
            << std::vector{132.883333333, 300.0,         108.883333333, 138.883333333,
                           120.883333333, 114.883333333, 126.883333333};
        // Across 0 Aries: 358, 359, 0.5 with gap 4 spread around their mean 359.166667: 355.166667, 359.166667,
        // 3.166667.
        QTest::newRow("across 0 Aries") << std::vector{0.5, 358.0, 359.0} << 4.0
                                        << std::vector{3.166666667, 355.166666667, 359.166666667};
        // Equal longitudes keep the order given.
        QTest::newRow("three at one degree") << std::vector{50.0, 50.0, 50.0} << 4.0 << std::vector{46.0, 50.0, 54.0};
        // Two groups that spreading makes touch become one run: 10, 11, 12 and 20, 21, 22 with gap 5 are six
        // points 5 apart around their mean 16: 3.5 .. 28.5.
        QTest::newRow("groups that meet")
            << std::vector{10.0, 11.0, 12.0, 20.0, 21.0, 22.0} << 5.0 << std::vector{3.5, 8.5, 13.5, 18.5, 23.5, 28.5};
        // A run pushed past a neighbour that then joins it: 100 stays apart from 90..92 at gap 4 only as one run.
        QTest::newRow("a run reaching its neighbour")
            << std::vector{90.0, 91.0, 92.0, 96.0} << 4.0 << std::vector{86.25, 90.25, 94.25, 98.25};
        // Too many for the gap: 80 points 1 degree apart with gap 6 get 360 / 80 = 4.5 each, all the way round.
        std::vector<double> many(80);
        std::iota(many.begin(), many.end(), 0.0);
        QTest::newRow("more than fit") << many << 6.0 << std::vector<double>{};
        QTest::newRow("thirteen at one place") << std::vector<double>(13, 200.0) << 30.0 << std::vector<double>{};
        QTest::newRow("one point") << std::vector{361.5} << 6.0 << std::vector{1.5};
        QTest::newRow("none") << std::vector<double>{} << 6.0 << std::vector<double>{};
    }
    void spread() {
        QFETCH(std::vector<double>, longitudes);
        QFETCH(double, gap);
        QFETCH(std::vector<double>, expected);
        const std::vector<double> drawn = spreadLongitudes(longitudes, gap);
        QCOMPARE(drawn.size(), longitudes.size());
        for (double d : drawn)
            QVERIFY(std::isfinite(d) && d >= 0.0 && d < 360.0);
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(std::remainder(drawn[i] - expected[i], 360.0)) < 1e-6,
                     qPrintable(QStringLiteral("point %1 drawn at %2").arg(i).arg(drawn[i], 0, 'f', 6)));
        if (drawn.size() < 2)
            return;
        // Zodiac order (equal longitudes in the order given), then round the circle once.
        std::vector<std::size_t> order(longitudes.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::fmod(longitudes[a], 360.0) < std::fmod(longitudes[b], 360.0);
        });
        const double least = std::min(gap, 360.0 / double(drawn.size()));
        double round = 0.0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double step = after(drawn[order[i]], drawn[order[(i + 1) % order.size()]]);
            QVERIFY2(step >= least - Tolerance,
                     qPrintable(QStringLiteral("points %1 and %2 only %3 apart").arg(i).arg(i + 1).arg(step)));
            round += step;
        }
        QVERIFY2(std::abs(round - 360.0) < 1e-6, "the drawn points do not go round in zodiac order");
    }

    // The Ascendant at 9 o'clock (180 degrees counter-clockwise from 3 o'clock), the zodiac running
    // counter-clockwise: 90 degrees after the Ascendant is at 6 o'clock, 90 before it (about the Midheaven) at
    // 12 o'clock.
    void wheelAngle_data() {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("ascendant");
        QTest::addColumn<double>("angle");
        QTest::newRow("Ascendant") << 100.0 << 100.0 << 180.0;
        QTest::newRow("a quarter after: 6 o'clock") << 190.0 << 100.0 << 270.0;
        QTest::newRow("a quarter before: 12 o'clock") << 10.0 << 100.0 << 90.0;
        QTest::newRow("Descendant: 3 o'clock") << 280.0 << 100.0 << 0.0;
        QTest::newRow("no angles: 0 Aries at 9 o'clock") << 0.0 << 0.0 << 180.0;
        QTest::newRow("no angles: 0 Cancer at 6 o'clock") << 90.0 << 0.0 << 270.0;
        QTest::newRow("across 0 Aries") << 5.0 << 350.0 << 195.0;
    }
    void wheelAngle() {
        QFETCH(double, longitude);
        QFETCH(double, ascendant);
        QFETCH(double, angle);
        QVERIFY(std::abs(wheelAngleOf(longitude, ascendant) - angle) < Tolerance);
    }

    void zodiacPosition_data() {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("minute");
        QTest::newRow("0 Aries") << 0.0 << 0 << 0 << 0;
        QTest::newRow("Leo 3 24") << 123.4 << 4 << 3 << 24;
        QTest::newRow("last minute of Aries") << 29.9999 << 0 << 29 << 59;
        QTest::newRow("0 Taurus") << 30.0 << 1 << 0 << 0;
        QTest::newRow("last of Pisces") << 359.99999 << 11 << 29 << 59;
        QTest::newRow("a whole turn") << 360.0 << 0 << 0 << 0;
        QTest::newRow("negative") << -0.5 << 11 << 29 << 30;
    }
    void zodiacPosition() {
        QFETCH(double, longitude);
        QFETCH(int, sign);
        QFETCH(int, degree);
        QFETCH(int, minute);
        const ZodiacPosition p = zodiacPositionOf(longitude);
        QCOMPARE(p.Sign, sign);
        QCOMPARE(p.Degree, degree);
        QCOMPARE(p.Minute, minute);
    }
};

QTEST_APPLESS_MAIN(TestWheelLayout)
#include "test_wheel_layout.moc"
