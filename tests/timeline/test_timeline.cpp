// The timeline against moments from outside the program: published lunations and eclipses, Meeus's worked
// examples, eclipse counts of whole years, the reference tables of make_timeline_reference.py (a JPL-based
// ephemeris, swetest 2.10.03 with swe-standard-data), a progression worked by hand from that ephemeris's birth
// chart, and Pluto's three crossings of one degree around its stations of 2023.
#include "tests/timeline/TimelineReference.h"
#include "timeline/DegreeCrossings.h"
#include "timeline/Lunations.h"
#include "timeline/Progressions.h"
#include "timeline/Timeline.h"

#include <QTest>
#include <charconv>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A number of the reference tables, read without the process's locale (a decimal-comma locale would stop
// std::stod at the point).
double readNumber(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

constexpr double SecondsInDay = 86400.0;
// 1900-01-01, 1950-01-01, 2050-01-01 and 2051-01-01 00:00 UT.
constexpr double Jd1900 = 2415020.5;
constexpr double Jd1950 = 2433282.5;
constexpr double Jd2050 = 2469807.5;
constexpr double Jd2051 = 2470172.5;

double jdOf(int year, int month, int day, int hour, int minute, int second) {
    return julianDayOfUT(CivilDateTime{year, month, day, hour, minute, second});
}

TimelineRequest requestOf(double from, double to, std::initializer_list<EventKind> kinds) {
    TimelineRequest request;
    request.FromJulianDayUT = from;
    request.ToJulianDayUT = to;
    for (EventKind kind : kinds)
        request.Kinds[std::size_t(kind)] = true;
    return request;
}

std::string referencePath(const char* name) {
    return std::string(QUILLON_TIMELINE_REFERENCE) + "/" + name;
}

// The arc (arcseconds) a point travels in `seconds` at its rate around `jd`.
double arcOfTime(ReadingBody body, NodeKind node, double jd, double seconds) {
    const double rate = std::fabs(std::remainder(
                            skyLongitude(body, jd + 0.01, node) - skyLongitude(body, jd - 0.01, node), 360.0))
                        / 0.02;
    return rate * seconds / SecondsInDay * 3600.0;
}

}  // namespace

class TestTimeline : public QObject {
    Q_OBJECT

private slots:
    void publishedLunations_data();
    void publishedLunations();
    void lunationReference();
    void publishedEclipses_data();
    void publishedEclipses();
    void eclipsesPerYear_data();
    void eclipsesPerYear();
    void eclipseReference();
    void stationGivesThreeCrossings();
    void transitsReachNatalDegree();
    void ingressReference();
    void handWorkedProgression_data();
    void handWorkedProgression();
    void progressedMoonMonthly();
    void progressionReference();
    void requestErrors_data();
    void requestErrors();
    void stopsWhenAsked();
    void progressRises();
};

void TestTimeline::publishedLunations_data() {
    QTest::addColumn<double>("published");  // Julian Day UT
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("tolerance");  // seconds
    QTest::addColumn<int>("focus");         // the symbol read: the reading's Focus of the point's degree

    // Meeus, Astronomical Algorithms, example 49.a: the New Moon of 1977 February 18 at 3h37m42s TD (his method
    // gives 3h37m40s); Delta T was 47.6 s, so 3h36m54s UT. The Sun at 329.37 degrees (swetest; 29 Aquarius 22'): symbol
    // 330.
    QTest::newRow("Meeus 49.a, New Moon 1977-02-18") << jdOf(1977, 2, 18, 3, 36, 54) << false << 60.0 << 330;
    // U.S. Naval Observatory, phases of the Moon 2000 (to the minute, so 30 s more): New Moon January 6 18:14 UT,
    // the Sun at 15 Capricorn 44' (swetest: 285.73), symbol 286; Full Moon January 21 04:40 UT, the Moon at
    // 0 Leo 26' (swetest: 120.44), symbol 121.
    QTest::newRow("USNO New Moon 2000-01-06") << jdOf(2000, 1, 6, 18, 14, 0) << false << 90.0 << 286;
    QTest::newRow("USNO Full Moon 2000-01-21") << jdOf(2000, 1, 21, 4, 40, 0) << true << 90.0 << 121;
}

void TestTimeline::publishedLunations() {
    QFETCH(double, published);
    QFETCH(bool, full);
    QFETCH(double, tolerance);
    QFETCH(int, focus);
    const TimelineRequest request = requestOf(published - 3.0, published + 3.0,
                                              {full ? EventKind::FullMoon : EventKind::NewMoon});
    QVERIFY(!timelineRequestError(request));
    const std::vector<TimelineEvent> events = timelineEvents(request);
    QCOMPARE(events.size(), std::size_t(1));
    const TimelineEvent& event = events.front();
    QVERIFY2(std::fabs(event.JulianDayUT - published) * SecondsInDay <= tolerance, utcText(event.JulianDayUT).c_str());
    QCOMPARE(event.Body, full ? ReadingBody::Moon : ReadingBody::Sun);
    QCOMPARE(int(event.Symbols.Focus), focus);
}

// 400 New and Full Moons at random over 1900-2100 from the JPL-based ephemeris: within 60 s and on the right
// degree in at least 99.5% (the forecast of Delta T after 2050, which the two programs make differently, is the
// largest part of the error there).
void TestTimeline::lunationReference() {
    const auto rows = readReferenceRows(referencePath("lunation_reference.tsv"));
    QVERIFY(rows.size() >= 400);
    int good = 0;
    double largest = 0.0, largestTo2050 = 0.0;
    for (const auto& row : rows) {
        const double jd = readNumber(row[0]);
        const bool full = row[1] == "full_moon";
        const std::vector<Lunation> found = Lunations(jd - 2.0, jd + 2.0, !full, full);
        QCOMPARE(found.size(), std::size_t(1));
        const double error = std::fabs(found[0].JulianDayUT - jd) * SecondsInDay;
        largest = std::max(largest, error);
        if (jd < Jd2051)
            largestTo2050 = std::max(largestTo2050, error);
        const double point = full ? found[0].MoonLongitude : found[0].SunLongitude;
        good += error <= 60.0 && std::floor(point) == std::floor(readNumber(row[2]));
    }
    qInfo("lunations: %d of %zu within 60 s and on the right degree; largest error %.1f s (to 2050: %.1f s)", good,
          rows.size(), largest, largestTo2050);
    QVERIFY(good >= 0.995 * double(rows.size()));
}

void TestTimeline::publishedEclipses_data() {
    QTest::addColumn<bool>("lunar");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("greatest");  // Julian Day UT of greatest eclipse

    // NASA's eclipse pages (F. Espenak), greatest eclipse in UT.
    QTest::newRow("total solar 2017-08-21") << false << int(EclipseType::Total) << jdOf(2017, 8, 21, 18, 25, 32);
    QTest::newRow("total lunar 2022-11-08") << true << int(EclipseType::Total) << jdOf(2022, 11, 8, 10, 59, 11);
    // Total for under five minutes (umbral magnitude 1.0008): a hair from partial.
    QTest::newRow("total lunar 2015-04-04") << true << int(EclipseType::Total) << jdOf(2015, 4, 4, 12, 0, 15);
    // swetest (JPL-based; eclipse_reference.tsv), which agrees with NASA's pages to a few seconds.
    QTest::newRow("annular solar 2023-10-14") << false << int(EclipseType::Annular) << 2460232.2496680;
    QTest::newRow("hybrid solar 2023-04-20") << false << int(EclipseType::Hybrid) << 2460054.6783220;
    QTest::newRow("penumbral lunar 2023-05-05") << true << int(EclipseType::Penumbral) << 2460070.2243130;
    // Meeus, Astronomical Algorithms, example 54.a: the partial solar eclipse of 1993 May 21, greatest at
    // JDE 2449129.0979, less Delta T (59 s); example 54.b: the penumbral lunar eclipse of 1973 June 15, JDE
    // 2441849.3687 less 43 s. (Meeus's method itself is good to about a minute.)
    QTest::newRow("Meeus 54.a partial solar 1993-05-21")
        << false << int(EclipseType::Partial) << 2449129.0979 - 59.0 / SecondsInDay;
    QTest::newRow("Meeus 54.b penumbral lunar 1973-06-15")
        << true << int(EclipseType::Penumbral) << 2441849.3687 - 43.0 / SecondsInDay;
}

void TestTimeline::publishedEclipses() {
    QFETCH(bool, lunar);
    QFETCH(int, type);
    QFETCH(double, greatest);
    const EventKind kind = lunar ? EventKind::LunarEclipse : EventKind::SolarEclipse;
    const std::vector<TimelineEvent> events = timelineEvents(
        requestOf(greatest - 10.0, greatest + 10.0, {kind, EventKind::NewMoon, EventKind::FullMoon}));
    auto eclipse = std::find_if(events.begin(), events.end(), [&](const TimelineEvent& e) { return e.Kind == kind; });
    QVERIFY(eclipse != events.end());
    QCOMPARE(int(eclipse->Eclipse), type);
    QVERIFY2(std::fabs(eclipse->JulianDayUT - greatest) * SecondsInDay <= 120.0, utcText(eclipse->JulianDayUT).c_str());
    // Its place is its syzygy's: the New or Full Moon of the same request.
    auto syzygy = std::find_if(events.begin(), events.end(), [&](const TimelineEvent& e) {
        return e.Kind == (lunar ? EventKind::FullMoon : EventKind::NewMoon)
               && std::fabs(e.JulianDayUT - greatest) < 0.5;
    });
    QVERIFY(syzygy != events.end());
    QCOMPARE(eclipse->SyzygyJulianDayUT, syzygy->JulianDayUT);
    QCOMPARE(eclipse->Degree, syzygy->Degree);
    QCOMPARE(eclipse->Body, syzygy->Body);
}

void TestTimeline::eclipsesPerYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("solar");
    QTest::addColumn<int>("lunar");
    // NASA's catalogues of solar and lunar eclipses (Espenak and Meeus).
    QTest::newRow("1982: four partial solar, three total lunar") << 1982 << 4 << 3;
    QTest::newRow("2011: four partial solar, two total lunar") << 2011 << 4 << 2;
    QTest::newRow("2020: annular and total solar, four penumbral") << 2020 << 2 << 4;
    QTest::newRow("2024: total and annular solar, penumbral and partial") << 2024 << 2 << 2;
}

void TestTimeline::eclipsesPerYear() {
    QFETCH(int, year);
    QFETCH(int, solar);
    QFETCH(int, lunar);
    const std::vector<TimelineEvent> events = timelineEvents(requestOf(
        jdOf(year, 1, 1, 0, 0, 0), jdOf(year + 1, 1, 1, 0, 0, 0), {EventKind::SolarEclipse, EventKind::LunarEclipse}));
    QCOMPARE(int(std::count_if(events.begin(), events.end(),
                               [](const TimelineEvent& e) { return e.Kind == EventKind::SolarEclipse; })),
             solar);
    QCOMPARE(int(std::count_if(events.begin(), events.end(),
                               [](const TimelineEvent& e) { return e.Kind == EventKind::LunarEclipse; })),
             lunar);
}

// Every eclipse of 1950-2049 in the JPL-based list: each found, none extra, the type right in at least 99%
// and the greatest eclipse within 2 minutes in at least 99%.
void TestTimeline::eclipseReference() {
    std::vector<std::vector<std::string>> expected;
    for (const auto& row : readReferenceRows(referencePath("eclipse_reference.tsv"))) {
        const double jd = readNumber(row[2]);
        if (jd >= Jd1950 && jd < Jd2050)
            expected.push_back(row);
    }
    QVERIFY(expected.size() > 400);
    const std::vector<TimelineEvent> events = timelineEvents(
        requestOf(Jd1950, Jd2050, {EventKind::SolarEclipse, EventKind::LunarEclipse}));
    QCOMPARE(events.size(), expected.size());
    int typeRight = 0, within2 = 0;
    double largest = 0.0;
    for (const auto& row : expected) {
        const double jd = readNumber(row[2]);
        const EventKind kind = row[0] == "solar_eclipse" ? EventKind::SolarEclipse : EventKind::LunarEclipse;
        auto match = std::find_if(events.begin(), events.end(), [&](const TimelineEvent& e) {
            return e.Kind == kind && std::fabs(e.JulianDayUT - jd) < 0.5;
        });
        QVERIFY2(match != events.end(), (row[0] + " " + utcText(jd)).c_str());
        const double error = std::fabs(match->JulianDayUT - jd) * SecondsInDay;
        largest = std::max(largest, error);
        within2 += error <= 120.0;
        typeRight += EclipseTypeNames[std::size_t(match->Eclipse)] == row[1];
    }
    qInfo("eclipses 1950-2049: %zu, type right %d, greatest within 2 min %d, largest error %.0f s", expected.size(),
          typeRight, within2, largest);
    QVERIFY(typeRight >= 0.99 * double(expected.size()));
    QVERIFY(within2 >= 0.99 * double(expected.size()));
}

// Pluto's stations of 2023 take it across 300 degrees (0 Aquarius) three times, and across 299 degrees twice
// more: the moments from the JPL-based ephemeris (swetest, bisection to 0.01 s).
void TestTimeline::stationGivesThreeCrossings() {
    TimelineRequest request = requestOf(jdOf(2023, 1, 1, 0, 0, 0), jdOf(2024, 3, 1, 0, 0, 0), {EventKind::Ingress});
    request.Bodies = {ReadingBody::Pluto};
    std::vector<TimelineEvent> events = timelineEvents(request);
    // Pluto also crosses 297 and 298 degrees in that time.
    std::erase_if(events, [](const TimelineEvent& e) { return e.Longitude < 299.0 || e.Longitude > 300.0; });
    struct Expected {
        int Boundary;
        Direction Motion;
        double JulianDay;
    };
    const Expected expected[] = {
        {299, Direction::Direct, 2459987.202446},     {300, Direction::Direct, 2460027.016230},
        {300, Direction::Retrograde, 2460106.899415}, {299, Direction::Retrograde, 2460152.960930},
        {299, Direction::Direct, 2460298.560633},     {300, Direction::Direct, 2460330.539004}};
    QCOMPARE(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        QCOMPARE(int(events[i].Longitude), expected[i].Boundary);
        QCOMPARE(events[i].Motion, expected[i].Motion);
        QCOMPARE(events[i].Degree,
                 expected[i].Motion == Direction::Direct ? expected[i].Boundary : expected[i].Boundary - 1);
        // Within 5" of Pluto's travel (it creeps near its stations, so that is hours).
        const double seconds = std::fabs(events[i].JulianDayUT - expected[i].JulianDay) * SecondsInDay;
        QVERIFY2(arcOfTime(ReadingBody::Pluto, NodeKind::True, expected[i].JulianDay, seconds) <= 5.0,
                 utcText(events[i].JulianDayUT).c_str());
    }
}

// A birth whose Midheaven lies in 299 degrees (29 Capricorn): Pluto reaches that degree three times in 2023
// (forwards in February, backwards from Aquarius in June, forwards again in December), but not when it leaves
// it backwards in August.
void TestTimeline::transitsReachNatalDegree() {
    TimelineBirth birth;
    birth.JulianDayUT = jdOf(1990, 1, 1, 12, 0, 0);
    birth.PointLongitudes.fill(100.5);
    birth.PointLongitudes[std::size_t(ReadingBody::Midheaven)] = 299.7;
    TimelineRequest request = requestOf(jdOf(2023, 1, 1, 0, 0, 0), jdOf(2024, 1, 1, 0, 0, 0), {EventKind::Transit});
    request.Bodies = {ReadingBody::Pluto};
    request.Birth = birth;
    const std::vector<TimelineEvent> events = timelineEvents(request);
    const double expected[] = {2459987.202446, 2460106.899415, 2460298.560633};  // swetest, as above
    QCOMPARE(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        QCOMPARE(events[i].NatalPoint, ReadingBody::Midheaven);
        QCOMPARE(events[i].Degree, 299);
        QCOMPARE(int(events[i].Symbols.Focus), 300);  // 30 Capricorn
        QVERIFY(std::fabs(events[i].JulianDayUT - expected[i]) < 0.1);
    }
}

// Ingresses into a new degree of Sun to Pluto and both nodes after random moments: right in degree and direction
// and within 5" of travel in at least 99% up to 2050. After 2050 the Moon's moments follow the two programs'
// different forecasts of Delta T (printed, not held to the limit).
void TestTimeline::ingressReference() {
    const std::map<std::string, ReadingBody> bodies = {
        {"Sun", ReadingBody::Sun},       {"Moon", ReadingBody::Moon},          {"Mercury", ReadingBody::Mercury},
        {"Venus", ReadingBody::Venus},   {"Mars", ReadingBody::Mars},          {"Jupiter", ReadingBody::Jupiter},
        {"Saturn", ReadingBody::Saturn}, {"Uranus", ReadingBody::Uranus},      {"Neptune", ReadingBody::Neptune},
        {"Pluto", ReadingBody::Pluto},   {"MeanNode", ReadingBody::NorthNode}, {"TrueNode", ReadingBody::NorthNode}};
    const auto rows = readReferenceRows(referencePath("ingress_reference.tsv"));
    QVERIFY(rows.size() >= 300);
    int count = 0, good = 0, laterCount = 0, laterGood = 0;
    double largest = 0.0;
    for (const auto& row : rows) {
        const double start = readNumber(row[0]);
        const double moment = readNumber(row[2]);
        TimelineRequest request = requestOf(start, moment + 2.0, {EventKind::Ingress});
        request.Bodies = {bodies.at(row[1])};
        request.Node = row[1] == "MeanNode" ? NodeKind::Mean : NodeKind::True;
        const std::vector<TimelineEvent> events = timelineEvents(request);
        QVERIFY(!events.empty());
        const TimelineEvent& e = events.front();
        const double arc = arcOfTime(*e.Body, request.Node, moment, std::fabs(e.JulianDayUT - moment) * SecondsInDay);
        const bool right = int(e.Longitude) == std::stoi(row[3]) && DirectionNames[std::size_t(*e.Motion)] == row[4]
                           && arc <= 5.0;
        if (moment < Jd2051) {
            ++count;
            good += right;
            largest = std::max(largest, arc);
        } else {
            ++laterCount;
            laterGood += right;
        }
    }
    qInfo("ingresses to 2050: %d of %d right within 5\", largest %.2f\"; after 2050: %d of %d", good, count, largest,
          laterGood, laterCount);
    QVERIFY(good >= 0.99 * double(count));
}

void TestTimeline::handWorkedProgression_data() {
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");  // arcseconds

    // Birth 1990-01-01 12:00 UT at 51.5 N, 0 E; target 2020-01-01 00:00 UT. By hand: 10956.5 days of life are
    // 10956.5 / 365.24219 = 29.9979036 years, so the progressed moment is the birth + 29.9979036 days,
    // JD 2447922.9979036 (1990-01-31 11:57 UT). From the JPL-based ephemeris (swetest): there the Sun is at
    // 311.3519843 and the Moon at 11.3945405, the true obliquity 23.4424424 (at the birth 23.4423661, the birth's
    // Sun 280.8142608, Midheaven 280.0003985, ARMC 280.8794685).
    // Naibod: ARMC 280.8794685 + 29.9979036 x 0.98564733 = 310.4468221; MC = atan2(sin ARMC, cos ARMC cos e) =
    //   308.0294433; Ascendant = atan2(cos ARMC, -(sin ARMC cos e + tan 51.5 sin e)) = 73.0228831.
    // Solar arc: MC = 280.0003985 + (311.3519843 - 280.8142608) = 310.5381220; its ARMC atan2(sin MC cos e,
    //   cos MC) = 312.9895289; Ascendant from it 75.9243623.
    QTest::newRow("progressed Sun") << int(ReadingBody::Sun) << int(AngleMethod::Naibod) << 311.3519843 << 5.0;
    QTest::newRow("progressed Moon") << int(ReadingBody::Moon) << int(AngleMethod::Naibod) << 11.3945405 << 5.0;
    QTest::newRow("Naibod Midheaven") << int(ReadingBody::Midheaven) << int(AngleMethod::Naibod) << 308.0294433 << 10.0;
    QTest::newRow("Naibod Ascendant") << int(ReadingBody::Ascendant) << int(AngleMethod::Naibod) << 73.0228831 << 10.0;
    QTest::newRow("solar-arc Midheaven") << int(ReadingBody::Midheaven) << int(AngleMethod::SolarArc) << 310.5381220
                                         << 10.0;
    QTest::newRow("solar-arc Ascendant") << int(ReadingBody::Ascendant) << int(AngleMethod::SolarArc) << 75.9243623
                                         << 10.0;
}

void TestTimeline::handWorkedProgression() {
    QFETCH(int, point);
    QFETCH(int, method);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double birthJd = jdOf(1990, 1, 1, 12, 0, 0);
    const double targetJd = jdOf(2020, 1, 1, 0, 0, 0);
    QVERIFY(std::fabs(progressedJulianDay(birthJd, targetJd) - 2447922.9979036) < 1e-6);
    const TimelineBirth birth = birthPoints(birthJd, 51.5, 0.0, NodeKind::True);
    const double longitude = progressedLongitude(birth, ReadingBody(point), targetJd, AngleMethod(method),
                                                 NodeKind::True);
    const double error = std::fabs(std::remainder(longitude - expected, 360.0)) * 3600.0;
    QVERIFY2(error <= tolerance, QByteArray::number(error).constData());
}

// The progressed Moon of the same birth over 2020: about a degree a month, forwards. From the JPL-based
// ephemeris (swetest, bisection): the progressed Moon reaches 12 degrees at the progressed moment JD
// 2447923.0407138, so at the target 2447893.0 + 30.0407138 x 365.24219 = JD 2458865.136088 (2020-01-16 15:16 UT);
// 5" of its progressed travel (13 degrees a progressed day) is 0.04 day of target time.
void TestTimeline::progressedMoonMonthly() {
    TimelineRequest request = requestOf(jdOf(2020, 1, 1, 0, 0, 0), jdOf(2021, 1, 1, 0, 0, 0), {EventKind::Progression});
    request.Bodies = {ReadingBody::Moon};
    request.Birth = birthPoints(jdOf(1990, 1, 1, 12, 0, 0), 51.5, 0.0, NodeKind::True);
    const std::vector<TimelineEvent> events = timelineEvents(request);
    QVERIFY(events.size() >= 12 && events.size() <= 14);
    for (std::size_t i = 0; i < events.size(); ++i) {
        QCOMPARE(events[i].Degree, 12 + int(i));
        QCOMPARE(events[i].Motion, Direction::Direct);
    }
    QVERIFY2(std::fabs(events.front().JulianDayUT - 2458865.136088) < 0.04,
             utcText(events.front().JulianDayUT).c_str());
}

// 60 births at random (1900-2050, latitudes within 60 degrees) and targets up to 80 years later, progressed from
// the JPL-based ephemeris by the same rules written out in make_timeline_reference.py: the progressed bodies
// within 5" and the progressed angles of both methods within 10" in at least 99%.
void TestTimeline::progressionReference() {
    const auto rows = readReferenceRows(referencePath("progression_reference.tsv"));
    QVERIFY(rows.size() >= 60);
    struct Column {
        ReadingBody Point;
        NodeKind Node;
        AngleMethod Method;
        double Limit;  // arcseconds
    };
    std::vector<Column> columns;
    for (int b = 0; b < 10; ++b)
        columns.push_back({ReadingBody(b), NodeKind::True, AngleMethod::Naibod, 5.0});
    columns.push_back({ReadingBody::NorthNode, NodeKind::Mean, AngleMethod::Naibod, 5.0});
    columns.push_back({ReadingBody::NorthNode, NodeKind::True, AngleMethod::Naibod, 5.0});
    columns.push_back({ReadingBody::Midheaven, NodeKind::True, AngleMethod::Naibod, 10.0});
    columns.push_back({ReadingBody::Ascendant, NodeKind::True, AngleMethod::Naibod, 10.0});
    columns.push_back({ReadingBody::Midheaven, NodeKind::True, AngleMethod::SolarArc, 10.0});
    columns.push_back({ReadingBody::Ascendant, NodeKind::True, AngleMethod::SolarArc, 10.0});
    int bodies = 0, bodiesGood = 0, angles = 0, anglesGood = 0;
    double largestBody = 0.0, largestAngle = 0.0;
    for (const auto& row : rows) {
        const TimelineBirth birth = birthPoints(readNumber(row[0]), readNumber(row[1]), readNumber(row[2]),
                                                NodeKind::True);
        const double target = readNumber(row[3]);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Column& column = columns[i];
            const double longitude = progressedLongitude(birth, column.Point, target, column.Method, column.Node);
            const double error = std::fabs(std::remainder(longitude - readNumber(row[4 + i]), 360.0)) * 3600.0;
            const bool angle = column.Point == ReadingBody::Midheaven || column.Point == ReadingBody::Ascendant;
            (angle ? angles : bodies) += 1;
            (angle ? anglesGood : bodiesGood) += error <= column.Limit;
            double& largest = angle ? largestAngle : largestBody;
            largest = std::max(largest, error);
        }
    }
    qInfo("progressions: bodies %d of %d within 5\" (largest %.2f\"), angles %d of %d within 10\" (largest %.2f\")",
          bodiesGood, bodies, largestBody, anglesGood, angles, largestAngle);
    QVERIFY(bodiesGood >= 0.99 * double(bodies));
    QVERIFY(anglesGood >= 0.99 * double(angles));
}

void TestTimeline::requestErrors_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("reversed") << 0 << "the start of the range is not before its end";
    QTest::newRow("before 1900") << 1 << "the range goes outside 1900-01-01 to 2100-12-31";
    QTest::newRow("after 2100") << 2 << "the range goes outside 1900-01-01 to 2100-12-31";
    QTest::newRow("transit without birth") << 3 << "transits need a birth";
    QTest::newRow("progression without birth") << 4 << "progressions need a birth";
    QTest::newRow("Ascendant ingress") << 5 << "Ascendant has no events of the kinds asked for";
    QTest::newRow("valid: all of 1900-2100") << 6 << "";
    QTest::newRow("valid: bodies do not filter lunations") << 7 << "";
}

void TestTimeline::requestErrors() {
    QFETCH(int, which);
    QFETCH(QString, message);
    TimelineRequest request = requestOf(jdOf(2020, 1, 1, 0, 0, 0), jdOf(2021, 1, 1, 0, 0, 0), {EventKind::NewMoon});
    switch (which) {
    case 0: std::swap(request.FromJulianDayUT, request.ToJulianDayUT); break;
    case 1: request.FromJulianDayUT = Jd1900 - 0.5; break;
    case 2: request.ToJulianDayUT = jdOf(2101, 1, 1, 0, 0, 1); break;
    case 3: request.Kinds[std::size_t(EventKind::Transit)] = true; break;
    case 4: request.Kinds[std::size_t(EventKind::Progression)] = true; break;
    case 5:
        request.Kinds[std::size_t(EventKind::Ingress)] = true;
        request.Bodies = {ReadingBody::Ascendant};
        break;
    case 6:
        request.FromJulianDayUT = Jd1900;
        request.ToJulianDayUT = jdOf(2101, 1, 1, 0, 0, 0);
        break;
    case 7: request.Bodies = {ReadingBody::Ascendant}; break;
    }
    const std::optional<std::string> error = timelineRequestError(request);
    QCOMPARE(QString::fromStdString(error.value_or("")), message);
}

// A caller that stops the search gets what was found so far, and no more work is done.
void TestTimeline::stopsWhenAsked() {
    TimelineRequest request = requestOf(Jd1900, Jd2050, {EventKind::NewMoon, EventKind::Ingress});
    int calls = 0;
    const std::vector<TimelineEvent> events = timelineEvents(request, [&](double) { return ++calls < 10; });
    QCOMPARE(calls, 10);
    QVERIFY(events.size() < 20);
}

// The share reported never goes back, passes through the middle of the work and ends at 1.
void TestTimeline::progressRises() {
    TimelineRequest request = requestOf(jdOf(2026, 1, 1, 0, 0, 0), jdOf(2027, 1, 1, 0, 0, 0),
                                        {EventKind::NewMoon, EventKind::Ingress, EventKind::Progression});
    request.Birth = birthPoints(jdOf(1990, 1, 1, 12, 0, 0), 51.5, 0.0, NodeKind::True);
    std::vector<double> shares;
    timelineEvents(request, [&](double share) {
        shares.push_back(share);
        return true;
    });
    QVERIFY(shares.size() > 10);
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    QVERIFY(std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0.3 && s < 0.7; }));
    QCOMPARE(shares.back(), 1.0);
}

QTEST_GUILESS_MAIN(TestTimeline)
#include "test_timeline.moc"
