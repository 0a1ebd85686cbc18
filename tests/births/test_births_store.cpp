// The births database in SQLite: every field back as saved, the file private to the user, a damaged file kept
// aside, a newer schema left alone, saves confirmed before a kill all present afterwards, two processes saving
// at once without losing a save.
#include "births/SqlBirthStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <set>
#include <utility>

// Lets a QVariant hold a SavedBirth, which the QTest column of that type and its QFETCH need. It
// stands outside the namespace because the macro specializes a Qt template.
Q_DECLARE_METATYPE(SavedBirth)

namespace {
// Leaves every field but the name at its default, for tests where names, counts or order are what
// matters.
SavedBirth plainBirth(const std::string& name) {
    SavedBirth b;
    b.Name = name;
    return b;
}

// The names the writer reported as saved.
std::set<std::string> confirmedNames(const QByteArray& output) {
    // A set, because killed runs are merged into one collection later and order plays no part.
    std::set<std::string> names;
    // The text after the last newline is an empty piece, which fails the prefix test and is
    // skipped. "saved " is six characters, so "saved first-3" gives "first-3".
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("saved "))
            names.insert(line.mid(6).toStdString());
    return names;
}

// Returns a value, so QVERIFY, which leaves the function with a bare return, cannot be used here.
// A failed list ends the whole test program through qFatal instead of passing as an empty set.
// Births of equal name count once.
std::set<std::string> namesIn(SqlBirthStore& store) {
    std::vector<SavedBirth> births;
    const StoreOutcome outcome = store.list(births);
    if (!outcome.Ok)
        qFatal("%s", outcome.Message.c_str());
    std::set<std::string> names;
    for (const SavedBirth& b : births)
        names.insert(b.Name);
    return names;
}

QString integrityCheck(const QString& path) {
    QString result;
    {
        // The connection and its query live in an inner block so that both are gone before
        // removeDatabase below. Qt warns about a connection removed while still in use and leaves
        // its queries unusable.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                result = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}
}  // namespace

// The temporary folder is shared by all the tests of the class and deleted with it, so tests that
// call path() give their files different names. Tests that damage files, or change the permissions
// of what stands at the database's name, make a folder of their own.
class TestBirthsStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The default name is used by everyFieldComesBackAsSaved alone, whose rows therefore pile up
    // in one file.
    QString path(const QString& name = QStringLiteral("births.sqlite")) const { return dir.filePath(name); }

private slots:
    void everyFieldComesBackAsSaved_data() {
        QTest::addColumn<SavedBirth>("birth");
        SavedBirth picked;
        picked.Name = "MARIA ";  // a trailing space, kept as typed
        picked.Year = 1984;
        picked.Month = 11;
        picked.Day = 30;
        picked.Hour = 23;
        picked.Minute = 59;
        picked.Second = 41;
        picked.ZoneRow = 20;
        picked.IsDST = false;
        // Degrees and minutes are positive and the side is in a flag: the place's longitude
        // -4.42034 is 4 degrees and 0.42034 * 60 = 25 whole minutes with IsEast false; its
        // latitude 36.72016 is 36 degrees 43 minutes.
        picked.LonDeg = 4;
        picked.LonMin = 25;
        picked.LatDeg = 36;
        picked.LatMin = 43;
        picked.IsEast = false;
        picked.City = "Málaga";
        picked.State = "Andalusia";
        picked.Country = "Spain";
        picked.Place = SavedPlace{"Málaga", "Andalusia", "Spain", "ES", 36.72016, -4.42034, "Europe/Madrid"};
        picked.ZoneFollowsPlace = true;
        QTest::newRow("atlas place, zone following") << picked;

        // Fields not set again keep the first row's values, such as the time 23:59:41 and latitude
        // 36 43. The test compares what went in with what came out, so coordinates and place need
        // not agree here.
        SavedBirth meanTime = picked;
        meanTime.Name = "JAN";
        meanTime.Year = 1935;
        meanTime.Month = 6;
        meanTime.Day = 1;
        meanTime.City = "Amsterdam";
        meanTime.State = "North Holland";
        meanTime.Country = "Netherlands";
        meanTime.IsEast = true;
        meanTime.Place = SavedPlace{"Amsterdam", "North Holland", "Netherlands",     "NL",
                                    52.37403,    4.88969,         "Europe/Amsterdam"};
        meanTime.ZoneFollowsPlace = false;  // the user set the zone after the pick
        QTest::newRow("local-mean-time place, zone set by hand") << meanTime;

        // Degrees and minutes at the top of their ranges, with both direction flags the other way
        // from the first row's north and the second row's east. Place is never set, so it has to
        // come back absent and not as a place with empty fields.
        SavedBirth southWest;
        southWest.Name = "ANA PAULA";
        southWest.Year = 2050;
        southWest.Month = 12;
        southWest.Day = 31;
        southWest.ZoneRow = 14;
        southWest.IsDST = true;
        southWest.LonDeg = 179;
        southWest.LonMin = 59;
        southWest.IsEast = false;
        southWest.LatDeg = 89;
        southWest.LatMin = 59;
        southWest.IsSouth = true;
        southWest.City = "São Paulo";
        // An empty text has to come back as an empty text.
        southWest.State = "";
        southWest.Country = "Brazil";
        QTest::newRow("southern and western, no place picked") << southWest;

        // Starts from a birth without a place and adds what an import brings. The comma and line
        // break in the comment must survive as part of one text.
        SavedBirth imported = southWest;
        imported.Name = "Moon Landing # 1";
        imported.TimeKnown = false;
        imported.RecordType = "e";
        imported.FileLastName = "Moon Landing # 1";
        imported.Comment = "first line, with a comma\nsecond line";
        imported.FileZone = "0hw00";
        imported.FileSummerTime = "2";
        imported.FileZoneName = "BDST";
        QTest::newRow("imported record of unknown time, with what its file said") << imported;
    }
    void everyFieldComesBackAsSaved() {
        // QFETCH makes a local copy, so the row's birth can be completed below with what the store
        // assigns.
        QFETCH(SavedBirth, birth);
        {
            SqlBirthStore store(path());
            // save writes the new Id and the time of saving into the birth it is given, so a copy
            // goes in and the original stays as the expected value.
            SavedBirth saved = birth;
            QVERIFY(store.save(saved).Ok);
            QVERIFY(saved.Id > 0);
            QVERIFY(saved.SavedAtMs > 0);
            // These two values are unknown before the save. Copied into the expected birth, they
            // let one comparison cover the whole record.
            birth.Id = saved.Id;
            birth.SavedAtMs = saved.SavedAtMs;
        }
        // A second store on the same file, as a new run of the program.
        SqlBirthStore reopened(path());
        std::vector<SavedBirth> births;
        QVERIFY(reopened.list(births).Ok);
        QVERIFY(!births.empty());
        // The list starts with the latest save. Births of the earlier rows are still in this file,
        // so the first entry is compared and the size is not.
        QVERIFY(births.front() == birth);
        // The file is the user's alone.
        QCOMPARE(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Passing an Id to save overwrites that entry instead of adding one. A is saved, then B, then
    // A again with the year 1999: two entries remain, and A is ahead of B because its time of
    // saving is renewed.
    void replaceKeepsOneEntryAndMovesItFirst() {
        SqlBirthStore store(path(QStringLiteral("replace.sqlite")));
        SavedBirth first = plainBirth("A");
        SavedBirth second = plainBirth("B");
        QVERIFY(store.save(first).Ok);
        QVERIFY(store.save(second).Ok);
        SavedBirth changed = plainBirth("A");
        changed.Year = 1999;
        QVERIFY(store.save(changed, first.Id).Ok);
        // The new object had no Id of its own; save gives it that of the entry it replaced.
        QCOMPARE(changed.Id, first.Id);
        std::vector<SavedBirth> births;
        QVERIFY(store.list(births).Ok);
        QCOMPARE(births.size(), std::size_t(2));
        QCOMPARE(births.front().Year, 1999);
        QVERIFY(store.remove({first.Id, second.Id}).Ok);
        // births still holds the two entries of the previous call, so this also shows that list
        // empties the vector before filling it.
        QVERIFY(store.list(births).Ok);
        QVERIFY(births.empty());
    }

    void damagedFileIsKeptAsideAndAFreshOneStarted_data() {
        QTest::addColumn<QByteArray>("content");
        // 36 bytes repeated 200 times make 7200 bytes, well beyond the length of a database
        // header, and they do not begin with SQLite's signature.
        QTest::newRow("text, not a database") << QByteArray("These are my notes, not a database.\n").repeated(200);
        QByteArray truncated;
        {
            // A real database whose pages were cut off after the header.
            const QString donor = path(QStringLiteral("donor.sqlite"));
            // Fifty births with a city of 500 bytes each give more than 25,000 bytes, so the file
            // spans many pages. The block ends before the file is read, which closes the store
            // first.
            SqlBirthStore store(donor);
            for (int i = 0; i < 50; ++i) {
                SavedBirth b = plainBirth("X" + std::to_string(i));
                b.City = std::string(500, 'c');
                QVERIFY(store.save(b).Ok);
            }
        }
        QFile donor(path(QStringLiteral("donor.sqlite")));
        QVERIFY(donor.open(QIODevice::ReadOnly));
        truncated = donor.readAll();
        // SQLite's header is the first 100 bytes. Kept whole, it makes the file look like a
        // database when opened, so the damage shows once a page's content is read. The total
        // length does not change.
        truncated = truncated.left(100) + QByteArray(truncated.size() - 100, '\x5a');
        QTest::newRow("database with its pages overwritten") << truncated;
    }
    void damagedFileIsKeptAsideAndAFreshOneStarted() {
        QFETCH(QByteArray, content);
        // A new folder for each row, so that the search for files set aside finds this row's
        // alone.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("births.sqlite"));
        {
            // The inner block closes the file, which writes its buffered bytes to disk before the
            // store opens it.
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        SqlBirthStore store(file);
        std::vector<SavedBirth> births;
        // The operation that finds the damage fails: an empty list is not the user's list.
        const StoreOutcome outcome = store.list(births);
        QVERIFY(!outcome.Ok);
        QVERIFY(births.empty());
        // The message names the file and where it went; the old bytes are there, untouched.
        QVERIFY2(QString::fromStdString(outcome.Message).contains(file), outcome.Message.c_str());
        // The name continues with a time stamp, hence the wildcard. Exactly one match also means
        // that no journal was set aside where none existed.
        const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("births.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(QString::fromStdString(outcome.Message).contains(aside.first()));
        QFile kept(folder.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // The fresh database takes saves, and the damage is told once.
        SavedBirth birth = plainBirth("NEW");
        // The same store object goes on working after the failure; it need not be made again.
        QVERIFY(store.save(birth).Ok);
        QVERIFY(store.list(births).Ok);
        // One birth, the one just saved: nothing was carried over from the damaged file.
        QCOMPARE(births.size(), std::size_t(1));
    }

    // The journal beside a damaged file goes aside with it, even where a journal of that name is already kept
    // (an earlier file set aside in the same second): the fresh file must never take up the damaged one's journal.
    void damagedFilesJournalGoesAsideWithIt() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("births.sqlite"));
        // SQLite does not replay a journal whose header is zeroed, so the 512 zero bytes keep it
        // from being taken as unfinished work and used up before the damage is found. The text
        // after them identifies it later.
        const QByteArray journal = QByteArray(512, '\0') + QByteArray("the damaged file's journal");
        for (const auto& [name, content] :
             {std::pair{file, QByteArray("not a database\n").repeated(100)}, std::pair{file + "-journal", journal}}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // A journal already kept under the names this second's set-aside would take (and the next few).
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Occupies five names, for this second and the four after it. If now is 12:00:58 UTC, the
        // stamps end in 120058, 120059, 120100, 120101 and 120102, so a set-aside within that time
        // meets a taken journal name even if the clock moves on during the test.
        for (int s = 0; s < 5; ++s) {
            QFile taken(file + ".damaged-" + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")) + "-journal");
            QVERIFY(taken.open(QIODevice::WriteOnly));
            taken.write("an older journal");
        }
        SqlBirthStore store(file);
        std::vector<SavedBirth> births;
        const StoreOutcome outcome = store.list(births);
        QVERIFY(!outcome.Ok);
        QVERIFY2(!QFile::exists(file + "-journal"), "the damaged file's journal stayed beside the fresh file");
        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("births.sqlite.damaged-*")}, QDir::Files, QDir::Name);
        QString keptAs;
        // The pattern also matches the five older journals placed above, so the database is picked
        // out as the name that does not end in "-journal".
        for (const QString& name : aside)
            if (!name.endsWith(QLatin1String("-journal")))
                keptAs = name;
        QVERIFY2(!keptAs.isEmpty(), qPrintable(aside.join(' ')));
        QVERIFY2(QString::fromStdString(outcome.Message).contains(keptAs), outcome.Message.c_str());
        // SQLite finds a journal by the database's name plus "-journal", so the pair must keep
        // that relation after the move. The content tells this journal from "an older journal".
        QFile keptJournal(folder.filePath(keptAs + "-journal"));
        QVERIFY(keptJournal.open(QIODevice::ReadOnly));
        QCOMPARE(keptJournal.readAll(), journal);
    }

    // A read error in the middle of the list (a page of the table damaged after the file was opened) is a
    // failure, never a shorter list.
    void readErrorPartWayThroughTheListIsAFailure() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("births.sqlite"));
        SqlBirthStore store(file);
        // 200 births with a city of 400 bytes take at least 80,000 bytes, which is some twenty
        // pages of 4096 bytes: enough for whole pages of rows on both sides of the damaged one.
        for (int i = 0; i < 200; ++i) {
            SavedBirth b = plainBirth("P" + std::to_string(i));
            b.City = std::string(400, 'c');
            QVERIFY(store.save(b).Ok);
        }
        std::vector<SavedBirth> births;
        // Shows that the list is complete before the damage, and leaves the store with the file
        // already open.
        QVERIFY(store.list(births).Ok);
        QCOMPARE(births.size(), std::size_t(200));

        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QByteArray bytes = damaged.readAll();
        // The header stores the page size in two bytes, high byte first: 0x10 0x00 gives 16 * 256
        // + 0 = 4096. The casts to quint8 keep a byte of 0x80 or more from turning negative.
        const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
        // The table's leaf pages (type 13); the one in the middle is overwritten.
        QList<int> leaves;
        // Pages are counted from 0 here, and page 0 is passed over because it starts with the file
        // header and not with a page type. The condition admits whole pages only, so the byte read
        // is inside the array.
        for (int page = 1; (page + 1) * pageSize <= bytes.size(); ++page)
            if (bytes[page * pageSize] == 13)
                leaves << page;
        QVERIFY(leaves.size() > 10);
        // With 20 leaves this takes leaves[10], so rows from earlier pages are read successfully
        // before the error comes. That is the case in which a partial list could be mistaken for a
        // full one.
        const int middle = leaves[leaves.size() / 2];
        // Replaced by the same number of bytes, so every other page stays at its offset.
        bytes.replace(middle * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
        ++bytes[27];  // the file change counter, so that the open store reads the pages again
        // readAll left the position at the end; without going back, the write would append a
        // second copy and leave the damaged page's original in place.
        QVERIFY(damaged.seek(0));
        QCOMPARE(damaged.write(bytes), qint64(bytes.size()));
        damaged.close();

        const StoreOutcome outcome = store.list(births);
        QVERIFY2(!outcome.Ok, qPrintable(QStringLiteral("%1 births listed as if all").arg(births.size())));
        // The vector held 200 births from the first call and would hold the rows read before the
        // error; on failure it must contain neither.
        QVERIFY(births.empty());
        QVERIFY2(QString::fromStdString(outcome.Message).contains(file), outcome.Message.c_str());
    }

    // Only the database's own regular file is made private: a folder standing at its name, or a symbolic link
    // (to a file of the user's choosing), keeps its permissions.
    void onlyARegularFileIsMadePrivate_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a symbolic link to a database") << true;
        QTest::newRow("a folder") << false;
    }
    void onlyARegularFileIsMadePrivate() {
        QFETCH(bool, link);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("births.sqlite"));
        // For the folder row, target and file are the same path. For the link row, target is the
        // real database that the link points to.
        const QString target = folder.filePath(link ? QStringLiteral("shared.sqlite")
                                                    : QStringLiteral("births.sqlite"));
        if (link) {
            {
                // Closed at the end of the block, so that the permissions set below are not
                // touched by this store and the one under test opens a finished database.
                SqlBirthStore shared(target);
                SavedBirth b = plainBirth("SHARED");
                QVERIFY(shared.save(b).Ok);
            }
            QVERIFY(QFile::link(target, file));
        } else {
            QVERIFY(QDir().mkdir(file));
        }
        // Read access for group and others is what making the file private would take away, so a
        // change would show. The folder also gets its owner's execute bit, without which the owner
        // could not enter it.
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther
                                              | (link ? QFileDevice::Permissions() : QFileDevice::ExeOwner);
        QVERIFY(QFile::setPermissions(target, open));
        SqlBirthStore store(file);
        std::vector<SavedBirth> births;
        const StoreOutcome outcome = store.list(births);
        // Through a link the database opens and lists as usual; a folder cannot be opened as a
        // database, so there the call must fail.
        QCOMPARE(outcome.Ok, link);
        // Qt reports the current user's rights in separate User bits besides the owner's. They
        // were not in the value set above, so they are masked out before comparing.
        QCOMPARE(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 open);
        if (link)
            QVERIFY(QFileInfo(file).isSymLink());
    }

    // The window (started through a link or a wrapper, under any name) and sabian open one database: the
    // folder QuillonFreeSabianSymbols of the user's data, where sabian has always kept it.
    void theDatabaseFolderDoesNotFollowTheProgramsName_data() {
        QTest::addColumn<QString>("programName");
        QTest::newRow("the window's own name") << QStringLiteral("QuillonFreeSabianSymbols");
        QTest::newRow("sabian") << QStringLiteral("sabian");
        QTest::newRow("a link's name") << QStringLiteral("quillon-link");
    }
    void theDatabaseFolderDoesNotFollowTheProgramsName() {
        QFETCH(QString, programName);
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is remembered separately.
        const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        const QString nameBefore = QCoreApplication::applicationName();
        // Qt takes the user's data folder from this variable on Linux, so the computed path lies
        // in the temporary folder and not in the real user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        QCoreApplication::setApplicationName(programName);
        const QString computed = SqlBirthStore::defaultPath();
        // The name and the environment are put back before the comparison, because a failing
        // QCOMPARE returns at once and would leave them changed for the tests that follow.
        QCoreApplication::setApplicationName(nameBefore);
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", dataHomeBefore);
        else
            qunsetenv("XDG_DATA_HOME");
        QCOMPARE(computed, path(QStringLiteral("data/QuillonFreeSabianSymbols/births.sqlite")));
    }

    // A database of the first schema, as the program wrote it before births of unknown time: opened, it is
    // brought to the current schema with every birth kept, each of known time and with nothing imported beside.
    void aVersionOneDatabaseKeepsEveryBirth() {
        // The old file is built with plain SQL and not through the store, which would create the
        // current schema.
        const QString file = path(QStringLiteral("version1.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version1"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT NOT NULL, year INTEGER NOT NULL,"
                " month INTEGER NOT NULL, day INTEGER NOT NULL, hour INTEGER NOT NULL, minute INTEGER NOT NULL,"
                " second INTEGER NOT NULL, zone_row INTEGER NOT NULL, dst INTEGER NOT NULL, lon_deg INTEGER NOT NULL,"
                " lon_min INTEGER NOT NULL, east INTEGER NOT NULL, lat_deg INTEGER NOT NULL, lat_min INTEGER NOT NULL,"
                " south INTEGER NOT NULL, city TEXT NOT NULL, state TEXT NOT NULL, country TEXT NOT NULL,"
                " place_name TEXT, place_region TEXT, place_country TEXT, place_country_code TEXT,"
                " place_latitude REAL, place_longitude REAL, place_zone TEXT, zone_follows_place INTEGER NOT NULL,"
                " saved_at INTEGER NOT NULL)")));
            QVERIFY(q.exec(QStringLiteral("CREATE INDEX people_by_saved_at ON people (saved_at)")));
            // Values go by column order. In the first row 20 is zone_row, 0 is dst, then 8 11 1 is
            // the longitude with east set and 49 5 0 the latitude with south clear. The seven
            // NULLs are the place, and 1000 is saved_at. The second row has a place and the later
            // saved_at 2000, so it must be listed first.
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO people VALUES (7, 'JANE DOE', 1970, 9, 27, 11, 4, 0, 20, 0, 8, 11, 1, 49, 5, 0,"
                " 'Kandel', '', 'D', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 1000),"
                " (9, 'JAN', 1935, 6, 1, 12, 0, 30, 41, 1, 4, 53, 1, 52, 22, 0, 'Amsterdam', 'North Holland',"
                " 'Netherlands', 'Amsterdam', 'North Holland', 'Netherlands', 'NL', 52.37403, 4.88969,"
                " 'Europe/Amsterdam', 1, 2000)")));
            // The schema number is kept in SQLite's user_version, so this value is what tells the
            // store that the file needs upgrading.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("version1"));

        std::vector<SavedBirth> births;
        {
            // The store is closed at the end of this block, before another connection reads the
            // version.
            SqlBirthStore store(file);
            const StoreOutcome listed = store.list(births);
            QVERIFY2(listed.Ok, listed.Message.c_str());  // not found damaged nor set aside
        }
        QCOMPARE(births.size(), std::size_t(2));
        const SavedBirth& jan = births[0];  // the most recently saved first
        QCOMPARE(jan.Id, std::int64_t(9));
        QCOMPARE(QString::fromStdString(jan.Name), QStringLiteral("JAN"));
        QCOMPARE(jan.Second, 30);
        QVERIFY(jan.IsDST);
        // An exact comparison of doubles is right here: SQLite's REAL is a 64-bit double, so
        // 4.88969 comes back unchanged.
        QVERIFY(jan.Place && jan.Place->Zone == "Europe/Amsterdam" && jan.Place->Longitude == 4.88969);
        QVERIFY(jan.ZoneFollowsPlace);
        QCOMPARE(QString::fromStdString(jan.State), QStringLiteral("North Holland"));
        const SavedBirth& jane = births[1];
        QCOMPARE(jane.Id, std::int64_t(7));
        QCOMPARE(QString::fromStdString(jane.Name), QStringLiteral("JANE DOE"));
        QCOMPARE(jane.Hour, 11);
        QCOMPARE(jane.Minute, 4);
        QCOMPARE(jane.ZoneRow, 20);
        // Seven NULL columns have to read as no place at all.
        QVERIFY(!jane.Place);
        // The old table has no columns for these values, so what is checked here is what the
        // upgrade fills in.
        for (const SavedBirth& birth : births) {
            QVERIFY(birth.TimeKnown);
            QVERIFY(birth.RecordType.empty() && birth.Comment.empty() && birth.FileZone.empty());
        }
        {
            // The connection name can be used again because the first one was removed above.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version1"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
            QCOMPARE(q.value(0).toInt(), 2);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("version1"));
        // A birth of unknown time saved into the migrated file comes back so.
        SqlBirthStore store(file);
        // A copy is needed: jan and jane refer into births, which the next list refills, so
        // neither may be used after that call.
        SavedBirth unknown = jane;
        unknown.TimeKnown = false;
        QVERIFY(store.save(unknown, jane.Id).Ok);
        QVERIFY(store.list(births).Ok);
        // Saved under JANE DOE's Id, it replaces her entry, so there are still two. Its new time
        // of saving is far above 2000, which puts it first.
        QCOMPARE(births.size(), std::size_t(2));
        QVERIFY(!births.front().TimeKnown);
    }

    void newerSchemaIsLeftAsItIs() {
        const QString file = path(QStringLiteral("newer.sqlite"));
        {
            // A real database comes first, so that its version number alone makes the store refuse
            // it.
            SqlBirthStore store(file);
            SavedBirth birth = plainBirth("KEPT");
            QVERIFY(store.save(birth).Ok);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        SqlBirthStore store(file);
        SavedBirth birth = plainBirth("NOT SAVED");
        // Refused on save as well as on reading, with a message that names the file and the
        // reason.
        const StoreOutcome outcome = store.save(birth);
        QVERIFY(!outcome.Ok);
        QVERIFY(QString::fromStdString(outcome.Message).contains(file));
        QVERIFY(QString::fromStdString(outcome.Message).contains(QStringLiteral("newer version")));
        // A newer file is not a damaged one, so nothing may be moved aside.
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("newer.sqlite.damaged-*")}).isEmpty());
    }

    // A program killed at random points while it saves: afterwards the file passes SQLite's integrity check and
    // holds every save the store had confirmed.
    void killedWhileSavingLosesNoConfirmedSave() {
        const QString file = path(QStringLiteral("killed.sqlite"));
        std::set<std::string> confirmed;
        // A fixed seed gives the same ten waiting times on every run; where in a save each kill
        // lands still varies with the machine.
        QRandomGenerator random(20261217);
        // All rounds write to one file, so each writer after the first starts on what the previous
        // kill left behind. The prefixes R0 to R9 keep their names apart.
        for (int round = 0; round < 10; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(BIRTHS_WRITER), {file, QStringLiteral("R%1").arg(round), QStringLiteral("0")});
            QVERIFY(writer.waitForStarted());
            // Until it has saved once, then a random while longer.
            QVERIFY(writer.waitForReadyRead(10000));
            // The upper bound is exclusive: 20 to 399 milliseconds.
            QTest::qWait(int(random.bounded(20, 400)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            // Shows that the writer was still running when it was killed and had not ended by
            // itself.
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            const std::set<std::string> names = confirmedNames(writer.readAllStandardOutput());
            QVERIFY(!names.empty());
            confirmed.insert(names.begin(), names.end());
        }
        // This is the first connection after the last kill, so SQLite rolls back any unfinished
        // transaction here before checking.
        QCOMPARE(integrityCheck(file), QStringLiteral("ok"));
        SqlBirthStore store(file);
        const std::set<std::string> present = namesIn(store);
        // Checked in one direction: the file may hold more names than were confirmed, since a
        // writer can be killed after a save is stored and before it is reported.
        for (const std::string& name : confirmed)
            QVERIFY2(present.count(name), name.c_str());
        qInfo("%zu saves confirmed in 10 killed runs, all present (%zu in the file)", confirmed.size(), present.size());
    }

    void twoProcessesSavingAtOnceLoseNothing() {
        const QString file = path(QStringLiteral("shared.sqlite"));
        QProcess first, second;
        // Both are started before either is waited for, so their saves overlap. SQLite admits one
        // writer at a time, so a save may find the file locked by the other process and still has
        // to succeed.
        first.start(QStringLiteral(BIRTHS_WRITER), {file, QStringLiteral("first"), QStringLiteral("150")});
        second.start(QStringLiteral(BIRTHS_WRITER), {file, QStringLiteral("second"), QStringLiteral("150")});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        SqlBirthStore store(file);
        const std::set<std::string> present = namesIn(store);
        // 150 + 150 different names. The set would hide a duplicate but not a loss, and the loop
        // then shows which name is absent.
        QCOMPARE(present.size(), std::size_t(300));
        for (int i = 1; i <= 150; ++i) {
            QVERIFY(present.count("first-" + std::to_string(i)));
            QVERIFY(present.count("second-" + std::to_string(i)));
        }
    }
};

// Creates a QCoreApplication without a GUI, which the application name, the waits and the child
// processes rely on.
QTEST_GUILESS_MAIN(TestBirthsStore)
#include "test_births_store.moc"
