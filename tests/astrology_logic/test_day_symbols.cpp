// A birth of unknown time: the local day on the birthplace's clock (its length and offsets worked out by hand
// from the zone rules), and for each body the symbols it passes through during the day, without gaps, each edge
// minute read again as a birth at that local time giving the listed degree.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/logic/DaySymbols.h"
#include "astrology/logic/PlaceZone.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QTest>

Q_DECLARE_METATYPE(PositionEngine)

namespace {

BirthData birthOn(int year, int month, int day, double latitude, double longitude) {
    BirthData birth;
    birth.Name = "ANY NAME";
    birth.Year = std::int16_t(year);
    birth.Month = std::int16_t(month);
    birth.Day = std::int16_t(day);
    birth.Hour = 7;  // not read: the time is unknown
    birth.Minute = 13;
    birth.LatDeg = std::int16_t(std::abs(latitude));
    birth.LatMin = std::int16_t(int(std::abs(latitude) * 60) % 60);
    birth.IsSouth = latitude < 0;
    birth.LonDeg = std::int16_t(std::abs(longitude));
    birth.LonMin = std::int16_t(int(std::abs(longitude) * 60) % 60);
    birth.IsEast = longitude >= 0;
    return birth;
}

// "EST 00:00 120, EDT 03:00 1260": each stretch's clock, first reading and number of minutes.
QString stretchesText(const LocalDay& day) {
    QStringList parts;
    for (const DayStretch& s : day.Stretches)
        parts << QStringLiteral("%1 %2:%3 %4")
                     .arg(QString::fromStdString(s.Label))
                     .arg(s.FirstLocal.Hour, 2, 10, QLatin1Char('0'))
                     .arg(s.FirstLocal.Minute, 2, 10, QLatin1Char('0'))
                     .arg(s.MinuteCount);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

class TestDaySymbols : public QObject {
    Q_OBJECT

private slots:
    // The days, their clocks worked out from the zone rules of the IANA database:
    // - New York, 1990 (US rules 1987-2006): on Sunday 1 April the clocks went from 02:00 EST to 03:00 EDT, so
    //   the day showed 00:00-01:59 EST (120 minutes) and 03:00-23:59 EDT (1260): 23 hours. On Sunday 28 October
    //   they went back from 02:00 EDT to 01:00 EST: 00:00-01:59 EDT (120) and 01:00-23:59 EST (1380): 25 hours.
    //   15 June: EDT all day.
    // - Paris kept Paris mean time (UTC+0:09:21) until 11 March 1911 00:00 PMT = 10 March 23:50:39 UT, then WET:
    //   on 10 March the clocks showed 00:00-23:59 PMT (1440 minutes), then 23:50:39-23:59:59 WET again, whose
    //   whole minutes 23:51-23:59 are 9 more: 1449.
    // - Tokyo on 1 January 1900: JST (UTC+9) since 1888, the day beginning 31 December 1899 15:00 UT.
    // - Honolulu on 31 December 2050: HST (UTC-10), the day ending 1 January 2051 09:59 UT.
    // - London, 2 January 2000: GMT all day. The Moon went from Scorpio into Sagittarius that day.
    void dayOnTheClock_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<PositionEngine>("engine");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("stretches");
        QTest::addColumn<bool>("moonChangesSign");
        QTest::newRow("New York, spring forward")
            << "America/New_York" << 40.71 << -74.006 << 1990 << 4 << 1 << PositionEngine::MeanOrbit << 1380
            << "EST 00:00 120, EDT 03:00 1260" << false;
        QTest::newRow("New York, fall back")
            << "America/New_York" << 40.71 << -74.006 << 1990 << 10 << 28 << PositionEngine::Precise << 1500
            << "EDT 00:00 120, EST 01:00 1380" << false;
        QTest::newRow("New York, an ordinary day") << "America/New_York" << 40.71 << -74.006 << 1990 << 6 << 15
                                                   << PositionEngine::MeanOrbit << 1440 << "EDT 00:00 1440" << false;
        QTest::newRow("Paris, the end of Paris mean time")
            << "Europe/Paris" << 48.85 << 2.3488 << 1911 << 3 << 10 << PositionEngine::Precise << 1449
            << "PMT 00:00 1440, WET 23:51 9" << false;
        QTest::newRow("London, the Moon changes sign") << "Europe/London" << 51.5 << -0.1257 << 2000 << 1 << 2
                                                       << PositionEngine::Precise << 1440 << "GMT 00:00 1440" << true;
        QTest::newRow("Tokyo, the first day") << "Asia/Tokyo" << 35.69 << 139.6917 << 1900 << 1 << 1
                                              << PositionEngine::Precise << 1440 << "JST 00:00 1440" << false;
        // No place: a zone row of UTC-5 with the daylight-saving tick keeps UTC-4 all day, whatever the date.
        QTest::newRow("zone row and tick, no place") << QString() << 40.71 << -74.006 << 1990 << 4 << 1
                                                     << PositionEngine::Precise << 1440 << " 00:00 1440" << false;
        QTest::newRow("Honolulu, the last day") << "Pacific/Honolulu" << 21.31 << -157.858 << 2050 << 12 << 31
                                                << PositionEngine::MeanOrbit << 1440 << "HST 00:00 1440" << false;
    }
    void dayOnTheClock() {
        QFETCH(QString, zone);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(PositionEngine, engine);
        QFETCH(int, minutes);
        QFETCH(QString, stretches);
        QFETCH(bool, moonChangesSign);
        const BuiltInClockHistory history;
        BirthData birth = birthOn(year, month, day, latitude, longitude);
        ChartRequest request{true, NodeKind::True};
        ZoneOffset zoneRow{};
        if (!zone.isEmpty()) {
            request.Clock = BirthClock(history, zone.toStdString(), longitude, 0);
        } else {
            zoneRow = {5, 0};
            birth.IsDST = true;
        }
        const DayReading reading = assembleDayReading(birth, zoneRow, engine, request);

        QCOMPARE(reading.Day.Minutes, minutes);
        QCOMPARE(stretchesText(reading.Day), stretches);
        // No angles anywhere; the seven and the four further bodies, each with its day.
        QVERIFY(reading.Noon.Chart && !reading.Noon.Chart->HasAngles);
        QCOMPARE(everyPoint(reading.Noon).size(), std::size_t(11));
        QCOMPARE(reading.Bodies.size(), std::size_t(11));

        // The noon reading is the reading of a birth entered at 12:00.
        const BirthClock clock = request.Clock.value_or(BirthClock(-4 * 3600));
        const ClockPeriod noonClock = clockUsed(clock.localClock(SecondsSince1970({year, month, day, 12, 0})));
        BirthData noon = birth;
        noon.Hour = 12;
        noon.Minute = 0;
        noon.IsDST = false;
        const AstrologyReading atNoon = assembleReading(noon, zoneCorrection(noonClock.UtcOffsetSeconds), engine,
                                                        {.FullChart = true, .Spans = false});
        for (std::size_t b = 0; b < 7; ++b)
            QCOMPARE(reading.Noon.Bodies[b].Degree, atNoon.Bodies[b].Degree);

        for (const BodyDay& body : reading.Bodies) {
            const char* name = ReadingPointNames[std::size_t(body.Body)].data();
            QVERIFY2(!body.Symbols.empty(), name);
            QCOMPARE(body.Symbols.front().FromMinute, 0);
            QCOMPARE(body.Symbols.back().UntilMinute, minutes - 1);
            for (std::size_t e = 0; e < body.Symbols.size(); ++e) {
                const DaySymbol& entry = body.Symbols[e];
                QVERIFY2(entry.FromMinute <= entry.UntilMinute, name);
                QCOMPARE(entry.Symbols.Karmic, Symbol_Numbers(entry.Degree).Karmic);
                if (e > 0) {
                    QCOMPARE(entry.FromMinute, body.Symbols[e - 1].UntilMinute + 1);
                    QVERIFY2(entry.Degree != body.Symbols[e - 1].Degree, name);
                }
                // Each edge, read again as a birth at that local time with its offset, gives the listed degree.
                for (const auto& [local, offset] : {std::pair{entry.From, entry.FromOffsetSeconds},
                                                    std::pair{entry.Until, entry.UntilOffsetSeconds}}) {
                    BirthData again = birth;
                    again.IsDST = false;
                    again.Year = std::int16_t(local.Year);
                    again.Month = std::int16_t(local.Month);
                    again.Day = std::int16_t(local.Day);
                    again.Hour = std::int16_t(local.Hour);
                    again.Minute = std::int16_t(local.Minute);
                    QCOMPARE(local.Second, 0);
                    const AstrologyReading read = assembleReading(again, zoneCorrection(offset), engine,
                                                                  {.FullChart = true, .Spans = false});
                    const int degree = everyPoint(read)[std::size_t(body.Body)]->Degree;
                    QVERIFY2(degree == entry.Degree, qPrintable(QStringLiteral("%1 at %2:%3: %4, listed %5")
                                                                    .arg(QString::fromLatin1(name))
                                                                    .arg(local.Hour)
                                                                    .arg(local.Minute)
                                                                    .arg(degree)
                                                                    .arg(entry.Degree)));
                }
            }
        }
        const std::vector<DaySymbol>& moon = reading.Bodies[std::size_t(ReadingBody::Moon)].Symbols;
        QStringList degrees;
        for (const DaySymbol& entry : moon)
            degrees << QString::number(entry.Degree);
        qInfo("Moon: %d symbols over %d minutes: %s", int(moon.size()), minutes, qPrintable(degrees.join(' ')));
        QVERIFY(moon.size() >= 10 && moon.size() <= 17);
        if (moonChangesSign) {
            // The last degree of one sign and the first of the next follow each other, with no minute between.
            bool found = false;
            for (std::size_t e = 1; e < moon.size(); ++e)
                found = found || (moon[e].Degree % 30 == 0 && moon[e - 1].Degree % 30 == 29);
            QVERIFY(found);
        }
    }

    // Edges worked out independently: the Sun enters Aries at the March equinox and Cancer at the June
    // solstice, published to the minute by the US Naval Observatory: 20 March 2000 07:35 UT (07:35 GMT in
    // London) and 21 June 2000 01:48 UT, which in New York (EDT, UTC-4) is 20 June 21:48. The Sun's entry into
    // the sign begins on the published minute or the next (the published time is rounded).
    void sunEntersASignAtThePublishedMinute_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("March equinox, London") << "Europe/London" << -0.1257 << 3 << 20 << 0 << 7 << 35;
        QTest::newRow("June solstice, New York") << "America/New_York" << -74.006 << 6 << 20 << 90 << 21 << 48;
    }
    void sunEntersASignAtThePublishedMinute() {
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, degree);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const BuiltInClockHistory history;
        ChartRequest request;
        request.Clock = BirthClock(history, zone.toStdString(), longitude, 0);
        const DayReading reading = assembleDayReading(birthOn(2000, month, day, 45.0, longitude), {},
                                                      PositionEngine::Precise, request);
        const std::vector<DaySymbol>& sun = reading.Bodies[std::size_t(ReadingBody::Sun)].Symbols;
        QCOMPARE(int(sun.size()), 2);
        QCOMPARE(sun[0].Degree, degree == 0 ? 359 : degree - 1);
        QCOMPARE(sun[1].Degree, degree);
        const int entered = sun[1].From.Hour * 60 + sun[1].From.Minute;
        qInfo("entered at %02d:%02d", sun[1].From.Hour, sun[1].From.Minute);
        QVERIFY(entered == hour * 60 + minute || entered == hour * 60 + minute + 1);
    }
};

QTEST_APPLESS_MAIN(TestDaySymbols)
#include "test_day_symbols.moc"
