// The house cusps of the seven systems: worked examples from the definitions, the equal and whole-sign rules by
// hand, the angles they share with the chart, and the fall-back beyond the polar circles.
#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/HouseCusps.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(HouseSystem)

namespace {

// The difference of two longitudes, degrees 0..180.
double separation(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

// How far b lies after a along the zodiac, degrees 0..360.
double after(double a, double b) {
    return std::fmod(b - a + 720.0, 360.0);
}

bool isLongitude(double c) {
    return std::isfinite(c) && c >= 0.0 && c < 360.0;
}

constexpr std::array<HouseSystem, 7> AllSystems = {
    HouseSystem::Placidus, HouseSystem::Koch,      HouseSystem::Regiomontanus, HouseSystem::Campanus,
    HouseSystem::Equal,    HouseSystem::WholeSign, HouseSystem::Porphyry};

bool isQuadrantSystem(HouseSystem s) {
    return s != HouseSystem::Equal && s != HouseSystem::WholeSign;
}

// The true obliquity of about 2000.
constexpr double Obliquity2000 = 23.4392911;

}  // namespace

class TestHouseCusps : public QObject {
    Q_OBJECT

private slots:
    // Cusps 11, 12, 2 and 3 (with the Ascendant) against values worked out from each system's definition by
    // tests/houses/cusps_by_geometry.py, which builds the house circles as vectors of the sky and scans the
    // ecliptic for where it crosses them (no closed formula of HouseCusps.cpp). The London row is the sidereal
    // time 0h of the common printed tables of houses for London (51 deg 32' N, obliquity 23 deg 27'), which
    // give Placidus 11 Taurus 9, 12 Gemini 22, Ascendant Cancer 26 deg 36', 2 Leo 12, 3 Virgo 3 (whole degrees):
    // the worked values round to them. The others: the southern hemisphere, 60 deg N, and 66 deg N just inside
    // the polar circle, where the semi-arcs are at their most extreme.
    void workedExamples_data() {
        QTest::addColumn<HouseSystem>("system");
        QTest::addColumn<double>("armc");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("obliquity");
        QTest::addColumn<double>("ascendant");
        QTest::addColumn<std::vector<double>>("cusps");  // 11, 12, 2, 3
        const double london = 51.0 + 32.0 / 60.0;
        QTest::newRow("Placidus London 0h") << HouseSystem::Placidus << 0.0 << london << 23.45 << 116.605733
                                            << std::vector{38.667603, 82.476240, 132.642575, 152.557753};
        QTest::newRow("Koch London 0h") << HouseSystem::Koch << 0.0 << london << 23.45 << 116.605733
                                        << std::vector{59.577648, 92.788667, 137.933949, 158.894146};
        QTest::newRow("Regiomontanus London 0h") << HouseSystem::Regiomontanus << 0.0 << london << 23.45 << 116.605733
                                                 << std::vector{42.583807, 88.351613, 135.862056, 154.429103};
        QTest::newRow("Campanus London 0h") << HouseSystem::Campanus << 0.0 << london << 23.45 << 116.605733
                                            << std::vector{25.964567, 70.680178, 143.518981, 161.876733};
        QTest::newRow("Placidus 45 S") << HouseSystem::Placidus << 200.0 << -45.0 << 23.44 << 307.134901
                                       << std::vector{239.325890, 276.420830, 326.449683, 350.486856};
        QTest::newRow("Koch 45 S") << HouseSystem::Koch << 200.0 << -45.0 << 23.44 << 307.134901
                                   << std::vector{249.681431, 281.245553, 331.853513, 356.719632};
        QTest::newRow("Regiomontanus 45 S") << HouseSystem::Regiomontanus << 200.0 << -45.0 << 23.44 << 307.134901
                                            << std::vector{242.968565, 280.649174, 328.460757, 351.048680};
        QTest::newRow("Campanus 45 S") << HouseSystem::Campanus << 200.0 << -45.0 << 23.44 << 307.134901
                                       << std::vector{231.770035, 270.359319, 334.987875, 357.932663};
        QTest::newRow("Placidus 60 N") << HouseSystem::Placidus << 123.5 << 60.0 << Obliquity2000 << 200.786118
                                       << std::vector{157.042488, 182.541973, 225.439205, 258.745559};
        QTest::newRow("Koch 60 N") << HouseSystem::Koch << 123.5 << 60.0 << Obliquity2000 << 200.786118
                                   << std::vector{147.639267, 174.135704, 227.066638, 254.647571};
        QTest::newRow("Regiomontanus 60 N")
            << HouseSystem::Regiomontanus << 123.5 << 60.0 << Obliquity2000 << 200.786118
            << std::vector{159.052421, 182.311453, 221.654938, 253.880005};
        QTest::newRow("Campanus 60 N") << HouseSystem::Campanus << 123.5 << 60.0 << Obliquity2000 << 200.786118
                                       << std::vector{143.932198, 168.603730, 240.149744, 274.985706};
        QTest::newRow("Placidus 66 N") << HouseSystem::Placidus << 300.0 << 66.0 << Obliquity2000 << 101.184196
                                       << std::vector{313.257613, 0.0, 104.903253, 109.982537};
        QTest::newRow("Koch 66 N") << HouseSystem::Koch << 300.0 << 66.0 << Obliquity2000 << 101.184196
                                   << std::vector{84.327917, 94.664483, 106.948205, 112.468545};
        QTest::newRow("Regiomontanus 66 N") << HouseSystem::Regiomontanus << 300.0 << 66.0 << Obliquity2000
                                            << 101.184196 << std::vector{304.826468, 0.0, 109.987015, 114.070844};
        QTest::newRow("Campanus 66 N") << HouseSystem::Campanus << 300.0 << 66.0 << Obliquity2000 << 101.184196
                                       << std::vector{300.189945, 307.137306, 113.447278, 116.108163};
        // Porphyry by hand for London 0h: MC 0, Ascendant 116.605733; the quadrant of 116.605733 degrees in
        // thirds of 38.868578, the next of 63.394267 in thirds of 21.131422.
        QTest::newRow("Porphyry London 0h") << HouseSystem::Porphyry << 0.0 << london << 23.45 << 116.605733
                                            << std::vector{38.868578, 77.737155, 137.737155, 158.868578};
    }
    void workedExamples() {
        QFETCH(HouseSystem, system);
        QFETCH(double, armc);
        QFETCH(double, latitude);
        QFETCH(double, obliquity);
        QFETCH(double, ascendant);
        QFETCH(std::vector<double>, cusps);
        const HouseCusps h = houseCusps(system, armc, latitude, obliquity);
        QVERIFY(!h.FellBack);
        QCOMPARE(h.System, system);
        // 1e-5 degree = 0.036": the worked values are given to 1e-6.
        constexpr double Tolerance = 1e-5;
        QVERIFY2(separation(h.Cusps[0], ascendant) < Tolerance, qPrintable(QString::number(h.Cusps[0], 'f', 6)));
        const std::array<int, 4> houses = {11, 12, 2, 3};
        for (std::size_t i = 0; i < 4; ++i) {
            const double c = h.Cusps[std::size_t(houses[i] - 1)];
            QVERIFY2(separation(c, cusps[i]) < Tolerance, qPrintable(QStringLiteral("house %1: %2, expected %3")
                                                                         .arg(houses[i])
                                                                         .arg(c, 0, 'f', 6)
                                                                         .arg(cusps[i], 0, 'f', 6)));
        }
    }

    // Equal houses start at the Ascendant and whole signs at the Ascendant's sign, 30 degrees apart, across 0
    // Aries; the Ascendants from cusps_by_geometry.py, the rest added by hand.
    void equalAndWholeSign_data() {
        QTest::addColumn<HouseSystem>("system");
        QTest::addColumn<double>("armc");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("obliquity");
        QTest::addColumn<std::vector<double>>("cusps");  // 1..12
        QTest::newRow("equal, Ascendant Pisces 24")
            << HouseSystem::Equal << 265.0 << 10.0 << 23.44
            << std::vector{354.103168, 24.103168,  54.103168,  84.103168,  114.103168, 144.103168,
                           174.103168, 204.103168, 234.103168, 264.103168, 294.103168, 324.103168};
        QTest::newRow("whole sign, Ascendant Pisces 24")
            << HouseSystem::WholeSign << 265.0 << 10.0 << 23.44
            << std::vector{330.0, 0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 180.0, 210.0, 240.0, 270.0, 300.0};
        QTest::newRow("equal, Ascendant Virgo 20, south")
            << HouseSystem::Equal << 84.0 << -33.9 << Obliquity2000
            << std::vector{170.796953, 200.796953, 230.796953, 260.796953, 290.796953, 320.796953,
                           350.796953, 20.796953,  50.796953,  80.796953,  110.796953, 140.796953};
        QTest::newRow("whole sign, Ascendant Virgo 20, south")
            << HouseSystem::WholeSign << 84.0 << -33.9 << Obliquity2000
            << std::vector{150.0, 180.0, 210.0, 240.0, 270.0, 300.0, 330.0, 0.0, 30.0, 60.0, 90.0, 120.0};
        // Beyond the polar circle both rules stand (no fall-back): the Ascendant there from ChartAngles' rule.
        QTest::newRow("whole sign at 80 N")
            << HouseSystem::WholeSign << 10.0 << 80.0 << Obliquity2000 << std::vector<double>{};
    }
    void equalAndWholeSign() {
        QFETCH(HouseSystem, system);
        QFETCH(double, armc);
        QFETCH(double, latitude);
        QFETCH(double, obliquity);
        QFETCH(std::vector<double>, cusps);
        const HouseCusps h = houseCusps(system, armc, latitude, obliquity);
        QVERIFY(!h.FellBack);
        QCOMPARE(h.System, system);
        if (cusps.empty()) {  // the rule itself, from the Ascendant of a quadrant system
            const double ascendant = houseCusps(HouseSystem::Porphyry, armc, latitude, obliquity).Cusps[0];
            for (int k = 0; k < 12; ++k)
                QVERIFY(separation(h.Cusps[std::size_t(k)], 30.0 * std::floor(ascendant / 30.0) + 30.0 * k) < 1e-9);
            return;
        }
        for (std::size_t k = 0; k < 12; ++k)
            QVERIFY2(separation(h.Cusps[k], cusps[k]) < 1e-5,
                     qPrintable(QStringLiteral("house %1: %2").arg(k + 1).arg(h.Cusps[k], 0, 'f', 6)));
    }

    // Beyond the polar circles (and on them) Placidus and Koch give Porphyry's cusps and say so; inside they do
    // not. Regiomontanus and Campanus are kept everywhere. A pole itself is served as 89.99 degrees.
    void polarFallback_data() {
        QTest::addColumn<HouseSystem>("system");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<bool>("fallsBack");
        const double circle = 90.0 - Obliquity2000;  // 66.5607089
        for (HouseSystem s : {HouseSystem::Placidus, HouseSystem::Koch}) {
            const char* name = s == HouseSystem::Placidus ? "Placidus" : "Koch";
            QTest::newRow(qPrintable(QStringLiteral("%1 just inside").arg(name))) << s << circle - 0.01 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 on the circle").arg(name))) << s << circle << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 just beyond, south").arg(name))) << s << -circle - 1e-9 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 Tromso").arg(name))) << s << 69.65 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 80 S").arg(name))) << s << -80.0 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 at the pole").arg(name))) << s << 90.0 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 at the south pole").arg(name))) << s << -90.0 << true;
        }
        QTest::newRow("Regiomontanus 75 N") << HouseSystem::Regiomontanus << 75.0 << false;
        QTest::newRow("Campanus at the pole") << HouseSystem::Campanus << 90.0 << false;
    }
    void polarFallback() {
        QFETCH(HouseSystem, system);
        QFETCH(double, latitude);
        QFETCH(bool, fallsBack);
        for (double armc = 0.0; armc < 360.0; armc += 5.0) {
            const HouseCusps h = houseCusps(system, armc, latitude, Obliquity2000);
            QCOMPARE(h.Requested, system);
            QCOMPARE(h.FellBack, fallsBack);
            QCOMPARE(h.System, fallsBack ? HouseSystem::Porphyry : system);
            for (double c : h.Cusps)
                QVERIFY2(isLongitude(c), qPrintable(QString::number(armc)));
            if (fallsBack) {
                const HouseCusps porphyry = houseCusps(HouseSystem::Porphyry, armc, latitude, Obliquity2000);
                for (std::size_t k = 0; k < 12; ++k)
                    QCOMPARE(h.Cusps[k], porphyry.Cusps[k]);
            }
        }
    }

    // For real moments and places: every cusp a longitude, opposite cusps 180 degrees apart, and in the quadrant
    // systems cusp 1 the chart's Ascendant and cusp 10 its Midheaven (ChartAngles, checked on its own against a
    // JPL-based ephemeris), the Ascendant's convention beyond the polar circles included. Inside the polar
    // circles the quadrant cusps run in zodiac order from the Midheaven.
    void anglesAndOpposites() {
        const std::vector<double> latitudes = {-90.0, -89.99, -75.0, -66.6, -66.5, -51.5, -23.4, 0.0,
                                               0.001, 23.4,   40.7,  59.9,  66.5,  66.6,  70.0,  89.99};
        for (double latitude : latitudes) {
            for (int i = 0; i < 48; ++i) {
                const double jd = 2433282.5 + i * 211.37 + i * 0.0417;  // 1950 onwards, any sidereal time
                const double longitude = -180.0 + i * 7.5;
                const ChartSky sky = chartSky(jd, longitude);
                const ChartAngles angles = chartAngles(jd, latitude, longitude);
                for (HouseSystem s : AllSystems) {
                    const HouseCusps h = houseCusps(s, sky.Armc, latitude, sky.TrueObliquity);
                    const QString where =
                        QStringLiteral("system %1, latitude %2, moment %3").arg(int(s)).arg(latitude).arg(i);
                    for (std::size_t k = 0; k < 12; ++k) {
                        QVERIFY2(isLongitude(h.Cusps[k]), qPrintable(where));
                        QVERIFY2(std::abs(separation(h.Cusps[k], h.Cusps[(k + 6) % 12]) - 180.0) < 1e-9,
                                 qPrintable(where));
                    }
                    if (!isQuadrantSystem(s))
                        continue;
                    QVERIFY2(separation(h.Cusps[0], angles.Ascendant.Longitude) < 1e-8, qPrintable(where));
                    QVERIFY2(separation(h.Cusps[9], angles.Midheaven.Longitude) < 1e-8, qPrintable(where));
                    if (std::abs(latitude) < 90.0 - sky.TrueObliquity) {
                        // 10, 11, 12, 1, 2, 3, 4 one after the other, within half a turn.
                        const std::array<std::size_t, 7> order = {9, 10, 11, 0, 1, 2, 3};
                        double previous = 0.0;
                        for (std::size_t j = 1; j < order.size(); ++j) {
                            const double distance = after(h.Cusps[9], h.Cusps[order[j]]);
                            QVERIFY2(distance >= previous - 1e-9 && distance <= 180.0 + 1e-9, qPrintable(where));
                            previous = distance;
                        }
                    }
                }
            }
        }
    }

    // The names the command line and the settings use, and nothing else.
    void systemKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("system");  // -1: not a system
        QTest::newRow("placidus") << "placidus" << int(HouseSystem::Placidus);
        QTest::newRow("koch") << "koch" << int(HouseSystem::Koch);
        QTest::newRow("regiomontanus") << "regiomontanus" << int(HouseSystem::Regiomontanus);
        QTest::newRow("campanus") << "campanus" << int(HouseSystem::Campanus);
        QTest::newRow("equal") << "equal" << int(HouseSystem::Equal);
        QTest::newRow("whole-sign") << "whole-sign" << int(HouseSystem::WholeSign);
        QTest::newRow("porphyry") << "porphyry" << int(HouseSystem::Porphyry);
        QTest::newRow("capitals") << "Placidus" << -1;
        QTest::newRow("space") << "whole sign" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void systemKeys() {
        QFETCH(QString, key);
        QFETCH(int, system);
        const std::string text = key.toStdString();
        const std::optional<HouseSystem> parsed = houseSystemFromKey(text);
        QCOMPARE(parsed ? int(*parsed) : -1, system);
        if (parsed)
            QCOMPARE(std::string(houseSystemKey(*parsed)), text);
    }
};

QTEST_APPLESS_MAIN(TestHouseCusps)
#include "test_house_cusps.moc"
