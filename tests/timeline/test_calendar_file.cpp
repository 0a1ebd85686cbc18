// The calendar file's own rules (RFC 5545): escaping of text, folding of long lines at 75 octets without
// splitting a UTF-8 sequence, the summary naming the symbol, UIDs that name the event and not the run. The whole
// file is parsed by Debian's python3-icalendar in check_calendar.py.
#include "timeline/CalendarFile.h"

#include <QTest>

namespace {

TimelineEvent eventOf(EventKind kind, ReadingBody body, int degree, double julianDayUT) {
    TimelineEvent event{};
    event.Kind = kind;
    event.JulianDayUT = julianDayUT;
    event.JulianDayTT = julianDayUT;
    event.Body = body;
    event.Longitude = degree + 0.25;
    event.Degree = degree;
    event.Symbols = Symbol_Numbers(degree);
    return event;
}

// 2017-08-21 18:25:32 UT.
constexpr double EclipseDay = 2457987.267731;

}  // namespace

class TestCalendarFile : public QObject {
    Q_OBJECT

private slots:
    void escaping_data();
    void escaping();
    void folding_data();
    void folding();
    void summaries_data();
    void summaries();
    void uidsNameTheEvent();
    void fileShape();
};

void TestCalendarFile::escaping_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("escaped");
    // RFC 5545, 3.3.11: backslash, semicolon and comma escaped; a line break as \n; a colon left alone.
    QTest::newRow("plain") << QByteArray("A seal wraps her") << QByteArray("A seal wraps her");
    QTest::newRow("comma and semicolon") << QByteArray("sea, seal; air") << QByteArray("sea\\, seal\\; air");
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("a\\\\b");
    QTest::newRow("escape-looking text") << QByteArray("\\n") << QByteArray("\\\\n");
    QTest::newRow("line feed") << QByteArray("one\ntwo") << QByteArray("one\\ntwo");
    QTest::newRow("CRLF is one break") << QByteArray("one\r\ntwo") << QByteArray("one\\ntwo");
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QByteArray("one\\ntwo");
    QTest::newRow("colon and UTF-8 kept")
        << QByteArray("9\xc2\xb0 Aquarius: caf\xc3\xa9") << QByteArray("9\xc2\xb0 Aquarius: caf\xc3\xa9");
}

void TestCalendarFile::escaping() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, escaped);
    QCOMPARE(QByteArray::fromStdString(calendarEscaped(text.toStdString())), escaped);
}

void TestCalendarFile::folding_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("octets");  // of each physical line, without CRLF and with the leading space
    const QByteArray a74(74, 'a'), a75(75, 'a');
    const QByteArray degree("\xc2\xb0");        // U+00B0, two octets
    const QByteArray prime("\xe2\x80\xb2");     // U+2032, three octets
    const QByteArray star("\xf0\x9f\x8c\x9f");  // U+1F31F, four octets
    QTest::newRow("75 octets: one line") << a75 << QList<int>{75};
    QTest::newRow("76 octets: 75 and 1") << (a75 + "b") << QList<int>{75, 2};
    QTest::newRow("75 + 74 + 1 octets") << QByteArray(150, 'a') << QList<int>{75, 75, 2};
    // A two-octet character on octets 75-76 moves whole to the next line.
    QTest::newRow("two-octet character across the fold") << (a74 + degree + "x") << QList<int>{74, 4};
    // A two-octet character ending on octet 75 stays.
    QTest::newRow("two-octet character ending at the fold")
        << (QByteArray(73, 'a') + degree + "x") << QList<int>{75, 2};
    QTest::newRow("three-octet character across the fold") << (QByteArray(73, 'a') + prime + "x") << QList<int>{73, 5};
    QTest::newRow("four-octet character across the fold") << (QByteArray(72, 'a') + star + "x") << QList<int>{72, 6};
    // The second line holds 74 octets after its space: a character across that fold moves too.
    QTest::newRow("across the second fold") << (a75 + QByteArray(73, 'b') + degree) << QList<int>{75, 74, 3};
    QTest::newRow("all two-octet characters") << degree.repeated(40) << QList<int>{74, 7};
}

void TestCalendarFile::folding() {
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, octets);
    const QByteArray folded = QByteArray::fromStdString(calendarFolded(line.toStdString()));
    QVERIFY(folded.endsWith("\r\n"));
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    QList<int> lengths;
    QByteArray unfolded;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray physical = lines[i];
        if (i + 1 < lines.size()) {
            QVERIFY(physical.endsWith('\r'));
            physical.chop(1);
        }
        lengths << int(physical.size());
        if (i > 0) {
            QVERIFY(physical.startsWith(' '));
            physical.remove(0, 1);
            // Never a UTF-8 continuation octet at the start of a line's content.
            QVERIFY((static_cast<unsigned char>(physical.at(0)) & 0xC0) != 0x80);
        }
        unfolded += physical;
    }
    QCOMPARE(lengths, octets);
    QCOMPARE(unfolded, line);
}

void TestCalendarFile::summaries_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("extra");  // direction, eclipse type or natal point as the kind needs
    QTest::addColumn<QString>("summary");
    // A New Moon at 8 Aquarius 15' (308.25) is read with Aquarius 9, symbol 309 (the reading's Focus).
    QTest::newRow("New Moon") << int(EventKind::NewMoon) << int(ReadingBody::Sun) << 308 << 0
                              << QString::fromUtf8("New Moon: 9° Aquarius, symbol 309");
    // The ends of the zodiac: 0 Aries is read with Aries 1, symbol 1; 29 Pisces with Pisces 30, symbol 360.
    QTest::newRow("Full Moon at 0 Aries") << int(EventKind::FullMoon) << int(ReadingBody::Moon) << 0 << 0
                                          << QString::fromUtf8("Full Moon: 1° Aries, symbol 1");
    QTest::newRow("Full Moon at 29 Pisces") << int(EventKind::FullMoon) << int(ReadingBody::Moon) << 359 << 0
                                            << QString::fromUtf8("Full Moon: 30° Pisces, symbol 360");
    QTest::newRow("solar eclipse") << int(EventKind::SolarEclipse) << int(ReadingBody::Sun) << 148
                                   << int(EclipseType::Total)
                                   << QString::fromUtf8("Total Solar Eclipse: 29° Leo, symbol 149");
    QTest::newRow("retrograde ingress") << int(EventKind::Ingress) << int(ReadingBody::Mars) << 134
                                        << int(Direction::Retrograde)
                                        << QString::fromUtf8("Ingress: Mars enters 15° Leo, symbol 135, retrograde");
    QTest::newRow("transit") << int(EventKind::Transit) << int(ReadingBody::Saturn) << 308 << int(ReadingBody::Sun)
                             << QString::fromUtf8("Transit: Saturn to natal Sun, 9° Aquarius, symbol 309");
    QTest::newRow("progression") << int(EventKind::Progression) << int(ReadingBody::Moon) << 94 << 0
                                 << QString::fromUtf8("Progressed Moon: 5° Cancer, symbol 95");
}

void TestCalendarFile::summaries() {
    QFETCH(int, kind);
    QFETCH(int, body);
    QFETCH(int, degree);
    QFETCH(int, extra);
    QFETCH(QString, summary);
    TimelineEvent event = eventOf(EventKind(kind), ReadingBody(body), degree, EclipseDay);
    if (event.Kind == EventKind::Ingress || event.Kind == EventKind::Progression)
        event.Motion = Direction(extra);
    if (event.Kind == EventKind::SolarEclipse)
        event.Eclipse = EclipseType(extra);
    if (event.Kind == EventKind::Transit) {
        event.Motion = Direction::Direct;
        event.NatalPoint = ReadingBody(extra);
    }
    QCOMPARE(QString::fromStdString(eventSummary(event)), summary);
}

// The same event found again (a few seconds apart after a change of the engine) keeps its UID; another kind,
// body, natal point, degree or minute gets another.
void TestCalendarFile::uidsNameTheEvent() {
    const TimelineEvent event = eventOf(EventKind::NewMoon, ReadingBody::Sun, 148, EclipseDay);
    const std::string uid = eventUid(event);
    QCOMPARE(QString::fromStdString(uid), QString("20170821T1826-new_moon-sun-148@quillon-sabian-timeline"));
    TimelineEvent nearby = event;
    nearby.JulianDayUT += 10.0 / 86400.0;
    QCOMPARE(eventUid(nearby), uid);

    TimelineEvent other = event;
    other.Kind = EventKind::SolarEclipse;
    QVERIFY(eventUid(other) != uid);
    other = eventOf(EventKind::Transit, ReadingBody::Sun, 148, EclipseDay);
    other.NatalPoint = ReadingBody::Moon;
    TimelineEvent otherPoint = other;
    otherPoint.NatalPoint = ReadingBody::Venus;
    QVERIFY(eventUid(other) != eventUid(otherPoint));
    other = event;
    other.Degree = 149;
    QVERIFY(eventUid(other) != uid);
    other = event;
    other.JulianDayUT += 60.0 / 86400.0;
    QVERIFY(eventUid(other) != uid);
}

void TestCalendarFile::fileShape() {
    const TimelineEvent event = eventOf(EventKind::SolarEclipse, ReadingBody::Sun, 148, EclipseDay);
    const std::string file = calendarFile({calendarEntry(event, "Text, with; marks\nand a second line")},
                                          CivilDateTime{2026, 1, 2, 3, 4, 5});
    const QByteArray bytes = QByteArray::fromStdString(file);
    QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    QVERIFY(bytes.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    QVERIFY(bytes.contains("\r\nDTSTAMP:20260102T030405Z\r\n"));
    QVERIFY(bytes.contains("\r\nDTSTART:20170821T182532Z\r\n"));
    QVERIFY(bytes.contains("\r\nDESCRIPTION:Text\\, with\\; marks\\nand a second line\r\n"));
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("BEGIN:VEVENT"), 1);
}

QTEST_GUILESS_MAIN(TestCalendarFile)
#include "test_calendar_file.moc"
