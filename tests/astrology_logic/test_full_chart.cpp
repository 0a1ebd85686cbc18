// The full chart of a reading: the span of birth times over which each symbol holds, checked minute by minute
// against the engines themselves; the bounds on the points' speeds the search relies on; the texts that say
// the span; and the chart at the equator and near the poles.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/SymbolSpan.h"
#include "ephemeris/modSabianSymbolAstrologyWesternEphemeris.h"
#include "ephemeris/modSabianSymbolAstrologyWesternPlanetPosition.h"
#include "ephemeris/precise/ChartAngles.h"
#include "ephemeris/precise/LunarNode.h"
#include "ephemeris/precise/OuterPlanets.h"
#include "ephemeris/precise/PreciseEphemeris.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <random>

Q_DECLARE_METATYPE(PositionEngine)
Q_DECLARE_METATYPE(BirthData)

namespace {

int wholeDegree(double longitude) {
    const int degree = int(std::floor(std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0)));
    return degree % 360;
}

// The span found the slow way: minute after minute from the birth until the whole degree differs.
MinuteSpan bruteForceSpan(const std::function<double(std::int64_t)>& longitudeAt, std::int64_t limit) {
    const int degree = wholeDegree(longitudeAt(0));
    MinuteSpan span;
    for (int direction : {-1, 1}) {
        std::optional<std::int64_t> last;
        for (std::int64_t m = 1; m <= limit; ++m)
            if (wholeDegree(longitudeAt(direction * m)) != degree) {
                last = direction * (m - 1);
                break;
            }
        (direction < 0 ? span.First : span.Last) = last;
    }
    return span;
}

BirthData birthAt(int year, int month, int day, int hour, int minute, int latDeg, int latMin, bool south, int lonDeg,
                  int lonMin, bool east) {
    BirthData birth;
    birth.Name = "ANY NAME";
    birth.Year = std::int16_t(year);
    birth.Month = std::int16_t(month);
    birth.Day = std::int16_t(day);
    birth.Hour = std::int16_t(hour);
    birth.Minute = std::int16_t(minute);
    birth.LatDeg = std::int16_t(latDeg);
    birth.LatMin = std::int16_t(latMin);
    birth.IsSouth = south;
    birth.LonDeg = std::int16_t(lonDeg);
    birth.LonMin = std::int16_t(lonMin);
    birth.IsEast = east;
    return birth;
}

// Minutes from the birth's local clock time to `time` on the same clock.
std::int64_t minutesFrom(const BirthData& birth, const CivilDateTime& time) {
    const CivilDateTime local{birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute};
    return (SecondsSince1970(time) - SecondsSince1970(local)) / 60;
}

CivilDateTime universalOf(const AstrologyReading& r) {
    return {r.UtYear, r.UtMonth, r.UtDay, r.UtHour, r.UtMinute, r.UtSecond};
}

// "1990-04-01 07:00" or "1911-03-10 22:30:39" as seconds since 1970 on the clock it is read on.
std::int64_t secondsOf(const QString& t) {
    return SecondsSince1970({t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt(), t.mid(11, 2).toInt(),
                             t.mid(14, 2).toInt(), t.size() > 16 ? t.mid(17, 2).toInt() : 0});
}

}  // namespace

class TestFullChart : public QObject {
    Q_OBJECT

private slots:
    // The Moon's and the Ascendant's symbols change within the birth day: their spans, to the minute, are the
    // ones a minute-by-minute walk over the same computations finds, in the birth's own local clock.
    void moonAndAscendantSpansToTheMinute_data() {
        QTest::addColumn<BirthData>("birth");
        QTest::addColumn<int>("zoneHours");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<PositionEngine>("engine");
        // London, a summer morning: British Summer Time (zone 0, an hour ahead).
        QTest::newRow("London 52N, summer time, mean-orbit")
            << birthAt(2000, 6, 1, 9, 54, 51, 30, false, 0, 10, false) << 0 << true << PositionEngine::MeanOrbit;
        QTest::newRow("London 52N, precise")
            << birthAt(2000, 6, 1, 9, 54, 51, 30, false, 0, 10, false) << 0 << true << PositionEngine::Precise;
        // Quito on the equator, 23:58: the spans run into the next day.
        QTest::newRow("equator near midnight")
            << birthAt(1975, 3, 14, 23, 58, 0, 13, true, 78, 31, false) << 5 << false << PositionEngine::Precise;
        // Sydney, southern hemisphere, east of Greenwich.
        QTest::newRow("Sydney 34S") << birthAt(1988, 11, 20, 4, 17, 33, 52, true, 151, 12, true) << -10 << true
                                    << PositionEngine::MeanOrbit;
        // Tromsø beyond the polar circle, where the Ascendant lingers and jumps.
        QTest::newRow("Tromso 70N") << birthAt(2021, 12, 21, 13, 5, 69, 39, false, 18, 57, true) << -1 << false
                                    << PositionEngine::Precise;
    }
    void moonAndAscendantSpansToTheMinute() {
        QFETCH(BirthData, birth);
        QFETCH(int, zoneHours);
        QFETCH(bool, dst);
        QFETCH(PositionEngine, engine);
        birth.IsDST = dst;
        const ZoneOffset zone{std::int16_t(zoneHours), 0};
        const AstrologyReading reading = assembleReading(birth, zone, engine, {true, NodeKind::True});
        QVERIFY(reading.Chart);
        const std::int64_t universal = SecondsSince1970(universalOf(reading));

        auto moonAt = [&](std::int64_t m) {
            const CivilDateTime at = DateTimeAfter1970(universal + m * 60);
            if (engine == PositionEngine::Precise)
                return precisePositionsAt(at).Moon.Longitude;
            BirthMoment moment;
            moment.Local = at;
            return Moon_Calculation(moment).Longitude;
        };
        const double latitude = (birth.LatDeg + birth.LatMin / 60.0) * (birth.IsSouth ? -1 : 1);
        const double longitude = (birth.LonDeg + birth.LonMin / 60.0) * (birth.IsEast ? 1 : -1);
        const double julianDay = julianDayOf(universalOf(reading));
        auto ascendantAt = [&](std::int64_t m) {
            return chartAngles(julianDay + m / 1440.0, latitude, longitude).Ascendant.Longitude;
        };
        const struct {
            const char* name;
            const BodyReading& body;
            std::function<double(std::int64_t)> longitudeAt;
        } cases[] = {{"Moon", reading.Bodies[std::size_t(ReadingBody::Moon)], moonAt},
                     {"Ascendant", reading.Chart->Angles[0], ascendantAt},
                     {"Descendant", reading.Chart->Angles[2], ascendantAt}};
        for (const auto& c : cases) {
            QVERIFY(c.body.Span && c.body.Span->From && c.body.Span->Until);
            const MinuteSpan expected = bruteForceSpan(c.longitudeAt, 5 * 1440);
            QVERIFY(expected.First && expected.Last);
            qInfo("%s: from %s to %s", c.name, isoEdge(*c.body.Span->From).c_str(),
                  isoEdge(*c.body.Span->Until).c_str());
            QCOMPARE(minutesFrom(birth, c.body.Span->From->Local), *expected.First);
            QCOMPARE(minutesFrom(birth, c.body.Span->Until->Local), *expected.Last);
        }
    }

    // Strides never pass over a brief return into another degree: a point that turns just past an edge (as a
    // planet does at a station) and comes back, and a point that jumps, are found where the slow walk finds them.
    void searchMissesNoBriefExcursion_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("bound");
        QTest::newRow("turns 0.0001 degree past an edge for ten hours") << 0 << 1e-4;
        QTest::newRow("jumps half a turn now and then") << 1 << UnboundedSpeed;
        QTest::newRow("holds beyond the limit on one side") << 2 << 1e-3;
    }
    void searchMissesNoBriefExcursion() {
        QFETCH(int, kind);
        QFETCH(double, bound);
        const std::int64_t limit = 60000;
        std::function<double(std::int64_t)> longitudeAt;
        switch (kind) {
        case 0:
            longitudeAt = [](std::int64_t m) { return 11.0001 - 1e-9 * double(m - 3000) * double(m - 3000); };
            break;
        case 1: longitudeAt = [](std::int64_t m) { return 200.5 + ((m + 7000) % 9000 < 350 ? 180.0 : 0.0); }; break;
        default: longitudeAt = [](std::int64_t m) { return 40.2 + (m > 0 ? 0.0 : 1e-5 * double(-m)); }; break;
        }
        int evaluations = 0;
        auto counted = [&](std::int64_t m) {
            ++evaluations;
            return longitudeAt(m);
        };
        const MinuteSpan found = findMinuteSpan(counted, bound, limit);
        const MinuteSpan expected = bruteForceSpan(longitudeAt, limit);
        qInfo("%d evaluations", evaluations);
        QCOMPARE(found.First, expected.First);
        QCOMPARE(found.Last, expected.Last);
    }

    // The speed bounds the search relies on hold for every point of either engine, over the years a reading
    // can search (1899-2051), measured over one minute at random moments.
    void speedBoundsHold() {
        std::mt19937_64 random(21);
        std::uniform_int_distribution<std::int64_t> minute(SecondsSince1970({1899, 1, 1, 0, 0}) / 60,
                                                           SecondsSince1970({2051, 12, 31, 0, 0}) / 60);
        std::array<double, 15> largest{};
        auto rate = [](double a, double b) {
            double d = std::fmod(b - a + 540.0, 360.0) - 180.0;
            return std::fabs(d) * 1440.0;  // degrees a day, over one minute
        };
        for (int i = 0; i < 4000; ++i) {
            const std::int64_t m = minute(random);
            const CivilDateTime t0 = DateTimeAfter1970(m * 60), t1 = DateTimeAfter1970(m * 60 + 60);
            const PrecisePositions p0 = precisePositionsAt(t0), p1 = precisePositionsAt(t1);
            BirthMoment b0, b1;
            b0.Local = t0;
            b1.Local = t1;
            const PlanetPositions d0 = Planet_Calculation(b0), d1 = Planet_Calculation(b1);
            const PlanetBody planets[] = {PlanetBody::Sun,  PlanetBody::Sun,     PlanetBody::Mercury, PlanetBody::Venus,
                                          PlanetBody::Mars, PlanetBody::Jupiter, PlanetBody::Saturn};
            for (int b = 0; b < 7; ++b) {
                const double precise = b == 1 ? rate(p0.Moon.Longitude, p1.Moon.Longitude)
                                              : rate(p0.Planets[std::size_t(planets[b])].Longitude,
                                                     p1.Planets[std::size_t(planets[b])].Longitude);
                const double meanOrbit = b == 1 ? rate(Moon_Calculation(b0).Longitude, Moon_Calculation(b1).Longitude)
                                                : rate(d0[std::size_t(planets[b])].Longitude,
                                                       d1[std::size_t(planets[b])].Longitude);
                largest[b] = std::max({largest[b], precise, meanOrbit});
            }
            const double j0 = julianDayOf(t0), j1 = j0 + 1.0 / 1440.0;
            const OuterBody outer[] = {OuterBody::Uranus, OuterBody::Neptune, OuterBody::Pluto};
            for (int o = 0; o < 3; ++o)
                largest[7 + o] = std::max(largest[7 + o], rate(outerPlanetPosition(outer[o], j0).Longitude,
                                                               outerPlanetPosition(outer[o], j1).Longitude));
            for (NodeKind node : {NodeKind::True, NodeKind::Mean})
                largest[10] = std::max(
                    largest[10], rate(lunarNodePosition(node, j0).Longitude, lunarNodePosition(node, j1).Longitude));
            for (double latitude : {0.0, 45.0, -60.0, 89.98}) {
                largest[12] = std::max(largest[12], rate(chartAngles(j0, latitude, 10.0).Midheaven.Longitude,
                                                         chartAngles(j1, latitude, 10.0).Midheaven.Longitude));
            }
        }
        largest[14] = largest[12];
        for (int p = 0; p < 15; ++p) {
            const double bound = mostDegreesPerDay(ReadingBody(p));
            qInfo("%-10s largest %8.4f degrees a day, bound %8.4f", ReadingPointNames[std::size_t(p)].data(),
                  largest[std::size_t(p)], bound);
            QVERIFY2(largest[std::size_t(p)] < bound, ReadingPointNames[std::size_t(p)].data());
        }
    }

    // Without a place the spans keep the birth's one offset and say "local time".
    void spanTexts_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("text");
        QTest::newRow("within a day") << "2000-06-01 09:52"
                                      << "2000-06-01 09:56"
                                      << "this symbol holds for births from 09:52 to 09:56 local time";
        QTest::newRow("across midnight")
            << "2000-05-31 23:58"
            << "2000-06-01 00:03"
            << "this symbol holds for births from 31 May 2000 23:58 to 1 June 2000 00:03 local time";
        QTest::newRow("more than a year before") << ""
                                                 << "2001-02-03 04:05"
                                                 << "this symbol holds for births from more than a year before to "
                                                    "3 February 2001 04:05 local time";
        QTest::newRow("more than a year after") << "1999-12-31 00:00"
                                                << ""
                                                << "this symbol holds for births from 31 December 1999 00:00 local "
                                                   "time to more than a year after";
        QTest::newRow("both") << ""
                              << ""
                              << "this symbol holds for births from more than a year before to more than a year after";
    }
    void spanTexts() {
        QFETCH(QString, from);
        QFETCH(QString, until);
        QFETCH(QString, text);
        auto parse = [](const QString& t) -> std::optional<SpanEdge> {
            if (t.isEmpty())
                return std::nullopt;
            SpanEdge edge;
            edge.Local = {t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt(), t.mid(11, 2).toInt(),
                          t.mid(14, 2).toInt()};
            edge.UtcOffsetSeconds = 3600;
            edge.Utc = SecondsSince1970(edge.Local) - 3600;
            return edge;
        };
        SymbolSpan span;
        span.From = parse(from);
        span.Until = parse(until);
        span.BirthOffsetSeconds = 3600;
        QCOMPARE(QString::fromStdString(spanText(span)), text);
    }

    // Each edge is a universal instant shown as the birthplace's clock showed it then, with its clock's name
    // where the offset differs from the birth's. The instants are given; what the clocks showed is worked out
    // by hand from the zone rules of the IANA database:
    // - New York, 1990 (US rules 1987-2006): summer time began on the first Sunday of April, 1 April, at 02:00
    //   EST = 07:00 UT, the clocks going on to 03:00 EDT (UTC-4); it ended on the last Sunday of October, 28
    //   October, at 02:00 EDT = 06:00 UT, the clocks going back to 01:00 EST (UTC-5), so 01:00-01:59 was shown
    //   twice. A birth entered at 02:30 on 1 April (never shown) is read with the clock before the change, EST:
    //   07:30 UT. The "from 02:00 to 03:41" was 07:00 and 08:41 UT read on EST; New York's clocks showed
    //   03:00 and 04:41 EDT. A birth at 01:10 on 28 October is read with the first showing, EDT: 05:10 UT;
    //   06:40 UT is then 01:40 EST, the second showing.
    // - Paris kept Paris mean time (PMT, UTC+0:09:21) until 11 March 1911 00:00 PMT = 10 March 23:50:39 UT,
    //   then WET (UTC+0). A birth at 23:30 PMT on 10 March is 23:20:39 UT; 22:30:39 UT is 22:40 PMT; 00:20:39 UT
    //   on 11 March is 00:20:39 WET, and the last whole minute in the span is 00:20 WET (on the birth's own
    //   offset it would have read 00:30, 9 min 21 s late). A birth at 00:30 on 11 March is WET only (read as
    //   PMT it would be 00:20:39 UT, after PMT ended): 00:30 UT. 23:40 UT on 10 March was still PMT, 23:49:21:
    //   as a first minute it rounds up to 23:50 PMT.
    // - Tokyo, any date since 1952: JST (UTC+9) throughout, no change: "local time", no names.
    void spansOnThePlaceClock_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("birthLocal");  // as entered on the place's clock
        QTest::addColumn<QString>("fromUt");      // the instants of the first and the last minute
        QTest::addColumn<QString>("untilUt");
        QTest::addColumn<QString>("fromIso");
        QTest::addColumn<QString>("untilIso");
        QTest::addColumn<QString>("text");
        QTest::newRow("New York, spring forward") << "America/New_York" << -74.006 << "1990-04-01 02:30"
                                                  << "1990-04-01 07:00"
                                                  << "1990-04-01 08:41"
                                                  << "1990-04-01T03:00-04:00"
                                                  << "1990-04-01T04:41-04:00"
                                                  << "this symbol holds for births from 03:00 EDT to 04:41 EDT";
        QTest::newRow("New York, spring forward, from before the change")
            << "America/New_York" << -74.006 << "1990-04-01 01:30"
            << "1990-04-01 05:10"
            << "1990-04-01 08:41"
            << "1990-04-01T00:10-05:00"
            << "1990-04-01T04:41-04:00"
            << "this symbol holds for births from 00:10 EST to 04:41 EDT";
        QTest::newRow("New York, fall back, repeated hour")
            << "America/New_York" << -74.006 << "1990-10-28 01:10"
            << "1990-10-28 04:20"
            << "1990-10-28 06:40"
            << "1990-10-28T00:20-04:00"
            << "1990-10-28T01:40-05:00"
            << "this symbol holds for births from 00:20 EDT to 01:40 EST";
        QTest::newRow("New York, an ordinary summer day")
            << "America/New_York" << -74.006 << "1990-06-15 10:00"
            << "1990-06-15 13:05"
            << "1990-06-15 15:59"
            << "1990-06-15T09:05-04:00"
            << "1990-06-15T11:59-04:00"
            << "this symbol holds for births from 09:05 to 11:59 local time";
        QTest::newRow("Paris 1911, Paris mean time to WET")
            << "Europe/Paris" << 2.3488 << "1911-03-10 23:30"
            << "1911-03-10 22:30:39"
            << "1911-03-11 00:20:39"
            << "1911-03-10T22:40+00:09:21"
            << "1911-03-11T00:20+00:00"
            << "this symbol holds for births from 10 March 1911 22:40 PMT to 11 March 1911 00:20 WET";
        QTest::newRow("Paris 1911, a first minute rounded up")
            << "Europe/Paris" << 2.3488 << "1911-03-11 00:30"
            << "1911-03-10 23:40"
            << "1911-03-11 01:00"
            << "1911-03-10T23:50+00:09:21"
            << "1911-03-11T01:00+00:00"
            << "this symbol holds for births from 10 March 1911 23:50 PMT to 11 March 1911 01:00 WET";
        QTest::newRow("Tokyo, no change") << "Asia/Tokyo" << 139.6917 << "2001-01-01 00:30"
                                          << "2000-12-31 14:58"
                                          << "2000-12-31 16:02"
                                          << "2000-12-31T23:58+09:00"
                                          << "2001-01-01T01:02+09:00"
                                          << "this symbol holds for births from 31 December 2000 23:58 to 1 "
                                             "January 2001 01:02 local time";
    }
    void spansOnThePlaceClock() {
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QString, birthLocal);
        QFETCH(QString, fromUt);
        QFETCH(QString, untilUt);
        QFETCH(QString, fromIso);
        QFETCH(QString, untilIso);
        QFETCH(QString, text);
        const BuiltInClockHistory history;
        const BirthClock clock(history, zone.toStdString(), longitude, 0);
        const std::int64_t birthUtc = clock.birthInstant(secondsOf(birthLocal));
        const int birthOffset = int(secondsOf(birthLocal) - birthUtc);
        MinuteSpan minutes;
        minutes.First = (secondsOf(fromUt) - birthUtc) / 60;
        minutes.Last = (secondsOf(untilUt) - birthUtc) / 60;
        QCOMPARE(birthUtc + *minutes.First * 60, secondsOf(fromUt));  // whole minutes from the birth
        const SymbolSpan span = spanOnClock(minutes, birthUtc, birthOffset, clock);
        QVERIFY(span.From && span.Until);
        QCOMPARE(QString::fromStdString(isoEdge(*span.From)), fromIso);
        QCOMPARE(QString::fromStdString(isoEdge(*span.Until)), untilIso);
        QCOMPARE(QString::fromStdString(spanText(span)), text);
    }

    // A real reading at New York on the night the clocks went forward: the Moon's edges are the instants the
    // minute-by-minute walk finds, shown with the offset the rule gives (UTC-4 from 07:00 UT on, else UTC-5),
    // and named where that is not the birth's EST.
    void readingAtPlaceCrossesTheChange() {
        const BuiltInClockHistory history;
        BirthData birth = birthAt(1990, 4, 1, 2, 30, 40, 43, false, 74, 0, false);
        const ZoneOffset est{5, 0};
        ChartRequest request{true, NodeKind::True};
        request.Clock = BirthClock(history, "America/New_York", -74.006, -5 * 3600);
        const AstrologyReading reading = assembleReading(birth, est, PositionEngine::Precise, request);
        const std::int64_t universal = SecondsSince1970(universalOf(reading));
        QCOMPARE(universal, SecondsSince1970({1990, 4, 1, 7, 30}));
        const MinuteSpan expected = bruteForceSpan(
            [&](std::int64_t m) { return precisePositionsAt(DateTimeAfter1970(universal + m * 60)).Moon.Longitude; },
            3 * 1440);
        const SymbolSpan& span = *reading.Bodies[std::size_t(ReadingBody::Moon)].Span;
        const auto check = [&](const SpanEdge& edge, std::int64_t minutes) {
            QCOMPARE(edge.Utc, universal + minutes * 60);
            const int offset = edge.Utc >= SecondsSince1970({1990, 4, 1, 7, 0}) ? -4 * 3600 : -5 * 3600;
            QCOMPARE(edge.UtcOffsetSeconds, offset);
            QCOMPARE(SecondsSince1970(edge.Local), edge.Utc + offset);
            QCOMPARE(QString::fromStdString(edge.Label), QString::fromLatin1(offset == -4 * 3600 ? "EDT" : "EST"));
        };
        check(*span.From, *expected.First);
        check(*span.Until, *expected.Last);
        const QString text = QString::fromStdString(spanText(span));
        qInfo("%s", qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" EDT")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("local time")));
    }

    // A planet in its retrograde loop passes a degree three times within a year: the span says when it comes
    // back. The stays are the ones a walk over the same computations finds, hour by hour and minute by minute
    // within each hour where the degree changes (none of these planets can leave a degree and come back within
    // an hour away from a station, and none goes round the whole circle within a year, so every other stay in
    // the year is a return).
    void spanSaysWhenAPlanetReturns_data() {
        QTest::addColumn<int>("body");
        QTest::addColumn<BirthData>("birth");
        QTest::addColumn<PositionEngine>("engine");
        QTest::addColumn<QString>("again");
        // Saturn, mean orbits: direct through its degree at the New Year, back through it in its retrograde
        // loop in May, forward again in the autumn.
        QTest::newRow("Saturn, mean orbits, 1985")
            << int(ReadingBody::Saturn) << birthAt(1985, 1, 1, 12, 0, 40, 43, false, 74, 0, false)
            << PositionEngine::MeanOrbit
            << ", and again from 12 May to 26 May 1985 and from 21 September to 2 "
               "October 1985";
        // Jupiter, precise: the birth in its retrograde pass, the first stay months before.
        QTest::newRow("Jupiter, precise, 2002")
            << int(ReadingBody::Jupiter) << birthAt(2002, 1, 20, 12, 0, 51, 30, false, 0, 10, false)
            << PositionEngine::Precise
            << ", and before that from 20 August to 26 August 2001, and again "
               "from 9 April to 17 April 2002";
    }
    void spanSaysWhenAPlanetReturns() {
        QFETCH(int, body);
        QFETCH(BirthData, birth);
        QFETCH(PositionEngine, engine);
        QFETCH(QString, again);
        const AstrologyReading reading = assembleReading(birth, ZoneOffset{5, 0}, engine, {true, NodeKind::True});
        const BodyReading& point = reading.Bodies[std::size_t(body)];
        const std::int64_t universal = SecondsSince1970(universalOf(reading));
        const auto degreeAt = [&](std::int64_t m) {
            const CivilDateTime at = DateTimeAfter1970(universal + m * 60);
            if (engine == PositionEngine::Precise) {
                const PrecisePositions p = precisePositionsAt(at);
                return wholeDegree(
                    p.Planets[std::size_t(body == int(ReadingBody::Saturn) ? PlanetBody::Saturn : PlanetBody::Jupiter)]
                        .Longitude);
            }
            BirthMoment moment;
            moment.Local = at;
            return wholeDegree(Planet_Calculation(moment)[std::size_t(PlanetBody::Saturn)].Longitude);
        };
        // Every stay in the degree within the year either side, as minutes from the birth.
        std::vector<std::pair<std::int64_t, std::int64_t>> stays;
        std::optional<std::int64_t> open;
        const std::int64_t limit = SpanSearchMinutes;
        bool wasIn = degreeAt(-limit) == point.Degree;
        if (wasIn)
            open = -limit;
        for (std::int64_t hour = -limit + 60; hour <= limit; hour += 60) {
            const bool in = degreeAt(hour) == point.Degree;
            if (in == wasIn)
                continue;
            for (std::int64_t m = hour - 59; m <= hour; ++m) {
                const bool now = degreeAt(m) == point.Degree;
                if (now == wasIn)
                    continue;
                if (now)
                    open = m;
                else
                    stays.push_back({*open, m - 1});
                wasIn = now;
            }
        }
        if (wasIn)
            stays.push_back({*open, limit});
        const SymbolSpan& span = *point.Span;
        const std::int64_t birthUtc = universal;
        const auto minutesOf = [&](const std::optional<SpanEdge>& edge) { return (edge->Utc - birthUtc) / 60; };
        QCOMPARE(span.Earlier.size() + 1 + span.Later.size(), stays.size());
        std::size_t s = 0;
        for (const SpanStay& stay : span.Earlier) {
            QCOMPARE(minutesOf(stay.From), stays[s].first);
            QCOMPARE(minutesOf(stay.Until), stays[s].second);
            ++s;
        }
        QCOMPARE(minutesOf(span.From), stays[s].first);
        QCOMPARE(minutesOf(span.Until), stays[s].second);
        ++s;
        for (const SpanStay& stay : span.Later) {
            QCOMPARE(minutesOf(stay.From), stays[s].first);
            QCOMPARE(minutesOf(stay.Until), stays[s].second);
            ++s;
        }
        QVERIFY(stays.size() >= 2);
        const QString text = QString::fromStdString(spanText(span));
        qInfo("%s", qPrintable(text));
        if (!again.isEmpty())
            QVERIFY2(text.endsWith(again), qPrintable(text));
    }

    // At the equator and at the window's last minute of latitude either side, the chart's points are
    // numbers, their symbols real ones, and the spans close around the birth.
    void equatorAndPolesGiveRealPoints_data() {
        QTest::addColumn<int>("latDeg");
        QTest::addColumn<int>("latMin");
        QTest::addColumn<bool>("south");
        QTest::newRow("equator") << 0 << 0 << false;
        QTest::newRow("89 59 N") << 89 << 59 << false;
        QTest::newRow("89 59 S") << 89 << 59 << true;
        QTest::newRow("66 34 N, the polar circle") << 66 << 34 << false;
    }
    void equatorAndPolesGiveRealPoints() {
        QFETCH(int, latDeg);
        QFETCH(int, latMin);
        QFETCH(bool, south);
        for (int hour : {0, 6, 12, 18}) {
            const BirthData birth = birthAt(2000, 3, 20, hour, 35, latDeg, latMin, south, 0, 0, true);
            const AstrologyReading reading = assembleReading(birth, {}, PositionEngine::Precise,
                                                             {true, NodeKind::Mean});
            QVERIFY(reading.Chart);
            for (const BodyReading& angle : reading.Chart->Angles) {
                QVERIFY2(std::isfinite(angle.Longitude) && angle.Longitude >= 0 && angle.Longitude < 360,
                         qPrintable(QString::number(angle.Longitude)));
                QCOMPARE(angle.Degree, int(std::floor(angle.Longitude)));
                QVERIFY(angle.Symbols.Karmic >= 1 && angle.Symbols.Karmic <= 360);
                QVERIFY(angle.Span && angle.Span->From && angle.Span->Until);
                QVERIFY(minutesFrom(birth, angle.Span->From->Local) <= 0
                        && minutesFrom(birth, angle.Span->Until->Local) >= 0);
                QVERIFY(QString::fromStdString(chartNoteText(angle, reading.Engine, NodeKind::Mean))
                            .contains(" local time"));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFullChart)
#include "test_full_chart.moc"
