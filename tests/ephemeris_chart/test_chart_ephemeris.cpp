// The full chart's engine (Uranus, Neptune, Pluto, the Moon's nodes, the angles) against reference figures of a
// JPL-based ephemeris, and the angles at every latitude a birth place can have.
#include "ephemeris/precise/EquinoxOfDate.h"
#include "tests/ephemeris_chart/ChartReferenceTable.h"

#include <QTest>

#include <cmath>

namespace {

// The largest error each figure may have, arcseconds: the planets and the mean node 5", the true node 20",
// the angles 10".
constexpr std::array<double, ChartColumnCount> Tolerance = {5.0, 5.0, 5.0, 5.0, 20.0, 10.0, 10.0};

bool isLongitude(const BodyPosition& p) {
    return std::isfinite(p.Longitude) && p.Longitude >= 0.0 && p.Longitude < 360.0
           && p.Degree == int(std::floor(p.Longitude));
}

// How far b lies after a along the zodiac, degrees 0..360.
double degreesAfter(double a, double b) {
    return std::fmod(b - a + 720.0, 360.0);
}

constexpr double Radian = 3.14159265358979323846 / 180.0;

// Where a point of the ecliptic stands in the sky of a place, worked out from the sky's own geometry: the local
// sidereal time is the right ascension of the Midheaven; the point's altitude and hour angle follow from its
// equatorial coordinates. Degrees.
struct SkyPlace {
    double Altitude;
    double HourAngle;  // -180..180, negative east of the meridian
};
SkyPlace skyPlace(double eclipticLongitude, double midheaven, double latitude, double obliquity) {
    const double l = eclipticLongitude * Radian, m = midheaven * Radian, e = obliquity, f = latitude * Radian;
    const double sidereal = std::atan2(std::sin(m) * std::cos(e), std::cos(m));
    const double rightAscension = std::atan2(std::sin(l) * std::cos(e), std::cos(l));
    const double declination = std::asin(std::sin(l) * std::sin(e));
    const double hourAngle = std::remainder(sidereal - rightAscension, 2 * 3.14159265358979323846);
    const double altitude = std::asin(std::sin(f) * std::sin(declination)
                                      + std::cos(f) * std::cos(declination) * std::cos(hourAngle));
    return {altitude / Radian, hourAngle / Radian};
}

}  // namespace

class TestChartEphemeris : public QObject {
    Q_OBJECT

private slots:
    // Every figure of every moment of the reference table within its tolerance and in the same whole degree,
    // the angles at the equator, at mid latitudes and beyond the polar circles alike. Prints the largest error
    // per body and angle.
    void referenceTable() {
        const std::vector<ChartReferenceRow> rows = readChartReferenceTable(QUILLON_CHART_REFERENCE);
        QVERIFY2(rows.size() >= 40, "the reference table is missing or short");
        std::array<double, ChartColumnCount> largest{};
        for (const ChartReferenceRow& row : rows) {
            const std::array<BodyPosition, ChartColumnCount> engine = chartInTableOrder(row);
            for (std::size_t c = 0; c < ChartColumnCount; ++c) {
                const double error = arcsecondsApart(engine[c].Longitude, row.Figure[c]);
                largest[c] = std::max(largest[c], error);
                const QByteArray where = QByteArray::number(row.Universal.Year) + "-"
                                         + QByteArray::number(row.Universal.Month) + "-"
                                         + QByteArray::number(row.Universal.Day) + " at "
                                         + QByteArray::number(row.Latitude) + " " + ChartColumnNames[c];
                QVERIFY2(error <= Tolerance[c], where + ": " + QByteArray::number(error) + "\"");
                QVERIFY2(engine[c].Degree == int(std::floor(row.Figure[c])), where + ": another whole degree");
            }
        }
        QString summary = "largest error against the reference:";
        for (std::size_t c = 0; c < ChartColumnCount; ++c)
            summary += QString(" %1 %2\"").arg(ChartColumnNames[c]).arg(largest[c], 0, 'f', 2);
        qInfo().noquote() << summary;
    }

    // At any latitude, either hemisphere, from the equator to 89 degrees 59 minutes, at every quarter hour of a
    // day: the four angles are longitudes (no NaN), the Descendant and the Imum Coeli are opposite the
    // Ascendant and the Midheaven, the Ascendant lies in the eastern half, after the Midheaven by less than
    // 180 degrees, and it stands on the horizon; outside the polar circles it is rising, east of the meridian.
    void anglesAtEveryLatitude_data() {
        QTest::addColumn<double>("latitude");
        const double latitudes[] = {0.0,  23.44, 45.0, 60.0, 66.0, 66.5607, 66.5614,          67.0,
                                    70.0, 75.0,  80.0, 85.0, 89.0, 89.9,    89.0 + 59.0 / 60, 89.99};
        for (double latitude : latitudes) {
            QTest::newRow(QByteArray::number(latitude, 'f', 4) + " N") << latitude;
            QTest::newRow(QByteArray::number(latitude, 'f', 4) + " S") << -latitude;
        }
    }
    void anglesAtEveryLatitude() {
        QFETCH(double, latitude);
        const double start = julianDayOf({1987, 12, 21, 0, 0});
        const double T = dynamicalCenturies(start);
        const double obliquity = meanObliquity(T) + nutation(T).Obliquity;
        for (int quarter = 0; quarter < 96; ++quarter) {
            const double jd = start + quarter / 96.0;
            for (double longitude : {-180.0, -70.3, 0.0, 25.7, 180.0}) {
                const ChartAngles a = chartAngles(jd, latitude, longitude);
                const QByteArray where = "quarter " + QByteArray::number(quarter) + " at "
                                         + QByteArray::number(longitude);
                QVERIFY2(isLongitude(a.Ascendant) && isLongitude(a.Midheaven) && isLongitude(a.Descendant)
                             && isLongitude(a.ImumCoeli),
                         where);
                QVERIFY2(std::fabs(degreesAfter(a.Ascendant.Longitude, a.Descendant.Longitude) - 180.0) < 1e-9, where);
                QVERIFY2(std::fabs(degreesAfter(a.Midheaven.Longitude, a.ImumCoeli.Longitude) - 180.0) < 1e-9, where);
                const double ahead = degreesAfter(a.Midheaven.Longitude, a.Ascendant.Longitude);
                QVERIFY2(ahead >= 0.0 && ahead <= 180.0,
                         where + ": Ascendant " + QByteArray::number(a.Ascendant.Longitude) + ", Midheaven "
                             + QByteArray::number(a.Midheaven.Longitude));
                const SkyPlace rising = skyPlace(a.Ascendant.Longitude, a.Midheaven.Longitude, latitude, obliquity);
                QVERIFY2(std::fabs(rising.Altitude) < 1e-4,
                         where + ": altitude " + QByteArray::number(rising.Altitude));
                if (std::fabs(latitude) < 66.0)
                    QVERIFY2(rising.HourAngle < 0.0, where + ": hour angle " + QByteArray::number(rising.HourAngle));
            }
        }
    }

    // The angles turn with the sky: a sidereal day later (23 h 56 min 4.1 s) they are back where they were,
    // while a solar day later they have moved on by about a degree of right ascension.
    void anglesFollowSiderealTime() {
        const double jd = julianDayOf({2000, 6, 1, 8, 0});
        const double siderealDay = 0.99726957;
        const ChartAngles now = chartAngles(jd, 52.5, 13.4);
        const ChartAngles nextSidereal = chartAngles(jd + siderealDay, 52.5, 13.4);
        const ChartAngles nextSolar = chartAngles(jd + 1.0, 52.5, 13.4);
        QVERIFY(arcsecondsApart(now.Midheaven.Longitude, nextSidereal.Midheaven.Longitude) < 2.0);
        QVERIFY(arcsecondsApart(now.Ascendant.Longitude, nextSidereal.Ascendant.Longitude) < 2.0);
        QVERIFY(arcsecondsApart(now.Midheaven.Longitude, nextSolar.Midheaven.Longitude) > 1800.0);
    }

    // The moment's precession, nutation and Earth are kept between calls: whatever was asked before, in whatever
    // order, a moment's figures are the same.
    void figuresDoNotHangOnThePreviousMoment() {
        const ChartReferenceRow first{{1961, 4, 12, 6, 7}, 45.9, 63.3, {}};
        const ChartReferenceRow second{{2033, 11, 3, 22, 41}, -34.6, -58.4, {}};
        const std::array<BodyPosition, ChartColumnCount> alone = chartInTableOrder(first);
        const PrecisePositions sevenAlone = precisePositionsAt(first.Universal);
        chartInTableOrder(second);
        const double jd = julianDayOf(first.Universal);
        const BodyPosition uranusFirst = outerPlanetPosition(OuterBody::Uranus, jd);
        precisePositionsAt(second.Universal);
        const std::array<BodyPosition, ChartColumnCount> after = chartInTableOrder(first);
        outerPlanetPosition(OuterBody::Pluto, julianDayOf(second.Universal));
        const PrecisePositions sevenAfter = precisePositionsAt(first.Universal);
        QCOMPARE(uranusFirst.Longitude, alone[0].Longitude);
        for (std::size_t c = 0; c < ChartColumnCount; ++c)
            QCOMPARE(after[c].Longitude, alone[c].Longitude);
        QCOMPARE(sevenAfter.Moon.Longitude, sevenAlone.Moon.Longitude);
        for (std::size_t b = 0; b < sevenAlone.Planets.size(); ++b)
            QCOMPARE(sevenAfter.Planets[b].Longitude, sevenAlone.Planets[b].Longitude);
    }

    // The true node swings about the mean node, by up to about 2 degrees either side, never by the half turn
    // that taking the descending node or the wrong branch of the angle would give.
    void trueNodeStaysNearTheMeanNode() {
        const double start = julianDayOf({1950, 1, 1, 0, 0});
        double widest = 0.0;
        for (int day = 0; day < 6800; day += 3) {  // a whole turn of the node, 18.6 years
            const double jd = start + day;
            const double apart = arcsecondsApart(lunarNodePosition(NodeKind::True, jd).Longitude,
                                                 lunarNodePosition(NodeKind::Mean, jd).Longitude);
            widest = std::max(widest, apart);
        }
        QVERIFY2(widest > 1.2 * 3600 && widest < 2.5 * 3600, QByteArray::number(widest / 3600) + " degrees");
    }
};

QTEST_GUILESS_MAIN(TestChartEphemeris)
#include "test_chart_ephemeris.moc"
