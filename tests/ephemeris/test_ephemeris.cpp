// The ephemeris engine against its worked values: elements, Kepler, reductions, the raw J2000 longitudes, the
// day number, the Moon's time argument and longitude, and the precession to the equinox of date.
#include "ephemeris/modSabianSymbolAstrologyWesternEphemeris.h"
#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"

#include <QTest>

#include <cmath>
#include <cstring>

// Lets BirthMoment be a column type in the data tables below; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(BirthMoment)

namespace {

// The zone is what is added to local time to reach UT, so places east of Greenwich are negative
// and both parts carry the sign: India is -5 and -30. Daylight saving takes a further hour off.
BirthMoment birth(int y, int m, int d, int h, int mi, int zoneHours = 0, int zoneMinutes = 0, bool dst = false) {
    BirthMoment b;
    b.Local = {y, m, d, h, mi};
    b.ZoneHours = zoneHours;
    b.ZoneMinutes = zoneMinutes;
    b.IsDST = dst;
    return b;
}

// Text rather than separate fields, so a failed QCOMPARE prints both date-times whole.
QString civil(const CivilDateTime& t) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute);
}

// Days from 2000-01-01 12:00 UT by the Moon's Julian Day Number, an independent route to the same count.
double daysFromEpoch(const CivilDateTime& t) {
    // The Julian Day Number of a date belongs to its noon, so half a day comes off: midnight on
    // 2000-03-21 gives 80 + 0 - 0.5 = 79.5.
    return (Julian_Day_Number(t.Month, t.Day, t.Year) - 2451545) + (t.Hour + t.Minute / 60.0) / 24 - 0.5;
}

}  // namespace

// Slots ending in _data fill the rows that Qt Test feeds to the slot of the same name. QCOMPARE on
// doubles allows a relative error of about 1e-12, though against 0.0 it accepts only zero; where
// the last bits matter, the tests compare with == or memcmp instead.
class TestEphemeris : public QObject {
    Q_OBJECT

private slots:
    // Day 0 makes every rate term vanish, so the base values must come through, with the angles
    // turned into radians.
    void elementsAtEpochAreTheBaseValues() {
        const ElementSet mercury = Orbital_Elements(PlanetBody::Mercury, 0);
        QCOMPARE(mercury.a, 0.38709893);
        QCOMPARE(mercury.e, 0.20563069);
        QCOMPARE(mercury.i, 7.00487 * MeanOrbitDegreeToRadian);
        QCOMPARE(mercury.Node, 48.33167 * MeanOrbitDegreeToRadian);
        QCOMPARE(mercury.Perihelion, 77.45645 * MeanOrbitDegreeToRadian);
        QCOMPARE(mercury.L, 252.25084 * MeanOrbitDegreeToRadian);  // less than a turn: the reduction leaves it

        // The barycentre's node is negative near J2000 and stays unreduced.
        const ElementSet earth = Orbital_Elements(PlanetBody::Sun, 0);
        // Asking for the Sun gives the barycentre's orbit, as the Sun's place is found from the
        // Earth's.
        QCOMPARE(earth.Node, -11.26064 * MeanOrbitDegreeToRadian);
        QVERIFY(earth.Node < 0);
    }

    void elementsOneCenturyLater() {
        // 36525 days are one Julian century, so each rate counts exactly once.
        const ElementSet mercury = Orbital_Elements(PlanetBody::Mercury, 36525);
        QCOMPARE(mercury.a, 0.38709893 + 0.00000066);
        QCOMPARE(mercury.e, 0.20563069 + 0.00002527);
        // Angle rates are in arcseconds per century: -23.51 / 3600 is about -0.0065 degrees.
        QCOMPARE(mercury.i, (7.00487 + -23.51 / 3600) * MeanOrbitDegreeToRadian);
        // L loses its whole turns: about 415 of them in a century.
        const double unreduced = (252.25084 + 538101628.29 / 3600) * MeanOrbitDegreeToRadian;
        QVERIFY(mercury.L >= 0 && mercury.L < MeanOrbitFullTurn);
        // The unreduced L is about 149724.925 degrees, which is 415 turns and 324.925 degrees.
        // Taking the reduced L away must therefore leave a whole number of turns, up to rounding.
        const double turns = (unreduced - mercury.L) / MeanOrbitFullTurn;
        QCOMPARE(std::round(turns), 415.0);
        QVERIFY(std::fabs(turns - std::round(turns)) < 1e-9);
    }

    void angleReduction_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("negative half radian") << -0.5 << MeanOrbitFullTurn - 0.5;
        // A whole turn either way lands on 0, because the range is closed at 0 and open at the
        // full turn.
        QTest::newRow("one turn") << MeanOrbitFullTurn << 0.0;
        QTest::newRow("minus one turn") << -MeanOrbitFullTurn << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("inside the turn") << 3.0 << 3.0;
        QTest::newRow("two and a half turns") << 2.5 * MeanOrbitFullTurn << 0.5 * MeanOrbitFullTurn;
        QTest::newRow("minus a quarter turn") << -0.25 * MeanOrbitFullTurn << 0.75 * MeanOrbitFullTurn;
    }
    void angleReduction() {
        QFETCH(double, x);
        QFETCH(double, expected);
        const double r = Angle_Reduction(x);
        QVERIFY(r >= 0 && r < MeanOrbitFullTurn);
        // The message gives the difference, since the value itself, printed to six digits, would
        // hide a last-bit error.
        QVERIFY2(r == expected, qPrintable(QString::number(r - expected)));
    }

    void kepler_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("e");
        QTest::addColumn<int>("steps");
        // At M = 0 the eccentric anomaly is 0 as well, whatever the eccentricity, so a single step
        // must do for every body.
        for (int body = 0; body < PlanetBodyCount; ++body)
            QTest::addRow("M = 0, e of row %d", body) << 0.0 << ElementTable[std::size_t(body)].e0 << 1;
        // The step counts are part of the expected result: the larger eccentricity needs three
        // steps, the nearly circular orbit two.
        QTest::newRow("M = 1, Mercury's e") << 1.0 << 0.20563069 << 3;
        QTest::newRow("M = 1, the barycentre's e") << 1.0 << 0.01671022 << 2;
    }
    void kepler() {
        QFETCH(double, M);
        QFETCH(double, e);
        QFETCH(int, steps);
        const KeplerOutcome outcome = keplerIteration(M, e);
        QCOMPARE(outcome.Steps, steps);
        // Puts the solution back into E - e sin E = M, so the check does not rest on the
        // iteration's own stopping rule.
        const double residual = std::fabs(outcome.EccentricAnomaly - e * std::sin(outcome.EccentricAnomaly) - M);
        qInfo("residual of Kepler's equation: %.3g rad", residual);
        QVERIFY(residual <= KeplerTolerance);
        QVERIFY(outcome.TrueAnomaly >= 0 && outcome.TrueAnomaly < MeanOrbitFullTurn);
        // Both entry points must give the same true anomaly.
        QCOMPARE(Kepler_Solution(M, e), outcome.TrueAnomaly);
        if (M == 0)
            QCOMPARE(outcome.TrueAnomaly, 0.0);
        else  // ahead of the mean anomaly on the way from perihelion
            QVERIFY(outcome.TrueAnomaly > M);
    }

    void directionAngle_data() {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // Arguments go y first, as in std::atan2, and the negative x axis gives plus half a turn,
        // not minus.
        QTest::newRow("negative x axis") << 0.0 << -1.0 << MeanOrbitHalfTurn;
        // The zero vector has no direction; 0 is the required answer.
        QTest::newRow("zero vector") << 0.0 << 0.0 << 0.0;
        QTest::newRow("positive y axis") << 1.0 << 0.0 << MeanOrbitHalfTurn / 2;
        QTest::newRow("negative y axis") << -1.0 << 0.0 << -MeanOrbitHalfTurn / 2;
        QTest::newRow("first quadrant") << 1.0 << 1.0 << std::atan(1.0);
        // atan(1) is 45 degrees, so the second quadrant expects 180 - 45 = 135 degrees and the
        // third -135.
        QTest::newRow("second quadrant") << 1.0 << -1.0 << MeanOrbitHalfTurn - std::atan(1.0);
        QTest::newRow("third quadrant") << -1.0 << -1.0 << -(MeanOrbitHalfTurn - std::atan(1.0));
        QTest::newRow("fourth quadrant") << -1.0 << 1.0 << -std::atan(1.0);
    }
    void directionAngle() {
        QFETCH(double, y);
        QFETCH(double, x);
        QFETCH(double, expected);
        QVERIFY(Direction_Angle(y, x) == expected);  // exact: QCOMPARE would forgive the last bits
    }

    void directionDegrees_data() {
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("expected");  // negative: just below 360
        QTest::newRow("half a turn is 180 exactly") << Direction_Angle(0, -1) << 180.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        // -1e-16 rad is about -5.7e-15 degrees, far less than the spacing of doubles just below
        // 360 (about 5.7e-14), so adding 360 rounds to 360 itself. This is why the longitude
        // checks in this class accept 360.
        QTest::newRow("a hair below zero becomes 360") << -1e-16 << 360.0;
        // About -5.7e-12 degrees is a hundred of those spacings, enough to stay below 360.
        QTest::newRow("a little more stays below 360") << -1e-13 << -1.0;
        QTest::newRow("minus half a turn is 180") << -MeanOrbitHalfTurn << 180.0;
    }
    void directionDegrees() {
        QFETCH(double, direction);
        QFETCH(double, expected);
        const double lambda = directionDegreesOf(direction);
        if (expected < 0) {
            QVERIFY(lambda < 360);
            QCOMPARE(std::floor(lambda), 359.0);
        } else {
            // Seventeen significant digits tell any two doubles apart; the default six would print
            // a near miss as 180 or 360.
            QVERIFY2(lambda == expected, qPrintable(QString::number(lambda, 'g', 17)));
        }
    }

    // The raw longitudes on the J2000 equinox, for day numbers of the published worked examples (the day
    // number as the unmodified formula forms it, which is one day early in January 1900).
    void rawJ2000Degrees_data() {
        QTest::addColumn<double>("d");
        // The list is indexed by the body's number, so its order has to follow PlanetBody.
        QTest::addColumn<QList<int>>("degrees");  // Mercury, Venus, Sun, Mars, Jupiter, Saturn
        QTest::newRow("epoch") << 0.0 << QList<int>{271, 241, 280, 327, 25, 40};
        QTest::newRow("2000-03-21 00:00") << 79.5 << QList<int>{334, 339, 0, 28, 36, 44};
        QTest::newRow("1900-01-01 00:00, formula's day") << -36525.5 << QList<int>{259, 306, 280, 284, 242, 269};
        QTest::newRow("1980-06-15 05:00") << -7139.291666666667 << QList<int>{108, 84, 84, 166, 154, 170};
        QTest::newRow("2051-01-01 11:59") << 18627.999305555555 << QList<int>{257, 233, 280, 5, 154, 306};
        QTest::newRow("1947-08-14 18:30") << -19132.729166666668 << QList<int>{127, 136, 141, 91, 229, 134};
        QTest::newRow("1985-06-07 15:00") << -5320.875 << QList<int>{77, 31, 77, 89, 317, 233};
    }
    void rawJ2000Degrees() {
        QFETCH(double, d);
        QFETCH(QList<int>, degrees);
        for (int body = 0; body < PlanetBodyCount; ++body) {
            // The day number goes in directly, which keeps date handling out of this test and lets
            // the January 1900 row use -36525.5, where Day_Number gives -36524.5 for the same
            // midnight.
            const double lambda = Geocentric_Longitude(PlanetBody(body), d);
            QVERIFY(lambda >= 0 && lambda <= 360);
            QCOMPARE(int(std::floor(lambda)), degrees[body]);
        }
    }

    void longitudesStayWithinOneTurnOverTheWholeRange() {
        // One day beyond 1900 to 2050 at each end, because a zone can carry a birth's universal
        // time into 1899 or 2051.
        const double first = Day_Number(1899, 12, 31, 0, 0);
        const double last = Day_Number(2051, 1, 1, 23, 59);
        // Started at the opposite ends, so the samples themselves set both extremes.
        double lowest = 360, highest = 0;
        // The fraction in the step moves the time of day along too, so the samples do not all fall
        // at midnight.
        for (double d = first; d <= last; d += 3.7) {
            for (int body = 0; body < PlanetBodyCount; ++body) {
                for (const double lambda :
                     {Geocentric_Longitude(PlanetBody(body), d), longitudeAtDate(PlanetBody(body), d)}) {
                    lowest = std::min(lowest, lambda);
                    highest = std::max(highest, lambda);
                }
            }
            // The Moon's formula takes Julian centuries, not days.
            const double moon = Moon_Longitude(d / 36525);
            lowest = std::min(lowest, moon);
            highest = std::max(highest, moon);
        }
        qInfo("longitudes over 1899-12-31..2051-01-01 lie in [%.9f, %.9f]", lowest, highest);
        QVERIFY(lowest >= 0);
        QVERIFY(highest <= 360);
    }

    // A reading solves its six orbits side by side; each longitude must be the very bits the body-by-body
    // route gives, at every moment (a last-bit difference moves a body into the next degree at a boundary).
    void readingLongitudesAreTheBodyByBodyBits() {
        int moments = 0;
        QStringList differences;
        for (int year = 1900; year <= 2050; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= 28; ++day) {
                    // Hour and minute vary with the date, so the moments spread over the day:
                    // 1900-01-01 gets (7 + 1) % 24 = 8 and (13 + 1900) % 60 = 53, that is 08:53.
                    const int hour = (day * 7 + month) % 24;
                    const int minute = (day * 13 + year) % 60;
                    const PlanetPositions positions = Planet_Calculation(birth(year, month, day, hour, minute));
                    // birth() leaves the zone at 0 without daylight saving, so the local fields
                    // are also the universal ones that Day_Number needs.
                    const double d = Day_Number(year, month, day, hour, minute);
                    for (int body = 0; body < PlanetBodyCount; ++body) {
                        const double expected = longitudeAtDate(PlanetBody(body), d);
                        const double got = positions[std::size_t(body)].Longitude;
                        // memcmp sees what == would not, such as 0.0 against -0.0. The list stops
                        // at ten entries to keep a broad failure readable, while the loop still
                        // visits every moment.
                        if (std::memcmp(&expected, &got, sizeof got) != 0 && differences.size() < 10)
                            differences << QString::asprintf("%04d-%02d-%02d %02d:%02d body %d: %.17g, not %.17g", year,
                                                             month, day, hour, minute, body, got, expected);
                    }
                    ++moments;
                }
        // 50736 moments; an empty list of differences proves nothing unless the loops really ran.
        QCOMPARE(moments, 151 * 12 * 28);
        QCOMPARE(differences, QStringList());
    }

    void precession() {
        QCOMPARE(precessionInLongitude(0), 0.0);
        // One century: (5028.796195 + 1.1054348) / 3600 degrees, about 1.397 degrees.
        QCOMPARE(precessionInLongitude(36525), (5028.796195 + 1.1054348) / 3600.0);
        // Before J2000 the shift is negative. One century back it is 5028.8 arcseconds, give or
        // take the small second term, so between -1.3972 and -1.3965 degrees.
        QVERIFY(precessionInLongitude(-36525) < -1.39 && precessionInLongitude(-36525) > -1.40);
    }

    void universalDateTime_data() {
        QTest::addColumn<BirthMoment>("moment");
        QTest::addColumn<QString>("universal");
        QTest::newRow("zone 0") << birth(2000, 1, 1, 12, 0) << "2000-01-01 12:00";
        // 10:30 - 5:30 = 05:00. Had the minutes lacked their sign, the result would be 06:00.
        QTest::newRow("India, -5 h -30 min") << birth(1980, 6, 15, 10, 30, -5, -30) << "1980-06-15 05:00";
        QTest::newRow("Newfoundland, +3 h +30 min") << birth(1980, 6, 15, 20, 0, 3, 30) << "1980-06-15 23:30";
        // Thirteen hours before 00:30 is 11:30 on the day before, which here changes day, month
        // and year at once.
        QTest::newRow("-13 h back into 1899") << birth(1900, 1, 1, 0, 30, -13, 0) << "1899-12-31 11:30";
        QTest::newRow("+5 h over a leap day") << birth(2000, 2, 29, 20, 0, 5, 0) << "2000-03-01 01:00";
        QTest::newRow("+12 h into 2051") << birth(2050, 12, 31, 23, 59, 12, 0) << "2051-01-01 11:59";
        // 10:00 + 5 h - 1 h = 14:00.
        QTest::newRow("daylight saving takes an hour off")
            << birth(1985, 6, 7, 10, 0, 5, 0, true) << "1985-06-07 14:00";
        QTest::newRow("daylight saving back over a leap day")
            << birth(2000, 3, 1, 0, 30, 0, 0, true) << "2000-02-29 23:30";
        // 1900 divides by 100 but not by 400, so the day before 1 March is the 28th, while 2000 in
        // the row above has its 29th.
        QTest::newRow("1900 has no 29 February") << birth(1900, 3, 1, 0, 0, 0, 0, true) << "1900-02-28 23:00";
        QTest::newRow("half-hour zone across midnight") << birth(1947, 8, 15, 0, 0, -5, -30) << "1947-08-14 18:30";
    }
    void universalDateTime() {
        QFETCH(BirthMoment, moment);
        QFETCH(QString, universal);
        QCOMPARE(civil(birthUniversalDateTime(moment)), universal);
    }

    void dayNumber_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<double>("expected");
        QTest::newRow("epoch") << 2000 << 1 << 1 << 12 << 0 << 0.0;
        QTest::newRow("2000-03-21 00:00") << 2000 << 3 << 21 << 0 << 0 << 79.5;
        // A hundred years of 365 days with 24 leap days (1904 to 1996) make 36524 days, and
        // midnight lies half a day before the epoch's noon.
        QTest::newRow("1900-01-01 00:00 counts the true days") << 1900 << 1 << 1 << 0 << 0 << -36524.5;
        QTest::newRow("1899-12-31 11:30") << 1899 << 12 << 31 << 11 << 30 << -36525.0 + (11 + 30 / 60.0) / 24 - 0.5;
        // This row and the next are exactly one day apart, which they would not be if 1900 were
        // counted as a leap year.
        QTest::newRow("1900-02-28 00:00") << 1900 << 2 << 28 << 0 << 0 << -36466.5;
        QTest::newRow("1900-03-01 00:00") << 1900 << 3 << 1 << 0 << 0 << -36465.5;
        QTest::newRow("2051-01-01 11:59") << 2051 << 1 << 1 << 11 << 59 << 18627.999305555555;
    }
    void dayNumber() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(double, expected);
        QCOMPARE(Day_Number(year, month, day, hour, minute), expected);
    }

    // Every day of the range, through the day number and through the Julian Day Number: the same count.
    void dayNumberAgreesWithTheJulianDayNumberEveryDay() {
        double largest = 0;
        int days = 0;
        CivilDateTime t{1899, 12, 31, 0, 0};
        // The condition lets 2051-01-01 itself through and stops at the day after.
        while (t.Year < 2051 || (t.Year == 2051 && t.Month == 1 && t.Day == 1)) {
            for (const int hour : {0, 12, 23}) {
                t.Hour = hour;
                t.Minute = hour == 23 ? 59 : 0;
                const double difference = Day_Number(t.Year, t.Month, t.Day, t.Hour, t.Minute) - daysFromEpoch(t);
                largest = std::max(largest, std::fabs(difference));
            }
            ++days;
            // Steps the calendar with the conversion under test: midnight plus a zone of 24 hours
            // is midnight of the next day. An error in its month or leap-year carry would show in
            // the count of days below.
            t = birthUniversalDateTime(birth(t.Year, t.Month, t.Day, 0, 0, 24, 0));
        }
        qInfo("%d days compared; largest difference %.3g day", days, largest);
        // 151 years of 365 days and 37 leap days are 55152, plus one day at each end.
        QCOMPARE(days, 55154);
        QVERIFY(largest < 1e-9);
    }

    void julianDayNumber_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("expected");
        QTest::newRow("2000-01-01") << 2000 << 1 << 1 << 2451545.0;
        QTest::newRow("1900-01-01") << 1900 << 1 << 1 << 2451545.0 - 36524;
        // The day is not checked against the month but simply counted on: February 1999 has 28
        // days, so day 31 falls three days into March.
        QTest::newRow("31 February 1999 is 3 March") << 1999 << 2 << 31 << Julian_Day_Number(3, 3, 1999);
        QTest::newRow("1992-04-12") << 1992 << 4 << 12 << 2448725.0;
    }
    void julianDayNumber() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, expected);
        // The order is month, day, year, unlike Day_Number, which takes the year first; the
        // arguments are all ints, so a swap would still compile.
        QCOMPARE(Julian_Day_Number(month, day, year), expected);
    }

    void moonTimeArgument_data() {
        QTest::addColumn<BirthMoment>("moment");
        QTest::addColumn<double>("U");
        QTest::addColumn<double>("T");
        QTest::newRow("epoch") << birth(2000, 1, 1, 12, 0) << 12.0 << 0.0;
        QTest::newRow("1900-01-01 00:00") << birth(1900, 1, 1, 0, 0) << 0.0 << (-36524.0 - 0.5) / 36525;
        // The hour count stays on the local date and may leave the range 0 to 24: midnight in
        // India is -5.5 on the 15th, which means 18:30 on the 14th.
        QTest::newRow("India, the day before in UT")
            << birth(1947, 8, 15, 0, 0, -5, -30) << -5.5
            << ((Julian_Day_Number(8, 15, 1947) - 2451545) + -5.5 / 24 - 0.5) / 36525;
        // 23.5 + 5 - 1 = 27.5, or 03:30 on the next day.
        QTest::newRow("Eastern Standard with daylight saving")
            << birth(1976, 7, 4, 23, 30, 5, 0, true) << 27.5
            << ((Julian_Day_Number(7, 4, 1976) - 2451545) + 27.5 / 24 - 0.5) / 36525;
        QTest::newRow("zone 0 with daylight saving")
            << birth(1990, 6, 10, 9, 15, 0, 0, true) << 8.25
            << ((Julian_Day_Number(6, 10, 1990) - 2451545) + 8.25 / 24 - 0.5) / 36525;
        // Summer time given as a zone of its own: 9.25 - 1 = 8.25, the same as zone 0 with
        // daylight saving in the row before.
        QTest::newRow("British Summer Time is an hour behind, not ahead")
            << birth(1990, 6, 10, 9, 15, -1, 0) << 8.25
            << ((Julian_Day_Number(6, 10, 1990) - 2451545) + 8.25 / 24 - 0.5) / 36525;
    }
    void moonTimeArgument() {
        QFETCH(BirthMoment, moment);
        QFETCH(double, U);
        QFETCH(double, T);
        QCOMPARE(Birth_Universal_Time(moment), U);
        // The day number has to come from the local date, as the hour count already carries any
        // change of day; using the universal date would count that change twice.
        const double computed = Julian_Centuries(
            Julian_Day_Number(moment.Local.Month, moment.Local.Day, moment.Local.Year), Birth_Universal_Time(moment));
        QCOMPARE(computed, T);
    }

    // The Moon's hour count on the local date and the planets' universal date-time name the same instant.
    void moonAndPlanetsShareOneInstant_data() {
        QTest::addColumn<BirthMoment>("moment");
        QTest::newRow("India") << birth(1947, 8, 15, 0, 0, -5, -30);
        QTest::newRow("New York in summer") << birth(1985, 6, 7, 10, 0, 5, 0, true);
        QTest::newRow("Madrid on Central European Time") << birth(1985, 7, 20, 14, 0, -1, 0);
        QTest::newRow("New Zealand summer, back into 1899") << birth(1900, 1, 1, 0, 30, -13, 0);
        QTest::newRow("Date line west, on into 2051") << birth(2050, 12, 31, 23, 59, 12, 0, false);
        QTest::newRow("Newfoundland with daylight saving") << birth(2000, 2, 29, 22, 45, 3, 30, true);
    }
    void moonAndPlanetsShareOneInstant() {
        QFETCH(BirthMoment, moment);
        const double moonDays = (Julian_Day_Number(moment.Local.Month, moment.Local.Day, moment.Local.Year) - 2451545)
                                + Birth_Universal_Time(moment) / 24 - 0.5;
        // The planets' route moves the date instead of the hours, so for India it counts 18:30 on
        // the 14th where the Moon's counts -5.5 on the 15th.
        const double planetDays = daysFromEpoch(birthUniversalDateTime(moment));
        // 1e-9 of a day is less than a tenth of a millisecond, which leaves room for rounding
        // only.
        QVERIFY2(std::fabs(moonDays - planetDays) < 1e-9, qPrintable(QString::number(moonDays - planetDays)));
    }

    // Worked Moon values; every zone here lies in the hemisphere of its place.
    void moonDegrees_data() {
        QTest::addColumn<BirthMoment>("moment");
        QTest::addColumn<int>("degree");
        QTest::newRow("2000-01-01 12:00 (T = 0)") << birth(2000, 1, 1, 12, 0) << 223;
        QTest::newRow("1992-04-12 00:00") << birth(1992, 4, 12, 0, 0) << 133;
        QTest::newRow("1947-08-15 00:00 India") << birth(1947, 8, 15, 0, 0, -5, -30) << 117;
        QTest::newRow("1976-07-04 23:30 Eastern, daylight saving") << birth(1976, 7, 4, 23, 30, 5, 0, true) << 198;
        QTest::newRow("1900-01-01 00:00") << birth(1900, 1, 1, 0, 0) << 272;
        QTest::newRow("2050-12-31 23:59") << birth(2050, 12, 31, 23, 59) << 144;
    }
    void moonDegrees() {
        QFETCH(BirthMoment, moment);
        QFETCH(int, degree);
        const BodyPosition moon = Moon_Calculation(moment);
        QVERIFY(moon.Longitude >= 0 && moon.Longitude <= 360);
        QCOMPARE(moon.Degree, degree);
        // The degree is the longitude rounded down, not to the nearest.
        QCOMPARE(double(moon.Degree), std::floor(moon.Longitude));
    }

    void moonTermTableShape() {
        // Groups rise in row order, and only terms with M carry the eccentricity factor.
        int group = 1;
        for (const LunarTerm& term : LunarTermTable) {
            // A group may go on or give way to the next, but not skip one or return. Together with
            // the final check for 4, this shows that groups 2 to 4 all occur.
            QVERIFY(term.Group == group || term.Group == group + 1);
            group = term.Group;
            QCOMPARE(term.TimesE, term.M != 0);
        }
        QCOMPARE(group, 4);
    }
};

// No application object is created, as these tests only calculate and need no event loop.
QTEST_APPLESS_MAIN(TestEphemeris)
#include "test_ephemeris.moc"
