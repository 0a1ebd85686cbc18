// The precise engine against reference positions of a JPL-based ephemeris, its Delta T and nutation against
// published values, and its birth moment against the mean-orbit engine's universal time.
#include "ephemeris/precise/DeltaT.h"
#include "ephemeris/precise/EquinoxOfDate.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "tests/ephemeris_precise/ReferenceTable.h"

#include <QTest>

#include <cmath>

class TestPreciseEphemeris : public QObject {
    Q_OBJECT

private slots:
    // Every body of every moment of the reference table: within 10" up to 2026 (afterwards the Moon hangs on
    // the forecast of Delta T: within 20"), and in the same whole degree. Prints the largest error per body.
    void referenceTable() {
        const std::vector<ReferenceRow> rows = readReferenceTable(QUILLON_PRECISE_REFERENCE);
        QVERIFY2(rows.size() >= 40, "the reference table is missing or short");
        std::array<double, 7> largest{};
        for (const ReferenceRow& row : rows) {
            const std::array<BodyPosition, 7> engine = preciseInTableOrder(row.Universal);
            const double limit = row.Universal.Year <= 2026 ? 10.0 : 20.0;
            for (std::size_t b = 0; b < engine.size(); ++b) {
                const double error = arcsecondsApart(engine[b].Longitude, row.Longitude[b]);
                largest[b] = std::max(largest[b], error);
                const QByteArray where = QByteArray::number(row.Universal.Year) + "-"
                                         + QByteArray::number(row.Universal.Month) + "-"
                                         + QByteArray::number(row.Universal.Day) + " " + ReferenceBodyNames[b];
                QVERIFY2(error <= limit, where + ": " + QByteArray::number(error) + "\"");
                QVERIFY2(engine[b].Degree == int(std::floor(row.Longitude[b])), where + ": another whole degree");
            }
        }
        QString summary = "largest error against the reference:";
        for (std::size_t b = 0; b < largest.size(); ++b)
            summary += QString(" %1 %2\"").arg(ReferenceBodyNames[b]).arg(largest[b], 0, 'f', 2);
        qInfo().noquote() << summary;
    }

    void publishedDeltaT_data() {
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("tolerance");
        // Published values (U.S. Naval Observatory; IERS for the monthly ones).
        QTest::newRow("1900.0") << 1900.0 << -2.70 << 0.01;
        QTest::newRow("1950.0") << 1950.0 << 29.15 << 0.01;
        QTest::newRow("between two half-yearly rows") << 1950.25 << (29.15 + 29.57) / 2 << 0.3;
        QTest::newRow("2000.0") << 2000.0 << 63.83 << 0.01;
        QTest::newRow("2020.0") << 2020.0 << 69.36 << 0.01;
        // The forecast: the last measured value (69.177 s at 2023.3288) carried on by the growth of the
        // polynomial 62.92 + 0.32217 t + 0.005589 t^2 (t in years from 2000), worked out by hand.
        QTest::newRow("2026.0") << 2026.0 << 70.774 << 0.005;
        QTest::newRow("2050.0") << 2050.0 << 88.701 << 0.005;
    }
    void publishedDeltaT() {
        QFETCH(double, year);
        QFETCH(double, seconds);
        QFETCH(double, tolerance);
        QVERIFY2(std::fabs(deltaT(year) - seconds) <= tolerance, QByteArray::number(deltaT(year)));
    }

    // The forecast continues from the last tabulated value without a jump.
    void deltaTForecastJoinsTheTable() {
        const double justBefore = deltaT(2023.3287);
        const double justAfter = deltaT(2023.3289);
        QVERIFY(std::fabs(justAfter - justBefore) < 0.001);
        QVERIFY(deltaT(2040.0) > deltaT(2030.0));
    }

    void nutation_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("arcseconds");
        // Delta psi of the IAU 2000 model at 0h UT (swetest, as for the reference table).
        QTest::newRow("1900-01-01") << 1900 << 1 << 1 << 17.4335;
        QTest::newRow("1950-01-01") << 1950 << 1 << 1 << -3.3032;
        QTest::newRow("1987-07-01") << 1987 << 7 << 1 << -1.4830;
        QTest::newRow("2050-01-01") << 2050 << 1 << 1 << 15.1716;
    }
    void nutation() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, arcseconds);
        const double T = dynamicalCenturies(julianDayOf({year, month, day, 0, 0}));
        const double mine = nutationInLongitude(T) * 206264.806247;
        QVERIFY2(std::fabs(mine - arcseconds) <= 0.1, QByteArray::number(mine));
    }

    void julianDay_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<double>("julianDay");
        QTest::newRow("J2000") << 2000 << 1 << 1 << 12 << 0 << 2451545.0;
        QTest::newRow("1900 is no leap year") << 1900 << 3 << 1 << 0 << 0 << 2415079.5;
        QTest::newRow("first universal moment") << 1899 << 12 << 31 << 11 << 0 << 2415019.5 + 11.0 / 24;
        QTest::newRow("last universal moment") << 2051 << 1 << 1 << 11 << 59 << 2470172.5 + 719.0 / 1440;
    }
    void julianDay() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(double, julianDay);
        QCOMPARE(julianDayOf({year, month, day, hour, minute}), julianDay);
    }

    // A birth is computed at its universal time: local time, zone correction and the daylight-saving hour, the
    // instant the mean-orbit engine uses.
    void birthUsesItsUniversalTime() {
        BirthMoment birth;
        birth.Local = {1947, 8, 15, 0, 0};
        birth.ZoneHours = -5;
        birth.ZoneMinutes = -30;
        birth.IsDST = true;
        const PrecisePositions fromBirth = preciseCalculation(birth);
        const PrecisePositions atUniversal = precisePositionsAt({1947, 8, 14, 17, 30});
        QCOMPARE(fromBirth.Moon.Longitude, atUniversal.Moon.Longitude);
        for (std::size_t b = 0; b < fromBirth.Planets.size(); ++b)
            QCOMPARE(fromBirth.Planets[b].Longitude, atUniversal.Planets[b].Longitude);
    }
};

QTEST_GUILESS_MAIN(TestPreciseEphemeris)
#include "test_precise_ephemeris.moc"
