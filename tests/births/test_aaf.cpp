// The AAF exchange format: saved births written and read back give the same births to the minute (odd zones,
// the ends of the year range, a local-mean-time place, names that do not fit the format); hostile files give
// a reason per line, keep memory bounded and import nothing from a record they cannot read.
#include "atlas/PlaceAtlas.h"
#include "births/AafImport.h"
#include "births/SavedBirthClock.h"
#include "tests/doubles/MemoryBirthStore.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QRegularExpression>
#include <QTest>

#include <sys/resource.h>

#include <clocale>
#include <sstream>
#include <streambuf>

// Sends births and hand-written records through exportAaf and importAaf by way of streams in
// memory, then judges the outcome by the births in a MemoryBirthStore, the summary's list of
// problems, or the text made from that summary. Many tests are tables: a slot ending in _data
// fills the rows, and the slot of the same name without the ending runs once per row. The helpers
// before the class supply births, a comparable text of a birth, streams that are huge or break
// off, a temporary locale and the peak memory. Tests that import make their own store, so births
// never pass from one row to the next; the clock history and the atlas are shared.
Q_DECLARE_METATYPE(SavedBirth)

namespace {
// The importer gets a function that fetches the atlas, not the atlas itself, so setting up this
// constant does not yet call builtInAtlas.
const AtlasSource Atlas = [] { return &builtInAtlas(); };

// Nothing is checked here, which lets the export tests build a month 13 or an hour 25. Fields not
// set below (the seconds, the hemispheres, Place, TimeKnown) keep the defaults of SavedBirth; a
// caller that needs another value sets it afterwards.
SavedBirth birthAt(std::string name, int year, int month, int day, int hour, int minute, int row, bool dst) {
    SavedBirth b;
    b.Name = std::move(name);
    b.Year = year;
    b.Month = month;
    b.Day = day;
    b.Hour = hour;
    b.Minute = minute;
    b.ZoneRow = row;
    b.IsDST = dst;
    // The coordinates are the 49n05 and 8e11 of the hand-written Kandel records, whatever zone row
    // is asked for. In these tests a birth's row need not suit its coordinates.
    b.LonDeg = 8;
    b.LonMin = 11;
    b.LatDeg = 49;
    b.LatMin = 5;
    b.City = "Kandel";
    b.Country = "D";
    return b;
}

// Everything an AAF file says of a birth, as text, for comparing.
QString moment(const SavedBirth& b, const ClockHistory& history) {
    // Universal time is worked out from the birth's zone, so a birth read back with the right
    // local time but the wrong zone still gives a different text. Seconds are left out, and the
    // round trip compares them separately.
    const CivilDateTime ut = savedBirthUniversalTime(b, history);
    // Each arg call fills the lowest-numbered marker still open, so the calls must follow the
    // order of the numbers. Nothing is padded with zeros: 11:04 at 49n05 comes out as "11:4" and
    // "49n5", and the expected texts further down are written that way.
    return QStringLiteral("%1-%2-%3 %4:%5 local, %6-%7-%8 %9:%10 UT, %11%12%13 %14%15%16")
        .arg(b.Year)
        .arg(b.Month)
        .arg(b.Day)
        .arg(b.Hour)
        .arg(b.Minute)
        .arg(ut.Year)
        .arg(ut.Month)
        .arg(ut.Day)
        .arg(ut.Hour)
        .arg(ut.Minute)
        .arg(b.LatDeg)
        .arg(b.IsSouth ? "s" : "n")
        .arg(b.LatMin)
        .arg(b.LonDeg)
        .arg(b.IsEast ? "e" : "w")
        .arg(b.LonMin);
}

// A stream of `size` bytes of one character and no line break, made as it is read.
class EndlessLine : public std::streambuf {
public:
    // One block of 65536 bytes is handed out again and again, so a stream of 2^30 bytes takes
    // 16384 refills but costs the test itself just 64 KiB.
    explicit EndlessLine(std::uint64_t size) : m_left(size), m_chunk(1 << 16, 'A') {}

protected:
    int_type underflow() override {
        if (m_left == 0)
            return traits_type::eof();
        // The last block may be shorter than the others. std::min needs one type for both
        // arguments, hence the explicit 64-bit one; the result is at most 65536, so the cast back
        // to size_t loses nothing.
        const std::size_t n = std::size_t(std::min<std::uint64_t>(m_left, m_chunk.size()));
        m_left -= n;
        // The block is not filled afresh, as its characters are all the same: moving the read
        // pointer back to its start is enough.
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + n);
        // underflow has to return the next character without consuming it, so the read pointer
        // stays on the first one.
        return traits_type::to_int_type(m_chunk[0]);
    }

private:
    std::uint64_t m_left;
    std::string m_chunk;
};

// The process runs under `name` (all categories, as QApplication sets the user's) until the end of the scope.
class ProcessLocale {
public:
    // With a null name setlocale just reports the current locale. The string it returns may be
    // overwritten by the next call, so it is copied into m_before before the body changes
    // anything.
    explicit ProcessLocale(const QByteArray& name) : m_before(std::setlocale(LC_ALL, nullptr)) {
        // An empty name means "leave the locale alone" and counts as success. It must not reach
        // setlocale, which takes an empty string as a request for the locale of the user's
        // environment.
        m_ok = name.isEmpty() || std::setlocale(LC_ALL, name.constData()) != nullptr;
    }
    // The check macros leave a test by returning from it, so restoring in the destructor also
    // covers a failed or skipped row; later rows would otherwise run under the wrong locale.
    ~ProcessLocale() { std::setlocale(LC_ALL, m_before.c_str()); }
    // A copy would put the old locale back a second time, at the end of its own scope.
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool ok() const { return m_ok; }

private:
    std::string m_before;
    bool m_ok = true;
};

// The bytes of `text`, then a read error (as a disk's EIO): the stream's buffer throws, as a file's does.
class FailingAfter : public std::streambuf {
public:
    // failAt must not exceed the length of the text, since underflow computes its pointers from it
    // without looking at the size. With 0 the first read fails.
    FailingAfter(std::string text, std::size_t failAt) : m_text(std::move(text)), m_failAt(failAt) {}

protected:
    int_type underflow() override {
        // An istream catches what its buffer throws and sets badbit, unless it was told to pass
        // exceptions on. The reader therefore sees a broken stream, which differs from a plain end
        // of file.
        if (m_given == m_failAt)
            throw std::ios_base::failure("Input/output error");
        // The block is cut at failAt so that no byte beyond it is given. With failAt at 5000 the
        // reader gets 4096 bytes, then 904, then the error.
        const std::size_t n = std::min<std::size_t>(4096, m_failAt - m_given);
        char* start = m_text.data() + m_given;
        m_given += n;
        setg(start, start, start + n);
        return traits_type::to_int_type(*start);
    }

private:
    std::string m_text;
    // Counts the bytes made available to the stream, which may be ahead of those the reader has
    // taken.
    std::size_t m_given = 0;
    std::size_t m_failAt;
};

// This is the highest resident size since the process started, in KiB on Linux. It never falls
// when memory is freed, so a caller can only measure growth beyond the earlier peak.
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

// Qt Test runs the slots on one object, so the history is built once. The round trip uses it on
// both sides of the comparison; the other tests add Julian days and universal times written out as
// fixed values.
class TestAaf : public QObject {
    Q_OBJECT
    BuiltInClockHistory history;

private slots:
    void writtenAndReadBackGivesTheSameBirth_data() {
        QTest::addColumn<SavedBirth>("birth");
        // The name has an expected value of its own because the format cannot hold every name as
        // typed: " SMITH, JOHN " loses its comma and outer spaces and returns as "SMITH JOHN".
        QTest::addColumn<QString>("nameReadBack");
        QTest::addColumn<QByteArray>("locale");  // the process's locale while writing and reading
        QTest::newRow("CET row") << birthAt("JANE DOE", 1970, 9, 27, 11, 4, 20, false) << "JANE DOE" << QByteArray();
        // In this locale C number formatting writes a comma for the decimal point, and
        // 2440856.919444 would then fall apart into two fields of a comma-separated record.
        QTest::newRow("CET row under a decimal-comma locale")
            << birthAt("JANE DOE", 1970, 9, 27, 11, 4, 20, false) << "JANE DOE" << QByteArray("de_DE.UTF-8");
        QTest::newRow("one-word name") << birthAt("CHER", 1946, 5, 20, 7, 25, 54, true) << "CHER" << QByteArray();
        // Late evening west of Greenwich moves universal time to the next day, here from 29
        // February to 1 March, so both directions of the conversion have to know the leap day.
        SavedBirth newfoundland = birthAt("MARY ANN SMITH", 1988, 2, 29, 23, 45, 50, true);
        newfoundland.IsEast = false;
        newfoundland.LonDeg = 52;
        newfoundland.LonMin = 43;
        QTest::newRow("half-hour zone west, summer time, leap day") << newfoundland << "MARY ANN SMITH" << QByteArray();
        SavedBirth india = birthAt("RAVI", 2001, 1, 26, 8, 46, 34, false);
        // The comparison by minutes would not notice lost seconds; this value, together with the
        // separate check of Second, does.
        india.Second = 37;
        QTest::newRow("India, seconds kept") << india << "RAVI" << QByteArray();
        // At +13 h local midnight is 11:00 UT on 31 December 1899. The year range must therefore
        // be applied to the local date: a check of the Julian day in universal time would refuse
        // this birth.
        SavedBirth first = birthAt("FIRST", 1900, 1, 1, 0, 0, 46, false);
        first.IsSouth = true;
        QTest::newRow("1900-01-01 00:00 at +13 h, universal time in 1899") << first << "FIRST" << QByteArray();
        // The mirror case: 23:59 at -12 h is 11:59 UT on 1 January 2051, while the local date is
        // still the last one allowed.
        QTest::newRow("2050-12-31 23:59 at -12 h, universal time in 2051")
            << birthAt("LAST", 2050, 12, 31, 23, 59, 36, false) << "LAST" << QByteArray();
        QTest::newRow("commas and spaces in the name")
            << birthAt(" SMITH, JOHN ", 1960, 7, 4, 12, 0, 27, true) << "SMITH JOHN" << QByteArray();
        SavedBirth amsterdam = birthAt("JAN", 1935, 6, 1, 12, 0, 41, true);
        amsterdam.City = "Amsterdam";
        amsterdam.State = "North Holland";
        amsterdam.Country = "Netherlands";
        // The decimal degrees agree with the whole minutes set below: 0.37403 of a degree is 22.4
        // minutes and 0.88969 is 53.4, giving 52n22 and 4e53.
        amsterdam.Place = SavedPlace{"Amsterdam", "North Holland", "Netherlands",     "NL",
                                     52.37403,    4.88969,         "Europe/Amsterdam"};
        // The clock then comes from the zone of the place and not from row 41. At +1:19:32, noon
        // in Amsterdam is 10:40:28 UT.
        amsterdam.ZoneFollowsPlace = true;
        amsterdam.LatDeg = 52;
        amsterdam.LatMin = 22;
        amsterdam.LonDeg = 4;
        amsterdam.LonMin = 53;
        QTest::newRow("Amsterdam 1935, +1:19:32, picked place") << amsterdam << "JAN" << QByteArray();
    }
    void writtenAndReadBackGivesTheSameBirth() {
        QFETCH(SavedBirth, birth);
        QFETCH(QString, nameReadBack);
        QFETCH(QByteArray, locale);
        // Declared before the export and alive to the end of the function, so the same locale
        // holds for writing and for reading.
        const ProcessLocale processLocale(locale);
        // A machine without the locale skips the row; going on would test the default locale under
        // the wrong label.
        if (!processLocale.ok())
            QSKIP(qPrintable("the locale " + locale + " is not installed (scripts/test --locale " + locale
                             + " makes it)"));
        // A string stream keeps separate positions for writing and reading, so the import starts
        // at the first byte without a rewind.
        std::stringstream file;
        exportAaf(file, {birth}, history);
        // The Julian day keeps its decimal point: "#B93:2440856.919444,...".
        QVERIFY2(QRegularExpression(QStringLiteral("\\n#B93:24\\d{5}\\.\\d{6},"))
                     .match(QString::fromStdString(file.str()))
                     .hasMatch(),
                 file.str().c_str());
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(file, store, history, Atlas);
        // The message may be evaluated even when the check holds, so it asks for the count before
        // it calls front() on a list that may be empty.
        QVERIFY2(summary.Problems.count() == 0,
                 summary.Problems.count() ? summary.Problems.kept().front().Reason.c_str() : "");
        QCOMPARE(summary.Imported, std::size_t(1));
        // front() relies on the check of Imported just above, which leaves the test when nothing
        // was saved.
        const SavedBirth& back = store.births.front();
        QCOMPARE(QString::fromStdString(back.Name), nameReadBack);
        QCOMPARE(moment(back, history), moment(birth, history));
        QCOMPARE(back.Second, birth.Second);
        // A clock of +1:19:32 belongs to no zone row, so the row is not compared for such a birth;
        // the zone name and the follow flag show where the clock came from.
        if (birth.Place) {
            // No row gives the clock: the atlas place comes back, following its clock as after a pick.
            QVERIFY(back.Place);
            QCOMPARE(back.Place->Zone, birth.Place->Zone);
            QVERIFY(back.ZoneFollowsPlace);
        } else {
            // The very row has to return, along with its summer-time flag. Equal universal time
            // would not be enough, as standard time one hour further east gives the same moment.
            QCOMPARE(back.ZoneRow, birth.ZoneRow);
            QCOMPARE(back.IsDST, birth.IsDST);
        }
    }

    // A file imported and exported again comes out as it went in: the type field, the names as split, a "#" in
    // a name, comments, the clock as written (London's double summer time of 1945), and "*" for a time that is
    // not known (the Julian day then that of local noon). Julian days worked out by hand from the UT moment.
    void aFileGoesThroughUnchanged_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("timeKnown");
        QTest::addColumn<QString>("type");
        // 20:17 UT is 8 h 17 min after noon, or 497 of 1440 minutes, hence the .345139. The "#"
        // inside the title must not be taken for the start of a new chunk.
        QTest::newRow("an event, a # in its title") << QByteArray(
            "#A93:Moon Landing # 1,*,e,20.7.1969,20:17,Sea of Tranquility,*\n"
            "#B93:2440423.345139,0n41,23e28,0hw00,0\n")
                                                    << true << "e";
        // The zone field says 0 h and the last field 2, so 10:00 is 08:00 UT, four hours before
        // the noon at which Julian day 2431608 begins: 2431607.833333.
        QTest::newRow("London 1945, double summer time") << QByteArray(
            "#A93:Smith,John,m,1.6.1945,10:00,London,GB\n#B93:2431607.833333,51n30,0w07,0hw00,2\n"
            "#ZNAM:BDST\n") << true << "m";
        // The first field is the last name, so "van Dijk" has to be kept apart from "Anna" through
        // the store. Commas separate fields in the first two chunks but are plain text in a
        // comment, and the two comments must keep their order.
        QTest::newRow("a last name of two words, comments with commas") << QByteArray(
            "#A93:van Dijk,Anna,f,5.5.1960,5:30,Utrecht,NL\n#B93:2437059.687500,52n05,5e07,1he00,0\n"
            "#ZNAM:CET\n#COM:Born at home, the first child\n#COM:Time from the mother\n")
                                                                        << true << "f";
        // Local noon at +1 h is 11:00 UT, one hour before Julian day 2440857 begins:
        // 2440856.958333.
        QTest::newRow("the time not known") << QByteArray(
            "#A93:Doe,Jane,f,27.9.1970,*,Kandel,D\n#B93:2440856.958333,49n05,8e11,1he00,0\n"
            "#ZNAM:CET\n") << false << "f";
    }
    void aFileGoesThroughUnchanged() {
        QFETCH(QByteArray, record);
        QFETCH(bool, timeKnown);
        QFETCH(QString, type);
        std::istringstream in(record.toStdString());
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QVERIFY2(summary.Problems.count() == 0,
                 summary.Problems.count() ? summary.Problems.kept().front().Reason.c_str() : "");
        QCOMPARE(store.births.size(), std::size_t(1));
        QCOMPARE(store.births.front().TimeKnown, timeKnown);
        // The type is carried along with the saved birth; without it the export could not tell an
        // event from a person.
        QCOMPARE(QString::fromStdString(store.births.front().RecordType), type);
        std::ostringstream out;
        exportAaf(out, store.births, history);
        // The records go in without a file header and the export puts one in front, so it is added
        // to the expected text. The rest must agree character for character, including line ends
        // and the padding of minutes.
        QCOMPARE(QString::fromStdString(out.str()), QString::fromLatin1(AafFileHeader + record));
    }

    // A hand-edited database's impossible entries are left out of an export and named; the sound ones are written.
    void impossibleBirthsAreLeftOutAndNamed_data() {
        QTest::addColumn<SavedBirth>("birth");
        QTest::addColumn<QString>("leftOut");  // "" when it is written
        SavedBirth month13 = birthAt("THIRTEEN", 1970, 13, 99, 12, 0, 20, false);
        QTest::newRow("99.13.1970") << month13 << "THIRTEEN: the date 99.13.1970 is not a date from 1900 to 2050";
        SavedBirth farNorth = birthAt("FAR NORTH", 1970, 1, 1, 12, 0, 20, false);
        farNorth.LatDeg = 500;
        farNorth.LatMin = 99;
        QTest::newRow("500n99") << farNorth << "FAR NORTH: the latitude 500n99 is not a latitude";
        // Month 2 and day 30 are each within the range of their own field; the date has to be
        // tested as a whole against the calendar.
        SavedBirth february30 = birthAt("FEB", 1970, 2, 30, 12, 0, 20, false);
        QTest::newRow("30.2.1970") << february30 << "FEB: the date 30.2.1970 is not a date from 1900 to 2050";
        SavedBirth hour25 = birthAt("LATE", 1970, 1, 1, 25, 0, 20, false);
        QTest::newRow("25:00") << hour25 << "LATE: the time 25:0:0 is not a time of day";
        // A copy of the birth with hour 25, still refused in the row above. With the time marked
        // as not known the same hour must be ignored and the birth kept.
        SavedBirth unknown = hour25;
        unknown.TimeKnown = false;
        QTest::newRow("time not known: its hour says nothing") << unknown << "";
        QTest::newRow("a sound birth") << birthAt("JANE DOE", 1970, 9, 27, 11, 4, 20, false) << "";
    }
    void impossibleBirthsAreLeftOutAndNamed() {
        QFETCH(SavedBirth, birth);
        QFETCH(QString, leftOut);
        std::vector<std::string> named;
        // One birth goes in, so it must turn up either in the returned list or as one reason in
        // `named`, never in both and never in neither.
        const std::vector<SavedBirth> kept = aafExportableBirths({birth}, named);
        if (leftOut.isEmpty()) {
            QCOMPARE(kept.size(), std::size_t(1));
            QVERIFY(named.empty());
        } else {
            QVERIFY(kept.empty());
            QCOMPARE(named.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(named.front()), leftOut);
        }
    }

    void hostileLinesAreSkippedWithTheirReasons_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QStringList>("reasons");  // "line: words of the reason", in order
        // A sound record added to each row. Its import shows that reading recovers after the
        // damage, or was not upset by what followed, and it is the 1 in the "imported" column.
        const QByteArray good = "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        QTest::newRow("a line of a million characters")
            << "#A93:" + QByteArray(1000000, 'x') + "\n#B93:2440856.919444,49n05,8e11,1he00,0\n" + good << 1
            << QStringList{"1: longer than 4096"};
        // The lengths 11 and 4 are given because the data holds zero bytes, at which a plain C
        // string would end. The first literal is split after \x7f since the E that follows is a
        // hex digit and would be read as part of the escape.
        QTest::newRow("binary data") << QByteArray(
                                            "\x7f"
                                            "ELF\x02\x01\x01\0\0\0\n",
                                            11)
                                            + good + QByteArray("\0\xff\xfe\n", 4)
                                     << 1 << QStringList{"1: binary data", "4: binary data"};
        QTest::newRow("fields out of range")
            << good + "#A93:A,B,m,1.1.1950,10:00,X,Y\n#B93:2433282.875,95n00,8e11,1he00,0\n"
                      "#A93:C,D,m,1.1.1950,10:00,X,Y\n#B93:2433282.875,49n00,190e00,1he00,0\n"
                      "#A93:E,F,m,1.1.1950,10:00,X,Y\n#B93:2433282.875,49n00,8e11,15he00,0\n"
                      "#A93:G,H,m,1.1.1950,25:00,X,Y\n"
                      "#A93:I,J,m,1.1.1950,10:00,X,Y\n#B93:2433282.875,49n60,8e11,1he00,0\n"
                      "#A93:K,L,m,1.1.1950,10:00,X,Y\n#B93:2433282.875,49n00,8e11,1he00,7\n"
            << 1
            << QStringList{"3: latitude \"95n00\"", "5: longitude \"190e00\"", "7: time zone \"15he00\"", "9: time \"25:00\"",
                           "10: latitude \"49n60\"", "12: summer time \"7\""};
        // Direction is given by the letters n, s, e and w, so a minus sign has no place in these
        // fields. An ordinary number parser would accept it, and "-10n30" could pass for a
        // southern latitude.
        QTest::newRow("negative numbers")
            << good + "#A93:A,B,m,1.1.1980,12:00,X,Y\n#B93:2444240.5,-10n30,8e11,1he00,0\n"
                      "#A93:C,D,m,1.1.1980,12:00,X,Y\n#B93:2444240.5,49n00,-8e11,1he00,0\n"
                      "#A93:E,F,m,1.1.1980,12:00,X,Y\n#B93:2444240.5,49n00,8e11,-1he00,0\n"
                      "#A93:G,H,m,1.1.1980,-1:-5,Madrid,ES\n"
                      "#A93:I,J,m,-1.1.1980,12:00,Madrid,ES\n"
                      "#A93:K,L,m,1.1.1980,12:00,X,Y\n#B93:2444240.5,49n-5,8e11,1he00,0\n"
            << 1
            << QStringList{"3: latitude \"-10n30\"", "5: longitude \"-8e11\"", "7: time zone \"-1he00\"",
                           "9: time \"-1:-5\"", "10: date \"-1.1.1980\"", "11: latitude \"49n-5\""};
        // The person is not placed at the atlas's coordinates for the place the file names when the file's own
        // coordinates and clock cannot be read.
        QTest::newRow("an unreadable #B93 after a good #A93")
            << "#A93:Few,Fields,m,1.1.1980,12:00,Madrid,ES\n#B93:2444240.5,40n25\n"
               "#A93:No,Colon,m,1.1.1980,12:00,Madrid,ES\n#B93 2444240.5,40n25,3w42,1he00,0\n"
               "#A93:Binary,Data,m,1.1.1980,12:00,Madrid,ES\n#B93:2444240.5,40n25,3w42,1he00,0\x01\n"
               "#A93:Too,Long,m,1.1.1980,12:00,Madrid,ES\n#B93:2444240.5,40n25,3w42,1he00,0"
                   + QByteArray(5000, ' ') + "\n" + good
            << 1 << QStringList{"1: 2 fields instead of 5", "3: no colon", "5: binary data", "7: longer than 4096"};
        // Both places that give a date are tested: a "*" for the Julian day leaves the #A93 date
        // to decide, while the second record has a good date beside a Julian day that falls on 1
        // January 1850.
        QTest::newRow("dates outside 1900 to 2050")
            << "#A93:Old,One,m,1.1.1850,10:00,X,Y\n#B93:*,49n00,8e11,1he00,0\n"
               "#A93:Old,Two,m,1.1.1950,10:00,X,Y\n#B93:2396758.5,49n00,8e11,1he00,0\n"
               "#A93:New,One,m,1.1.2051,10:00,X,Y\n#B93:*,49n00,8e11,1he00,0\n"
               "#A93:Bad,Date,m,30.2.1950,10:00,X,Y\n"
                   + good
            << 1
            << QStringList{"1: outside the years 1900 to 2050", "3: not a day from 1900 to 2050",
                           "5: outside the years 1900 to 2050", "7: not a date"};
        QTest::newRow("chunks out of shape")
            << QByteArray("stray text\n#A93:Too,Few,m\n#B93:1,2\n#A93:A,B,m,1.1.1950,10:00,X,Y\n#B93:1,2,3\n") + good
            << 1 << QStringList{"1: outside any chunk", "2: 3 fields instead of 7", "4: 3 fields instead of 5"};
        // A clock that fits no row can still be had from an atlas place, as with Amsterdam in the
        // round trip. Here the atlas has no such place either, so nothing is left to give the
        // clock.
        QTest::newRow("a zone no row gives, at a place the atlas lacks")
            << QByteArray("#A93:Odd,Zone,m,1.1.1950,10:00,Nowhere,ZZ\n#B93:2433282.875,49n00,8e11,0e21:48,0\n") + good
            << 1 << QStringList{"1: no zone of the list gives the clock UTC+0:21:48"};
    }
    void hostileLinesAreSkippedWithTheirReasons() {
        QFETCH(QByteArray, file);
        QFETCH(int, imported);
        QFETCH(QStringList, reasons);
        std::istringstream in(file.toStdString());
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QCOMPARE(int(summary.Imported), imported);
        QCOMPARE(int(store.births.size()), imported);
        QStringList said;
        for (const AafProblem& problem : summary.Problems.kept())
            said << QStringLiteral("%1: %2").arg(problem.Line).arg(QString::fromStdString(problem.Reason));
        // The counts must agree before the loop, which uses one index for both lists.
        QCOMPARE(said.size(), reasons.size());
        for (int i = 0; i < reasons.size(); ++i) {
            const QString line = reasons[i].section(QLatin1Char(':'), 0, 0);
            // Everything after the first colon is taken, since a reason can hold colons itself, as
            // in time "25:00".
            const QString words = reasons[i].section(QLatin1Char(':'), 1).trimmed();
            QVERIFY2(said[i].startsWith(line + ": ") && said[i].contains(words), qPrintable(said[i]));
        }
    }

    // A record whose "#A93" cannot be read takes the chunks after it down with it: none of them lands on the
    // record before (Ann, in Berlin, 1 January 1980) or after (Cleo, in Kandel, 27 September 1970).
    void aDroppedRecordTakesItsChunksWithIt_data() {
        QTest::addColumn<QByteArray>("bravo");  // Bob Bravo's record, as damaged
        QTest::addColumn<QString>("said");      // how the summary names the skipped record
        // Complete, readable chunks of Bob's with New York coordinates and clock. If they were
        // attached to a neighbour, that birth's moment or place would change and the comparisons
        // below would show it.
        const QByteArray b93 = "#B93:2437000.5,40n43,74w00,5hw00,0\n#ZNAM:EST\n";
        QTest::newRow("no colon after #A93")
            << "#A93 Bravo,Bob,m,2.2.1960,6:30,New York,US\n" + b93 << "lines 2-4 (Bob Bravo): ";
        QTest::newRow("a line over 4096 bytes")
            << "#A93:Bravo,Bob,m,2.2.1960,6:30,New York,US," + QByteArray(5000, 'x') + "\n" + b93
            << "lines 2-4 (Bob Bravo): ";
        QTest::newRow("a control character")
            << "#A93:Bravo,Bob,m,2.2.1960,6:30,New York,US\a\n" + b93 << "lines 2-4 (Bob Bravo): ";
        // With the damage inside the name itself, the summary gives the lines and no name.
        QTest::newRow("a control character in the name")
            << "#A93:Bravo,B\x01ob,m,2.2.1960,6:30,New York,US\n" + b93 << "lines 2-4: ";
        QTest::newRow("too few fields") << "#A93:Bravo,Bob,m,2.2.1960\n" + b93 << "lines 2-4 (Bob Bravo): ";
        QTest::newRow("binary data in a line that continues it")
            << "#A93:Bravo,Bob,m,\n2.2.1960,\x01\n6:30,New York,US\n" + b93 << "lines 2-6 (Bob Bravo): ";
    }
    void aDroppedRecordTakesItsChunksWithIt() {
        QFETCH(QByteArray, bravo);
        QFETCH(QString, said);
        // Ann's record has no #B93 of its own, so a stray one from Bob would find an empty slot
        // there; Cleo's follows directly after the damage.
        std::istringstream in(("#A93:Alpha,Ann,f,1.1.1980,12:00,Berlin,DE\n" + bravo
                               + "#A93:Cole,Cleo,f,27.9.1970,11:04,Kandel,DE\n#B93:2440856.919444,49n05,8e11,1he00,0\n")
                                  .toStdString());
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        const QString text = QString::fromStdString(importSummaryText(summary, "h.aaf", 20));
        QCOMPARE(store.births.size(), std::size_t(2));
        // Ann's coordinates come from the atlas and are rounded, not cut off: 0.41053 of a degree
        // is 24.6 minutes and becomes 25.
        const SavedBirth& ann = store.births[0];
        const SavedBirth& cleo = store.births[1];
        QCOMPARE(QString::fromStdString(ann.Name), QStringLiteral("Ann Alpha"));
        QCOMPARE(QString::fromStdString(cleo.Name), QStringLiteral("Cleo Cole"));
        // The atlas has Berlin at 52.52437 N 13.41053 E (GeoNames), 52°31' N 13°25' to the minute; the file has
        // Kandel at 49°05' N 8°11' E.
        QCOMPARE(moment(ann, history), QStringLiteral("1980-1-1 12:0 local, 1980-1-1 11:0 UT, 52n31 13e25"));
        QCOMPARE(moment(cleo, history), QStringLiteral("1970-9-27 11:4 local, 1970-9-27 10:4 UT, 49n5 8e11"));
        // The line break in front requires the text to start a line of the summary, so a mention
        // in the middle of another line does not count.
        QVERIFY2(text.contains("\n" + said), qPrintable(text));
        // Bob's later chunks must not be reported a second time as chunks that lack an #A93.
        QVERIFY2(!text.contains("#A93 chunk before it"), qPrintable(text));
    }

    // Records of an "#A93" alone at the end of the file: each is a birth of its own.
    void recordsOfOneLineAtTheEndAreAllRead() {
        // Nothing in a lone #A93 says that its record is complete; that shows at the next #A93 or
        // at the end of the input. The last two records test one case each.
        std::istringstream in(
            "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n"
            "#A93:Lone,Ann,f,1.2.1950,10:00,Madrid,ES\n#A93:Lone,Bea,f,1.2.1951,10:00,Madrid,ES\n");
        MemoryBirthStore store;
        QCOMPARE(importAaf(in, store, history, Atlas).Imported, std::size_t(3));
        QStringList names;
        for (const SavedBirth& b : store.births)
            names << QString::fromStdString(b.Name);
        // The inner parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into further macro arguments.
        QCOMPARE(names, (QStringList{"Jane Doe", "Ann Lone", "Bea Lone"}));
    }

    // The same name (letter case aside), moment and place is saved once, whether it was saved before or
    // comes twice in the file; the summary says how many were there already.
    void theSameBirthIsNotSavedTwice() {
        const std::string jane = "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        // Six records, of which the third repeats the first in capitals. One minute is 1/1440 of a
        // day, about 0.000694, so the Julian day for 11:05 ends in .920139 where that for 11:04
        // ends in .919444.
        const std::string file = jane + "#A93:Lone,Ann,f,1.2.1950,10:00,Madrid,ES\n"
                                 + "#A93:DOE,JANE,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n"
                                 // Another minute, another place, another name: three other births.
                                 + "#A93:Doe,Jane,f,27.9.1970,11:05,Kandel,D\n#B93:2440856.920139,49n05,8e11,1he00,0\n"
                                 + "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n06,8e11,1he00,0\n"
                                 + "#A93:Doe,Joan,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        MemoryBirthStore store;
        std::istringstream first(file);
        const AafImportSummary once = importAaf(first, store, history, Atlas);
        QCOMPARE(once.Imported, std::size_t(5));
        QVERIFY2(importSummaryText(once, "f.aaf", 20).find("1 was saved already") != std::string::npos,
                 importSummaryText(once, "f.aaf", 20).c_str());
        // The first stream has been read to its end, so the same text gets a new one. The store is
        // kept on purpose, as it holds the five births to be recognised.
        std::istringstream again(file);
        const AafImportSummary twice = importAaf(again, store, history, Atlas);
        QCOMPARE(twice.Imported, std::size_t(0));
        QCOMPARE(store.births.size(), std::size_t(5));
        const std::string text = importSummaryText(twice, "f.aaf", 20);
        // All six count as saved already: five match the store from the first import, and the
        // repeated Jane matches it too.
        QVERIFY2(text.find("0 births were imported from f.aaf; 6 were saved already") == 0, text.c_str());
    }

    // A local time the clocks skipped or showed twice at the place is told, as the window tells it, with which
    // clock the reading takes.
    void aSkippedOrRepeatedTimeIsExplained() {
        // None of the records has a #B93, so the clock comes from Madrid in the atlas. The first
        // time lies in the hour skipped in spring, the second in the hour that came twice in
        // autumn, and the third is an ordinary one that must not be mentioned.
        std::istringstream in(
            "#A93:Skip,Sam,m,31.3.1985,2:30,Madrid,ES\n#A93:Twice,Tia,f,29.9.1985,2:30,Madrid,ES\n"
            "#A93:Plain,Pat,m,1.6.1985,12:00,Madrid,ES\n");
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QCOMPARE(summary.Imported, std::size_t(3));
        const QString text = QString::fromStdString(importSummaryText(summary, "f.aaf", 20));
        QVERIFY2(
            text.contains("\n\n2 births were saved at a local time the clocks skipped or showed twice:\nSam Skip: On "
                          "31 March 1985 the clocks of Madrid went forward one hour"),
            qPrintable(text));
        QVERIFY2(text.contains("\nTia Twice: On 29 September 1985 the clocks of Madrid went back one hour"),
                 qPrintable(text));
        QVERIFY2(text.contains("birth-data window"), qPrintable(text));
        QVERIFY2(!text.contains("Pat Plain"), qPrintable(text));
    }

    void latin1FilesAreRead() {
        // In Latin-1 the bytes FC and F6 are "ü" and "ö", but in these positions they are not
        // valid UTF-8. The store is expected to hold UTF-8, which is how the checks below decode
        // the name and the city.
        std::istringstream in(
            "#A93:M\xfcller,J\xfcrgen,m,2.3.1961,4:05,K\xf6ln,D\n#B93:2437360.628472,50n56,6e57,1he00,0\n");
        MemoryBirthStore store;
        QCOMPARE(importAaf(in, store, history, Atlas).Imported, std::size_t(1));
        QCOMPARE(QString::fromStdString(store.births.front().Name), QStringLiteral("Jürgen Müller"));
        QCOMPARE(QString::fromStdString(store.births.front().City), QStringLiteral("Köln"));
    }

    void aLoneReadableLineTakesItsPlaceFromTheAtlas() {
        std::istringstream in("#A93:Lone,Ann,f,1.2.1950,10:00,Madrid,ES\n");
        MemoryBirthStore store;
        QCOMPARE(importAaf(in, store, history, Atlas).Imported, std::size_t(1));
        const SavedBirth& b = store.births.front();
        // Place may be empty, so this check has to come before it is dereferenced.
        QVERIFY(b.Place);
        QCOMPARE(b.Place->Zone, std::string("Europe/Madrid"));
        QCOMPARE(b.LatDeg, 40);
        QVERIFY(!b.IsEast);
    }

    // The old international vehicle codes that AAF files give for a country, as the atlas finds the place.
    void classicCountryCodesAreUnderstood_data() {
        QTest::addColumn<QByteArray>("place");  // the place and country fields of the "#A93"
        QTest::addColumn<QString>("zone");      // the zone of the place the atlas has under that name
        QTest::newRow("D") << QByteArray("Kandel,D") << "Europe/Berlin";
        QTest::newRow("F") << QByteArray("Lyon,F") << "Europe/Paris";
        QTest::newRow("A") << QByteArray("Graz,A") << "Europe/Vienna";
        QTest::newRow("I") << QByteArray("Verona,I") << "Europe/Rome";
        QTest::newRow("E") << QByteArray("Sevilla,E") << "Europe/Madrid";
        QTest::newRow("CH") << QByteArray("Basel,CH") << "Europe/Zurich";
        QTest::newRow("GB") << QByteArray("Leeds,GB") << "Europe/London";
        QTest::newRow("NL") << QByteArray("Utrecht,NL") << "Europe/Amsterdam";
        QTest::newRow("B") << QByteArray("Gent,B") << "Europe/Brussels";
        QTest::newRow("S") << QByteArray("Uppsala,S") << "Europe/Stockholm";
        QTest::newRow("N") << QByteArray("Bergen,N") << "Europe/Oslo";
        QTest::newRow("CDN") << QByteArray("Halifax,CDN") << "America/Halifax";
        QTest::newRow("RA") << QByteArray("Rosario,RA") << "America/Argentina/Cordoba";
        QTest::newRow("a lower-case code") << QByteArray("Kandel,d") << "Europe/Berlin";
        // Paris in the United States has the zone America/Chicago. Europe/Paris here would mean
        // that the country field had been ignored.
        QTest::newRow("an ISO code stays one") << QByteArray("Paris,US") << "America/Chicago";
    }
    void classicCountryCodesAreUnderstood() {
        QFETCH(QByteArray, place);
        QFETCH(QString, zone);
        // With no #B93 the atlas must supply the place and the clock, so a country code read
        // wrongly cannot be hidden by coordinates from the file.
        std::istringstream in(("#A93:Doe,Jane,f,1.6.1970,12:00," + place + "\n").toStdString());
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QVERIFY2(summary.Imported == 1, importSummaryText(summary, "f.aaf", 20).c_str());
        QVERIFY(store.births.front().Place);
        QCOMPARE(QString::fromStdString(store.births.front().Place->Zone), zone);
    }

    void aGigabyteLineKeepsMemoryBounded() {
        EndlessLine bytes(std::uint64_t(1) << 30);
        std::istream in(&bytes);
        // Taken after the stream and its block exist and before the import, so the difference is
        // the growth of the peak during the import.
        const long before = peakKiB();
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QCOMPARE(summary.Imported, std::size_t(0));
        // The whole line gives a single problem, although it ends at the end of the input without
        // a line break.
        QCOMPARE(summary.Problems.count(), std::size_t(1));
        // The limit is 16 MiB, a 64th of the line's length, so keeping even a small part of the
        // line would exceed it.
        QVERIFY(peakKiB() - before < 16 * 1024);
    }

    // A file that cannot be read to its end imports nothing, whatever was read before the error.
    void aReadErrorImportsNothing() {
        std::string file;
        // The number in the name makes the births differ, so an empty store cannot be put down to
        // the records being duplicates.
        for (int i = 0; i < 2000; ++i)
            file += "#A93:Doe,Jane" + std::to_string(i)
                    + ",f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        // About a thousand whole records can be read before the error, enough to show up in the
        // store if births were saved while reading.
        FailingAfter bytes(file, file.size() / 2);
        std::istream in(&bytes);
        MemoryBirthStore store;
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QCOMPARE(summary.Imported, std::size_t(0));
        QVERIFY(store.births.empty());
        // A failed outcome is kept apart from skipped lines: those are listed as problems while
        // the import goes on.
        QVERIFY(!summary.Outcome.Ok);
        const std::string text = importSummaryText(summary, "f.aaf", 20);
        QVERIFY2(
            text.find("Nothing was imported from f.aaf") == 0 && text.find("could not be read") != std::string::npos,
            text.c_str());
    }

    void aStoreThatFailsImportsNothing() {
        std::istringstream in("#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n");
        MemoryBirthStore store;
        // The store's own message has to reach the user, so the check below looks for its last
        // words in the summary.
        store.failNext = "The births database /x could not be written: database or disk is full";
        const AafImportSummary summary = importAaf(in, store, history, Atlas);
        QCOMPARE(summary.Imported, std::size_t(0));
        QVERIFY(store.births.empty());
        const std::string text = importSummaryText(summary, "f.aaf", 20);
        QVERIFY2(text.find("Nothing was imported from f.aaf") == 0 && text.find("disk is full") != std::string::npos,
                 text.c_str());
    }
};

// Supplies a main that needs no graphical display. The include after it brings in the meta-object
// code of the class, which is necessary because the class is declared in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestAaf)
#include "test_aaf.moc"
