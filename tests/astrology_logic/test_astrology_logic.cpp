// The astrology reading's logic: the zone table, the checks of the entered values, the key filters, the symbol
// numbers and whole readings.
#include "astrology/logic/AstrologyReading.h"
#include "ephemeris/precise/PreciseEphemeris.h"

#include <QTest>

#include <cmath>

// Checks the astrology logic by table: rows hold inputs with the exact texts, numbers or
// whole-degree positions expected of them. The metatype declarations let entered values, icons,
// input boxes and finished readings travel as columns of those tables. A data slot fills the rows
// first, then the test slot of the same name runs once per row and fetches its columns. Whole
// readings pass through one helper chain that validates the entries, looks up the zone, captures
// the birth data and assembles the result, so these cases cover the steps together. The remaining
// slots compare readings with each other, to show that only the universal instant and the chosen
// engine move a body.
Q_DECLARE_METATYPE(InputBox)
Q_DECLARE_METATYPE(MessageIconKind)
Q_DECLARE_METATYPE(EnteredValues)
Q_DECLARE_METATYPE(AstrologyReading)

namespace {

// Takes the month as people write it, 1 to 12, and stores it counted from 0, so December is held
// as 11. The default date, 1 January 1900, is a valid one, so a row about a name or a coordinate
// cannot fail on its date.
EnteredValues entered(const char* name, const char* lonDeg, const char* lonMin, const char* latDeg, const char* latMin,
                      int month = 1, int day = 1, int year = 1900) {
    return EnteredValues{name, lonDeg, lonMin, latDeg, latMin, month - 1, day, year};
}

// Fills the name and the coordinates with values that pass, so whatever the validation reports can
// only come from the date.
EnteredValues validDate(int month, int day, int year) {
    return entered("JOHN", "0", "0", "0", "0", month, day, year);
}

// A reading as the birth-data window asks for it: validation, zone row, capture, assembly.
AstrologyReading readingFor(int year, int month, int day, int hour, int minute, int zoneRow, const char* lonDeg,
                            const char* lonMin, bool east, bool dst, const char* latDeg = "0", bool south = false) {
    // The latitude minutes are fixed at 0; callers vary just the degrees and the hemisphere.
    const EnteredValues values = entered("ANY NAME", lonDeg, lonMin, latDeg, "0", month, day, year);
    // QVERIFY leaves by a plain return, which a function returning a reading cannot use. A bad row
    // therefore aborts the whole run, while the tables are still being built, instead of yielding
    // a meaningless reading.
    if (Input_Validation(values))
        qFatal("the birth data of a reading case must pass validation");
    // The result is dereferenced unchecked, so the row must lie in the list, 0 to 70.
    const ZoneOffset zone = *Zone_Calculation(zoneRow);
    // The zone is handed over twice because the captured birth data keeps only the magnitudes of
    // its offset; the sign comes from the second argument. Mind the flags as well: the capture
    // takes east, south, daylight saving, while this helper takes daylight saving before south.
    return assembleReading(captureBirthData(values, hour, minute, zone, east, south, dst), zone);
}

// Gathers the degrees into one list so that a single comparison covers all the bodies, in the
// order in which the reading holds them.
QList<int> degreesOf(const AstrologyReading& reading) {
    QList<int> degrees;
    for (const BodyReading& body : reading.Bodies)
        degrees << body.Degree;
    return degrees;
}

// Pads each part with zeros to a fixed width, as in 1985-06-07T14:00, so that two instants can be
// compared as plain text.
QString universalTimeOf(const AstrologyReading& r) {
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d", r.UtYear, r.UtMonth, r.UtDay, r.UtHour, r.UtMinute);
}

}  // namespace

// Needs no fixture: each slot builds its own values, so no slot depends on another having run
// before it.
class TestAstrologyLogic : public QObject {
    Q_OBJECT

private slots:
    // The hours and minutes are what must be added to local time to reach universal time, hence
    // the reversed sign: Alaska/Hawaii at -9.0 gives 9, New Zealand summer at +13.0 gives -13.
    // Hours and minutes carry the same sign, so India is -5 and -30, not -6 and 30.
    void zoneRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("first") << 0 << "Alaska/Hawaii Daylight Time,AHDT,-9.0" << 9 << 0;
        QTest::newRow("start selection") << 29 << "Greenwich Mean Time,GMT,0.0" << 0 << 0;
        QTest::newRow("India, +5.3 is 5 h 30") << 34 << "Indian Time, IST, +5.3" << -5 << -30;
        QTest::newRow("date line west") << 36 << "Int'l Date Line West,IDLW,-12.0" << 12 << 0;
        QTest::newRow("largest correction") << 46 << "New Zealand Std Summer Time,NZST,+13.0" << -13 << 0;
        QTest::newRow("Newfoundland") << 50 << "Newfoundland Standard Time,NST,-3.5" << 3 << 30;
        QTest::newRow("South Australia SAD") << 56 << "South Australia Daylight Time,SAD,+10.5" << -10 << -30;
        QTest::newRow("South Australia SDT") << 57 << "South Australia Daylight Time,SDT,+10.5" << -10 << -30;
        QTest::newRow("universal time") << 61 << "Universal Time, UT, 0.0" << 0 << 0;
        QTest::newRow("last") << 70 << "Yukon War Time,YWT,-8.0" << 8 << 0;
    }
    void zoneRows() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        // The length is passed along with the pointer, so the comparison does not rely on a
        // terminating null after the text.
        QCOMPARE(QString::fromUtf8(TimeZoneTable[std::size_t(row)].ListText.data(),
                                   qsizetype(TimeZoneTable[std::size_t(row)].ListText.size())),
                 text);
        const std::optional<ZoneOffset> zone = Zone_Calculation(row);
        QVERIFY(zone);
        QCOMPARE(int(zone->Hours), hours);
        QCOMPARE(int(zone->Minutes), minutes);
    }

    void noZoneOutsideTheList() {
        // The rows just outside either end, -1 and 71, must give an empty result instead of
        // reading past the table.
        QVERIFY(!Zone_Calculation(-1));
        QVERIFY(!Zone_Calculation(71));
        // Row 29 is the Greenwich row checked above as the start selection; inserting a row before
        // it shifts this number and the row numbers used throughout these tests.
        QCOMPARE(DefaultZoneRow, 29);
    }

    // Every row's correction is its listed offset with the sign reversed (".5", and "+5.3" of India, being half an
    // hour), and the rows run in alphabetical order with letter case ignored.
    void everyRowAgreesWithItsText() {
        for (std::size_t row = 0; row < TimeZoneTable.size(); ++row) {
            const QString text = QString::fromUtf8(TimeZoneTable[row].ListText.data(),
                                                   qsizetype(TimeZoneTable[row].ListText.size()));
            // The offset is the last field after a comma. Some rows have a space after their
            // commas and others none, hence the trimming: "Indian Time, IST, +5.3" yields "+5.3".
            const QString listed = text.section(',', -1).trimmed();
            const int sign = listed.startsWith('-') ? -1 : 1;
            const QString magnitude = listed.startsWith('-') || listed.startsWith('+') ? listed.mid(1) : listed;
            const int whole = magnitude.section('.', 0, 0).toInt();
            // Anything but "0" after the point counts as a half hour, so "+5.3" and "-3.5" both
            // do. A row written without a decimal point would also be taken for a half hour, so
            // whole hours must be listed with ".0".
            const bool half = magnitude.section('.', 1) != "0";
            const ZoneOffset offset = TimeZoneTable[row].Offset;
            // Worked through for Newfoundland, "-3.5": the sign is -1, the whole part 3 and the
            // half is set, so the correction must be 3 hours and 30 minutes.
            QVERIFY2(offset.Hours == -sign * whole && offset.Minutes == (half ? -sign * 30 : 0), qPrintable(text));
            if (row > 0) {
                const QString previous = QString::fromUtf8(TimeZoneTable[row - 1].ListText.data(),
                                                           qsizetype(TimeZoneTable[row - 1].ListText.size()));
                // The comparison is strict, so two rows with the same text fail too. Rows 56 and
                // 57 differ only in their abbreviation, SAD before SDT, and that is enough to
                // order them.
                QVERIFY2(QString::compare(previous, text, Qt::CaseInsensitive) < 0, qPrintable(text));
            }
        }
    }

    // The messages are compared character for character, including the double space before
    // "Minute" and the space before one of the exclamation marks. The checks run in a fixed order,
    // name, longitude, latitude, date, and only the first failure is reported.
    void validation_data() {
        QTest::addColumn<EnteredValues>("values");
        QTest::addColumn<QString>("message");  // empty: valid
        QTest::addColumn<MessageIconKind>("icon");
        QTest::addColumn<InputBox>("focus");
        // Used in two ways: as a filler in valid rows, where the icon is not compared, and as the
        // real expectation for wrong dates, which are reported with the information icon and no
        // box to focus.
        const auto ok = MessageIconKind::Information;
        const auto stop = MessageIconKind::Critical;
        const QString name = "Please Enter Name";
        const QString lonDeg = "Please Enter Value Between 0 And 179 in the Degree of Longitude";
        const QString lonMin = "Please Enter Value Between 0 And 59 in the  Minute of Longitude";
        const QString latDeg = "Please Enter Value Between 0 And 89 in the Degree of Latitude";
        const QString latMin = "Please Enter Value Between 0 And 59 in the  Minute of Latitude";
        const QString february = "Please Enter Correct Date Or Month!";
        const QString thirtyDays = "Please Enter Correct Date Or Month !";

        QTest::newRow("fresh window: name first") << entered("", "", "", "", "") << name << stop << InputBox::Name;
        // Spaces are trimmed before the name is tested for emptiness, but a tab is not, so the tab
        // row below counts as a name.
        QTest::newRow("three spaces are no name")
            << entered("   ", "0", "0", "0", "0") << name << stop << InputBox::Name;
        QTest::newRow("wrong name and longitude: name only")
            << entered("", "999", "0", "0", "0") << name << stop << InputBox::Name;
        QTest::newRow("trailing space in a name passes")
            << entered("JOHN ", "0", "0", "0", "0") << "" << ok << InputBox::None;
        QTest::newRow("a tab is not trimmed") << entered("\t", "0", "0", "0", "0") << "" << ok << InputBox::None;

        // All four coordinates stand at their highest accepted value at once; the rows that follow
        // go one past each limit.
        QTest::newRow("longitude 179") << entered("A", "179", "59", "89", "59") << "" << ok << InputBox::None;
        QTest::newRow("longitude 180") << entered("A", "180", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("empty longitude") << entered("A", "", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("spaces only") << entered("A", "   ", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("pasted 12a") << entered("A", "12a", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("pasted 1 2") << entered("A", "1 2", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("minus sign") << entered("A", "-1", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("plus sign") << entered("A", "+5", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("decimal point") << entered("A", "1.5", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        QTest::newRow("tab before digits") << entered("A", "\t7", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        // The value must be refused as out of range, not wrapped round by integer overflow into
        // something that happens to fit.
        QTest::newRow("a run of digits too long for any integer")
            << entered("A", "99999999999999999999999", "0", "0", "0") << lonDeg << stop << InputBox::LonDeg;
        // Spaces around the digits and leading zeros do not matter: " 7 " is 7 and "0089" is 89,
        // still within the latitude limit.
        QTest::newRow("spaces around 7, leading zeros")
            << entered("A", " 7 ", "007", "0089", "00") << "" << ok << InputBox::None;
        // The counterpart of the overlong number above: the text is just as long, but its value is
        // 179, so a check by length alone would wrongly refuse it.
        QTest::newRow("many leading zeros")
            << entered("A", "000000000000000000000179", "0", "0", "0") << "" << ok << InputBox::None;

        QTest::newRow("longitude minutes 60")
            << entered("A", "0", "60", "0", "0") << lonMin << stop << InputBox::LonMin;
        QTest::newRow("empty longitude minutes")
            << entered("A", "0", "", "0", "0") << lonMin << stop << InputBox::LonMin;
        QTest::newRow("latitude 90") << entered("A", "0", "0", "90", "0") << latDeg << stop << InputBox::LatDeg;
        QTest::newRow("empty latitude") << entered("A", "0", "0", "", "0") << latDeg << stop << InputBox::LatDeg;
        QTest::newRow("latitude minutes 60") << entered("A", "0", "0", "0", "60") << latMin << stop << InputBox::LatMin;
        QTest::newRow("empty latitude minutes")
            << entered("A", "0", "0", "0", "") << latMin << stop << InputBox::LatMin;
        // Both the latitude minutes and the date, 30 February, are wrong here; the message must be
        // about the minutes, which shows that the date is checked last.
        QTest::newRow("latitude minutes before the date")
            << entered("A", "0", "0", "0", "x", 2, 30, 2000) << latMin << stop << InputBox::LatMin;

        QTest::newRow("29 February 2000") << validDate(2, 29, 2000) << "" << ok << InputBox::None;
        // 1900 divides by 4 but is no leap year, so 29 February is refused here and accepted for
        // 2000 in the row above.
        QTest::newRow("29 February 1900") << validDate(2, 29, 1900) << february << ok << InputBox::None;
        QTest::newRow("29 February 1999") << validDate(2, 29, 1999) << february << ok << InputBox::None;
        QTest::newRow("30 February 2000") << validDate(2, 30, 2000) << february << ok << InputBox::None;
        QTest::newRow("31 February 2000") << validDate(2, 31, 2000) << february << ok << InputBox::None;
        QTest::newRow("28 February 1900") << validDate(2, 28, 1900) << "" << ok << InputBox::None;
        QTest::newRow("29 April 1900") << validDate(4, 29, 1900) << "" << ok << InputBox::None;
        QTest::newRow("29 January 1999") << validDate(1, 29, 1999) << "" << ok << InputBox::None;
        QTest::newRow("29 December 2050") << validDate(12, 29, 2050) << "" << ok << InputBox::None;
        // The months of 30 days have a message of their own, which differs from that for February
        // only in the space before the exclamation mark.
        QTest::newRow("31 April") << validDate(4, 31, 2000) << thirtyDays << ok << InputBox::None;
        QTest::newRow("31 June") << validDate(6, 31, 2000) << thirtyDays << ok << InputBox::None;
        QTest::newRow("31 September") << validDate(9, 31, 2000) << thirtyDays << ok << InputBox::None;
        QTest::newRow("31 November") << validDate(11, 31, 2000) << thirtyDays << ok << InputBox::None;
        QTest::newRow("30 April") << validDate(4, 30, 2000) << "" << ok << InputBox::None;
        QTest::newRow("31 January") << validDate(1, 31, 2000) << "" << ok << InputBox::None;
        QTest::newRow("31 December") << validDate(12, 31, 2050) << "" << ok << InputBox::None;
    }
    void validation() {
        QFETCH(EnteredValues, values);
        QFETCH(QString, message);
        QFETCH(MessageIconKind, icon);
        QFETCH(InputBox, focus);
        const std::optional<ValidationFailure> failure = Input_Validation(values);
        if (message.isEmpty()) {
            // The message is read only when there is a failure, since an empty optional must not
            // be dereferenced. For valid rows the test ends here, so their icon and focus columns
            // are never compared.
            QVERIFY2(!failure, failure ? failure->Message.c_str() : "");
            return;
        }
        QVERIFY(failure);
        QCOMPARE(QString::fromStdString(failure->Message), message);
        QCOMPARE(failure->Icon, icon);
        QCOMPARE(failure->Focus, focus);
    }

    // Covers the Gregorian rule: a year divisible by 4 is a leap year, except full centuries that
    // do not divide by 400. So 2000 and 2400 qualify, 1900 and 2100 do not.
    void leapYears() {
        QVERIFY(Is_Leap_Year(2000));
        QVERIFY(Is_Leap_Year(1996));
        QVERIFY(Is_Leap_Year(2400));
        QVERIFY(!Is_Leap_Year(1900));
        QVERIFY(!Is_Leap_Year(1999));
        QVERIFY(!Is_Leap_Year(2100));
    }

    // Backspace, code 8, is the one control key let through; Enter and the code of Ctrl+V are
    // refused. The last two rows are digits in Unicode but not in ASCII, so a filter built on a
    // general "is a digit" test would fail them.
    void digitFilter_data() {
        QTest::addColumn<uint>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << uint('0') << true;
        QTest::newRow("9") << uint('9') << true;
        QTest::newRow("Backspace") << 8u << true;
        QTest::newRow("minus") << uint('-') << false;
        QTest::newRow("point") << uint('.') << false;
        QTest::newRow("space") << uint(' ') << false;
        QTest::newRow("letter") << uint('a') << false;
        QTest::newRow("Enter") << 13u << false;
        QTest::newRow("Ctrl+V") << 22u << false;
        QTest::newRow("Arabic-Indic three") << 0x0663u << false;
        QTest::newRow("full-width one") << 0xFF11u << false;
    }
    void digitFilter() {
        QFETCH(uint, key);
        QFETCH(bool, accepted);
        const KeyVerdict verdict = Digit_Filter(char32_t(key));
        QCOMPARE(verdict.accepted, accepted);
        // An accepted digit comes back unchanged, unlike a letter, which the letter filter may
        // turn into a capital.
        if (accepted) {
            QCOMPARE(uint(verdict.key), key);
        } else {
            QCOMPARE(QString::fromStdString(verdict.Message), QString("Only Numbers Are Accepted"));
            QCOMPARE(verdict.Icon, MessageIconKind::Critical);
        }
    }

    // The refused characters @, [, ` and { are the direct neighbours of the two letter ranges, so
    // a limit that is off by one shows up here. Enter is accepted, though the digit filter refuses
    // it. The 0 in the last column of refused rows is a filler that is not compared.
    void letterFilter_data() {
        QTest::addColumn<uint>("key");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<uint>("inserted");
        QTest::newRow("A") << uint('A') << true << uint('A');
        QTest::newRow("Z") << uint('Z') << true << uint('Z');
        QTest::newRow("a becomes A") << uint('a') << true << uint('A');
        QTest::newRow("z becomes Z") << uint('z') << true << uint('Z');
        QTest::newRow("space") << uint(' ') << true << uint(' ');
        QTest::newRow("Enter") << 13u << true << 13u;
        QTest::newRow("Backspace") << 8u << true << 8u;
        QTest::newRow("digit 7") << uint('7') << false << 0u;
        QTest::newRow("hyphen") << uint('-') << false << 0u;
        QTest::newRow("@ before A") << uint('@') << false << 0u;
        QTest::newRow("[ after Z") << uint('[') << false << 0u;
        QTest::newRow("` before a") << uint('`') << false << 0u;
        QTest::newRow("{ after z") << uint('{') << false << 0u;
        QTest::newRow("e acute") << 0xE9u << false << 0u;
        QTest::newRow("Tab") << 9u << false << 0u;
        QTest::newRow("Ctrl+C") << 3u << false << 0u;
    }
    void letterFilter() {
        QFETCH(uint, key);
        QFETCH(bool, accepted);
        QFETCH(uint, inserted);
        const KeyVerdict verdict = Letter_Filter(char32_t(key));
        QCOMPARE(verdict.accepted, accepted);
        if (accepted) {
            QCOMPARE(uint(verdict.key), inserted);
        } else {
            QCOMPARE(QString::fromStdString(verdict.Message), QString("Please Enter only Letters"));
            // A refused letter is reported with the information icon, a refused digit with the
            // critical one.
            QCOMPARE(verdict.Icon, MessageIconKind::Information);
        }
    }

    // The three numbers follow one another on a circle running from 1 to 360, with no 0: degree 0
    // becomes 360 and the number after 360 is 1. So 359 gives 359, 360, 1. The label counts 1 to
    // 30 within a sign: 280 lies 10 past the 270 degrees of the nine signs before it, hence 10
    // Capricorn, and 360 is 30 Pisces.
    void symbolNumbers_data() {
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("karmic");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("quest");
        QTest::addColumn<QString>("karmicLabel");
        QTest::newRow("0 counts as 360") << 0 << 360 << 1 << 2 << QString::fromUtf8("30\u00BA Pisces");
        QTest::newRow("29") << 29 << 29 << 30 << 31 << QString::fromUtf8("29\u00BA Aries");
        QTest::newRow("280") << 280 << 280 << 281 << 282 << QString::fromUtf8("10\u00BA Capricorn");
        QTest::newRow("358") << 358 << 358 << 359 << 360 << QString::fromUtf8("28\u00BA Pisces");
        QTest::newRow("359 wraps the quest") << 359 << 359 << 360 << 1 << QString::fromUtf8("29\u00BA Pisces");
        QTest::newRow("360") << 360 << 360 << 1 << 2 << QString::fromUtf8("30\u00BA Pisces");
    }
    void symbolNumbers() {
        QFETCH(int, degree);
        QFETCH(int, karmic);
        QFETCH(int, focus);
        QFETCH(int, quest);
        QFETCH(QString, karmicLabel);
        const SymbolTriple triple = Symbol_Numbers(degree);
        QCOMPARE(int(triple.Karmic), karmic);
        QCOMPARE(int(triple.Focus), focus);
        QCOMPARE(int(triple.Quest), quest);
        // The label is made from the first number of the triple, not from the raw degree, so
        // degree 0 is labelled 30 Pisces.
        QCOMPARE(QString::fromStdString(DegreeLabel(triple.Karmic)), karmicLabel);
    }

    void captureKeepsTheNameAndTheZoneMagnitudes() {
        // The spaces and zeros are deliberate: the name must keep its outer spaces, while the
        // numbers lose theirs. "051" must be read as decimal 51, not as octal, which would be 41.
        EnteredValues values = entered(" Mary Smith ", " 007 ", "13", "051", " 30", 12, 31, 1999);
        // Row 34 is the Indian zone with a correction of -5 and -30, so the 5 and 30 expected
        // below show that the sign is dropped.
        const BirthData birth = captureBirthData(values, 23, 59, *Zone_Calculation(34), false, true, true);
        QCOMPARE(QString::fromStdString(birth.Name), QString(" Mary Smith "));
        QCOMPARE(int(birth.Month), 12);
        QCOMPARE(int(birth.Day), 31);
        QCOMPARE(int(birth.Year), 1999);
        QCOMPARE(int(birth.Hour), 23);
        QCOMPARE(int(birth.Minute), 59);
        QCOMPARE(int(birth.ZoneHours), 5);
        QCOMPARE(int(birth.ZoneMinutes), 30);
        QCOMPARE(int(birth.LonDeg), 7);
        QCOMPARE(int(birth.LonMin), 13);
        QCOMPARE(int(birth.LatDeg), 51);
        QCOMPARE(int(birth.LatMin), 30);
        QVERIFY(!birth.IsEast);
        QVERIFY(birth.IsSouth);
        QVERIFY(birth.IsDST);
    }

    // Whole readings, to the exact whole degree, in result-window order: Sun, Moon, Mercury, Venus, Mars,
    // Jupiter, Saturn. Each body's longitude lies on the mean equinox of the birth date, and all seven are
    // computed for one universal instant.
    void readings_data() {
        // Each reading is assembled while the table is filled; the test slot only compares it.
        QTest::addColumn<AstrologyReading>("reading");
        QTest::addColumn<QString>("universal");
        QTest::addColumn<QList<int>>("degrees");
        QTest::newRow("2000-01-01 12:00 GMT") << readingFor(2000, 1, 1, 12, 0, 29, "0", "0", false, false)
                                              << "2000-01-01T12:00" << QList<int>{280, 223, 271, 241, 327, 25, 40};
        // The Sun stands at 0 here, just past the equinox, so this row takes a whole reading
        // through the case where degree 0 counts as 360 in the symbol numbers.
        QTest::newRow("2000-03-21 00:00 GMT") << readingFor(2000, 3, 21, 0, 0, 29, "0", "0", false, false)
                                              << "2000-03-21T00:00" << QList<int>{0, 190, 334, 339, 28, 36, 44};
        QTest::newRow("1900-01-01 00:00 GMT") << readingFor(1900, 1, 1, 0, 0, 29, "0", "0", false, false)
                                              << "1900-01-01T00:00" << QList<int>{280, 272, 259, 306, 283, 241, 267};
        // Midnight less 5 hours 30 is 18:30 on the day before, so the date has to step back along
        // with the time.
        QTest::newRow("1947-08-15 00:00 IST, 77 13 East")
            << readingFor(1947, 8, 15, 0, 0, 34, "77", "13", true, false) << "1947-08-14T18:30"
            << QList<int>{141, 117, 126, 135, 90, 229, 133};
        // Daylight saving takes 10:00 back to 9:00, and the 5 hours of the zone then lead to
        // 14:00.
        QTest::newRow("1985-06-07 10:00 EST daylight saving, 74 00 West")
            << readingFor(1985, 6, 7, 10, 0, 27, "74", "00", false, true) << "1985-06-07T14:00"
            << QList<int>{76, 314, 76, 31, 88, 317, 233};
        QTest::newRow("1985-07-20 14:00 CET, 3 42 West")
            << readingFor(1985, 7, 20, 14, 0, 20, "3", "42", false, false) << "1985-07-20T13:00"
            << QList<int>{117, 149, 143, 75, 117, 313, 231};
        // This row's zone already contains the summer hour, 09:15 becoming 08:15, so the
        // daylight-saving flag stays off; setting it would take the hour away twice.
        QTest::newRow("1990-06-10 09:15 BST, 0 07 West")
            << readingFor(1990, 6, 10, 9, 15, 16, "0", "07", false, false) << "1990-06-10T08:15"
            << QList<int>{79, 280, 57, 42, 7, 104, 294};
        QTest::newRow("2050-12-31 23:59 GMT") << readingFor(2050, 12, 31, 23, 59, 29, "0", "0", false, false)
                                              << "2050-12-31T23:59" << QList<int>{280, 144, 258, 233, 5, 155, 307};
    }
    void readings() {
        QFETCH(AstrologyReading, reading);
        QFETCH(QString, universal);
        QFETCH(QList<int>, degrees);
        QCOMPARE(universalTimeOf(reading), universal);
        QCOMPARE(degreesOf(reading), degrees);
        // Starts above any possible result, since the distance to the nearest whole degree is at
        // most one half; the first body therefore replaces it.
        double closest = 1;
        for (std::size_t b = 0; b < reading.Bodies.size(); ++b) {
            const BodyReading& body = reading.Bodies[b];
            // Code elsewhere in these tests uses the enumeration value as the index into the
            // bodies, which holds only while both keep the same order.
            QCOMPARE(body.Body, ReadingBody(b));
            QCOMPARE(double(body.Degree), std::floor(body.Longitude));
            const SymbolTriple expected = Symbol_Numbers(body.Degree);
            QCOMPARE(body.Symbols.Karmic, expected.Karmic);
            QCOMPARE(body.Symbols.Focus, expected.Focus);
            QCOMPARE(body.Symbols.Quest, expected.Quest);
            const double fraction = body.Longitude - body.Degree;
            // Measures the distance to the whole degree below and above: 280.37 gives 0.37 and
            // 0.63, so 0.37 counts. The smaller the result, the smaller the change in the
            // calculation that would tip an expected degree; it is only logged and fails nothing.
            closest = std::min({closest, fraction, 1 - fraction});
        }
        qInfo("closest longitude to a whole degree: %.6f degree", closest);
    }

    void daylightSavingIsTheHourBefore() {
        const AstrologyReading summer = readingFor(1985, 6, 7, 10, 0, 27, "74", "0", false, true);
        const AstrologyReading standard = readingFor(1985, 6, 7, 9, 0, 27, "74", "0", false, false);
        QCOMPARE(universalTimeOf(summer), universalTimeOf(standard));
        // Compares with == because QCOMPARE accepts doubles that are merely very close. Both
        // births lead to the same instant, 14:00, so the results must be identical.
        for (std::size_t b = 0; b < 7; ++b)
            QVERIFY(summer.Bodies[b].Longitude == standard.Bodies[b].Longitude);
    }

    // The place of birth does not move any body: not the longitude, not its hemisphere, not the latitude.
    void thePlaceDoesNotEnter() {
        // Date, clock time and zone row are the same in all the readings here; only the place
        // varies, up to nearly 180 degrees West and 89 South.
        const AstrologyReading reference = readingFor(1990, 6, 10, 9, 15, 16, "0", "7", false, false);
        const AstrologyReading others[] = {
            readingFor(1990, 6, 10, 9, 15, 16, "0", "7", true, false),
            readingFor(1990, 6, 10, 9, 15, 16, "0", "0", true, false),
            readingFor(1990, 6, 10, 9, 15, 16, "179", "59", false, false, "89", true),
            readingFor(1990, 6, 10, 9, 15, 16, "120", "0", true, false, "33", false),
        };
        for (const AstrologyReading& other : others)
            for (std::size_t b = 0; b < 7; ++b)
                QVERIFY(other.Bodies[b].Longitude == reference.Bodies[b].Longitude);
    }

    // A reading depends on the universal instant alone: a birth in a far zone equals the birth at the same
    // instant on Greenwich time, across a day, a month and a year boundary.
    void oneInstantWhateverTheZone_data() {
        QTest::addColumn<AstrologyReading>("local");
        QTest::addColumn<AstrologyReading>("greenwich");
        // 00:30 less 13 hours is 11:30 on 31 December 1899, so day, month and year all step back.
        QTest::newRow("New Zealand summer into 1899") << readingFor(1900, 1, 1, 0, 30, 46, "174", "46", true, false)
                                                      << readingFor(1899, 12, 31, 11, 30, 29, "0", "0", false, false);
        // The opposite direction: 23:59 plus 12 hours is 11:59 on 1 January 2051.
        QTest::newRow("Date line west into 2051") << readingFor(2050, 12, 31, 23, 59, 36, "0", "0", false, false)
                                                  << readingFor(2051, 1, 1, 11, 59, 29, "0", "0", false, false);
        // 22:45 less the summer hour is 21:45, and 3 hours 30 more is 01:15 on 1 March. The day
        // after 28 February 2000 is the 29th, so a wrong leap-year rule would break this row.
        QTest::newRow("Newfoundland summer over a leap day")
            << readingFor(2000, 2, 29, 22, 45, 50, "52", "43", false, true)
            << readingFor(2000, 3, 1, 1, 15, 29, "0", "0", false, false);
    }
    void oneInstantWhateverTheZone() {
        QFETCH(AstrologyReading, local);
        QFETCH(AstrologyReading, greenwich);
        QCOMPARE(universalTimeOf(local), universalTimeOf(greenwich));
        double largest = 0;
        for (std::size_t b = 0; b < 7; ++b) {
            QCOMPARE(local.Bodies[b].Degree, greenwich.Bodies[b].Degree);
            largest = std::max(largest, std::fabs(local.Bodies[b].Longitude - greenwich.Bodies[b].Longitude));
        }
        qInfo("largest longitude difference: %.3g degree", largest);
        // Leaves room for rounding, but not for a wrong minute: the Sun alone moves about 0.0007
        // degree in that time.
        QVERIFY(largest < 1e-9);
    }

    // The precise engine is chosen per reading: the same birth instant, the precise engine's positions and the
    // reading says which engine placed them; without the choice the mean-orbit engine serves.
    void precisePositionsOnRequest() {
        const EnteredValues values = entered("ANN LEE", "74", "0", "40", "0", 6, 7, 1985);
        const ZoneOffset zone = *Zone_Calculation(27);
        const BirthData birth = captureBirthData(values, 10, 0, zone, false, false, true);
        // No engine is named here, so this call also checks the default.
        const AstrologyReading meanOrbit = assembleReading(birth, zone);
        const AstrologyReading precise = assembleReading(birth, zone, PositionEngine::Precise);
        QCOMPARE(meanOrbit.Engine, PositionEngine::MeanOrbit);
        QCOMPARE(precise.Engine, PositionEngine::Precise);
        QCOMPARE(universalTimeOf(precise), universalTimeOf(meanOrbit));

        // Asks the engine directly for the universal instant of this birth, 14:00, with the month
        // counted from 1. The reading must hand these positions on unaltered.
        const PrecisePositions expected = precisePositionsAt({1985, 6, 7, 14, 0});
        // The engine keeps the Moon apart from the planets, while the reading has it second; the
        // list is put into the reading's order so that one index serves both.
        const double inWindowOrder[7] = {expected.Planets[std::size_t(PlanetBody::Sun)].Longitude,
                                         expected.Moon.Longitude,
                                         expected.Planets[std::size_t(PlanetBody::Mercury)].Longitude,
                                         expected.Planets[std::size_t(PlanetBody::Venus)].Longitude,
                                         expected.Planets[std::size_t(PlanetBody::Mars)].Longitude,
                                         expected.Planets[std::size_t(PlanetBody::Jupiter)].Longitude,
                                         expected.Planets[std::size_t(PlanetBody::Saturn)].Longitude};
        for (std::size_t b = 0; b < 7; ++b) {
            QCOMPARE(precise.Bodies[b].Longitude, inWindowOrder[b]);
            QCOMPARE(precise.Bodies[b].Degree, int(std::floor(inWindowOrder[b])));
            QCOMPARE(precise.Bodies[b].Symbols.Karmic, Symbol_Numbers(precise.Bodies[b].Degree).Karmic);
        }
        // Jupiter stood at 316.95 degrees; the mean orbit puts it past 317.
        QCOMPARE(precise.Bodies[std::size_t(ReadingBody::Jupiter)].Degree, 316);
        // The same birth appears in the table of whole readings with the same 317, so a change to
        // the mean orbit shows in both places.
        QCOMPARE(meanOrbit.Bodies[std::size_t(ReadingBody::Jupiter)].Degree, 317);
    }

    // Here degrees within a sign run from 0 to 29, unlike the symbol labels with their 1 to 30.
    // For the Sun, 280.3689257 less 270 leaves 10 degrees, and 0.3689257 times 60 is 22.1, so 22
    // minutes.
    void positionText_data() {
        QTest::addColumn<int>("body");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("precise");
        QTest::addColumn<QString>("text");
        QTest::newRow("the worked example's Sun")
            << 0 << 280.3689257 << true << QString::fromUtf8("Sun at 10\u00b022\u2032 Capricorn, precise positions");
        QTest::newRow("0 Aries") << 1 << 0.0 << false
                                 << QString::fromUtf8("Moon at 0\u00b000\u2032 Aries, positions from mean orbits");
        // Minutes are cut, not rounded: 0.99999 of a degree is 59.9994 minutes and stays 59.
        // Rounding up would give 60 minutes, or push the position into the next sign.
        QTest::newRow("minutes round down")
            << 6 << 359.99999 << true << QString::fromUtf8("Saturn at 29\u00b059\u2032 Pisces, precise positions");
        QTest::newRow("360 is 0 Aries") << 4 << 360.0 << false
                                        << QString::fromUtf8(
                                               "Mars at 0\u00b000\u2032 Aries, positions from mean orbits");
        // 30.01 is 0.01 degree into Taurus, that is 0.6 minute, which is cut to 0.
        QTest::newRow("a sign's first minute")
            << 5 << 30.01 << true << QString::fromUtf8("Jupiter at 0\u00b000\u2032 Taurus, precise positions");
    }
    void positionText() {
        QFETCH(int, body);
        QFETCH(double, longitude);
        QFETCH(bool, precise);
        QFETCH(QString, text);
        // The symbol numbers are left at their defaults, because the expected texts consist only
        // of body, position and engine.
        const BodyReading reading{ReadingBody(body), longitude, int(std::floor(longitude)), {}};
        QCOMPARE(QString::fromStdString(
                     positionTextOf(reading, precise ? PositionEngine::Precise : PositionEngine::MeanOrbit)),
                 text);
    }
};

// Runs without creating an application object, which is enough here: no slot needs an event loop
// or a window.
QTEST_APPLESS_MAIN(TestAstrologyLogic)
#include "test_astrology_logic.moc"
