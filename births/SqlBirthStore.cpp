/*
 * Keeps saved births in one SQLite table, in a file readable by its owner alone. Each operation
 * calls open(), which on first use makes or tightens the file, checks it and brings its schema up
 * to date; later calls reuse the connection until close(). Writes go through inTransaction, so a
 * change is stored whole or not at all. A damaged file, or one with another program's tables, is
 * renamed with its journals and a fresh one started, yet the call that met it still fails.
 * Columns, bindBirth and readBirth share one column order and must change together.
 */
#include "births/SqlBirthStore.h"

#include "common/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <functional>
#include <iterator>

namespace {

// Each step takes the schema from the version before it to its own (step 0 makes version 1). A later version
// adds its step here; files are brought up to date one step at a time, each in the opening transaction.
const char* const MigrationSteps[][10] = {
    {"CREATE TABLE people ("
     " id INTEGER PRIMARY KEY,"
     " name TEXT NOT NULL,"
     " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,"
     " hour INTEGER NOT NULL, minute INTEGER NOT NULL, second INTEGER NOT NULL,"
     " zone_row INTEGER NOT NULL, dst INTEGER NOT NULL,"
     " lon_deg INTEGER NOT NULL, lon_min INTEGER NOT NULL, east INTEGER NOT NULL,"
     " lat_deg INTEGER NOT NULL, lat_min INTEGER NOT NULL, south INTEGER NOT NULL,"
     " city TEXT NOT NULL, state TEXT NOT NULL, country TEXT NOT NULL,"
     " place_name TEXT, place_region TEXT, place_country TEXT, place_country_code TEXT,"
     " place_latitude REAL, place_longitude REAL, place_zone TEXT,"
     " zone_follows_place INTEGER NOT NULL,"
     " saved_at INTEGER NOT NULL)",
     "CREATE INDEX people_by_saved_at ON people (saved_at)"},
    // Version 2: a birth of unknown time, and what an imported AAF record said beyond the window's boxes. Every
    // saved birth is kept, its time known and nothing imported beside it.
    {"ALTER TABLE people ADD COLUMN time_known INTEGER NOT NULL DEFAULT 1",
     "ALTER TABLE people ADD COLUMN record_type TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN file_last_name TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN file_first_name TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN comment TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN file_zone TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN file_summer_time TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE people ADD COLUMN file_zone_name TEXT NOT NULL DEFAULT ''"},
};
// Raising SchemaVersion without adding a step, or the reverse, stops the build. Each step has room
// for ten statements; unused places are null and the migration loop skips them.
static_assert(std::size(MigrationSteps) == SqlBirthStore::SchemaVersion);

// This order is the contract between bindBirth, readBirth and the statements built from it. A new
// column goes into all three places and into ColumnCount. Commas may stand only between names,
// because save() turns each one into " = ?," for its UPDATE.
const char* const Columns =
    "name, year, month, day, hour, minute, second, zone_row, dst, lon_deg, lon_min, east, lat_deg, lat_min, south,"
    " city, state, country, place_name, place_region, place_country, place_country_code, place_latitude,"
    " place_longitude, place_zone, zone_follows_place, saved_at, time_known, record_type, file_last_name,"
    " file_first_name, comment, file_zone, file_summer_time, file_zone_name";
constexpr int ColumnCount = 35;

// The length is passed explicitly, so a zero byte inside the value does not cut it short.
QString text(const std::string& value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Fills the placeholders by position, so the statement must hold exactly ColumnCount of them in
// the order of Columns. A birth without a place stores NULL in all seven place columns, which is
// how readBirth recognises it. The id is not bound here: INSERT leaves it to SQLite and UPDATE
// names it in its own text.
void bindBirth(QSqlQuery& query, const SavedBirth& b) {
    const QVariant null;
    const QVariantList values{text(b.Name),
                              b.Year,
                              b.Month,
                              b.Day,
                              b.Hour,
                              b.Minute,
                              b.Second,
                              b.ZoneRow,
                              int(b.IsDST),
                              b.LonDeg,
                              b.LonMin,
                              int(b.IsEast),
                              b.LatDeg,
                              b.LatMin,
                              int(b.IsSouth),
                              text(b.City),
                              text(b.State),
                              text(b.Country),
                              b.Place ? QVariant(text(b.Place->Name)) : null,
                              b.Place ? QVariant(text(b.Place->Region)) : null,
                              b.Place ? QVariant(text(b.Place->Country)) : null,
                              b.Place ? QVariant(text(b.Place->CountryCode)) : null,
                              b.Place ? QVariant(b.Place->Latitude) : null,
                              b.Place ? QVariant(b.Place->Longitude) : null,
                              b.Place ? QVariant(text(b.Place->Zone)) : null,
                              int(b.ZoneFollowsPlace),
                              qlonglong(b.SavedAtMs),
                              int(b.TimeKnown),
                              text(b.RecordType),
                              text(b.FileLastName),
                              text(b.FileFirstName),
                              text(b.Comment),
                              text(b.FileZone),
                              text(b.FileSummerTime),
                              text(b.FileZoneName)};
    for (int i = 0; i < ColumnCount; ++i)
        query.bindValue(i, values[i]);
}

// Expects a row selected as id followed by Columns, so the id is column 0 and the name column 1.
SavedBirth readBirth(const QSqlQuery& q) {
    SavedBirth b;
    b.Id = q.value(0).toLongLong();
    int c = 1;
    b.Name = utf8(q.value(c++));
    b.Year = q.value(c++).toInt();
    b.Month = q.value(c++).toInt();
    b.Day = q.value(c++).toInt();
    b.Hour = q.value(c++).toInt();
    b.Minute = q.value(c++).toInt();
    b.Second = q.value(c++).toInt();
    b.ZoneRow = q.value(c++).toInt();
    b.IsDST = q.value(c++).toInt() != 0;
    b.LonDeg = q.value(c++).toInt();
    b.LonMin = q.value(c++).toInt();
    b.IsEast = q.value(c++).toInt() != 0;
    b.LatDeg = q.value(c++).toInt();
    b.LatMin = q.value(c++).toInt();
    b.IsSouth = q.value(c++).toInt() != 0;
    b.City = utf8(q.value(c++));
    b.State = utf8(q.value(c++));
    b.Country = utf8(q.value(c++));
    // At this point c is 19, place_name. NULL there means that no place was picked, and b.Place
    // stays empty.
    if (!q.value(c).isNull()) {
        SavedPlace p;
        p.Name = utf8(q.value(c));
        p.Region = utf8(q.value(c + 1));
        p.Country = utf8(q.value(c + 2));
        p.CountryCode = utf8(q.value(c + 3));
        p.Latitude = q.value(c + 4).toDouble();
        p.Longitude = q.value(c + 5).toDouble();
        p.Zone = utf8(q.value(c + 6));
        b.Place = p;
    }
    // Steps over the seven place columns whether or not they were read, from 19 to 26, so that
    // zone_follows_place comes next in both cases.
    c += 7;
    b.ZoneFollowsPlace = q.value(c++).toInt() != 0;
    b.SavedAtMs = q.value(c++).toLongLong();
    b.TimeKnown = q.value(c++).toInt() != 0;
    b.RecordType = utf8(q.value(c++));
    b.FileLastName = utf8(q.value(c++));
    b.FileFirstName = utf8(q.value(c++));
    b.Comment = utf8(q.value(c++));
    b.FileZone = utf8(q.value(c++));
    b.FileSummerTime = utf8(q.value(c++));
    b.FileZoneName = utf8(q.value(c++));
    return b;
}

// SQLite's own codes for a file that is not a database or is damaged.
bool meansDamaged(const QSqlError& error) {
    // Other errors, such as a locked file, must not match: a match leads to the file being renamed
    // and replaced by an empty one.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Runs one transaction on `db`: BEGIN IMMEDIATE takes the write lock at once (waiting for another writer up to
// the busy timeout), so two writers never meet in the middle of their changes. `work` returns an empty string
// when all went well, else the driver's words; then everything is rolled back.
QString inTransaction(QSqlDatabase& db, const std::function<QString(QSqlQuery&)>& work) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError().text();
    // The work gets the query that ran BEGIN and may prepare its own statements on it. It must not
    // begin a transaction itself, since SQLite does not nest them.
    const QString problem = work(query);
    if (problem.isEmpty()) {
        QSqlQuery commit(db);
        if (commit.exec(QStringLiteral("COMMIT")))
            return {};
        // A failed COMMIT, for instance while another process is still reading, can leave the
        // transaction open. Without the ROLLBACK the write lock would stay held and the next BEGIN
        // on this connection would fail.
        const QString why = commit.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return why;
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return problem;
}

}  // namespace

SqlBirthStore::SqlBirthStore(QString path) : m_path(std::move(path)) {
    // Qt keeps connections by name for the whole process, and adding a name twice replaces the
    // first one. The counter gives each store its own name (births-1, births-2), also when stores
    // are made on different threads. The file itself is not touched before open().
    static std::atomic<int> counter{0};
    m_connection = QStringLiteral("births-%1").arg(++counter);
}

SqlBirthStore::~SqlBirthStore() {
    close();
}

QString SqlBirthStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + QLatin1String(ProgramFolderName) + QStringLiteral("/births.sqlite");
}

std::string SqlBirthStore::location() const {
    return QDir::toNativeSeparators(m_path).toStdString();
}

void SqlBirthStore::close() {
    // Does nothing when no connection is registered, so it can be called repeatedly: by the
    // destructor, after a failed open and before the file is moved.
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The inner block ends the life of this handle before removeDatabase, which expects no
            // QSqlDatabase object to be using the connection any more. The false keeps Qt from
            // opening the database merely to close it.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

// Builds the sentence from its parts: `what` is a predicate such as "cannot be read" and follows
// the path, `detail` follows the colon.
StoreOutcome SqlBirthStore::failure(const QString& what, const QString& detail) const {
    StoreOutcome outcome;
    outcome.Ok = false;
    outcome.Message = QStringLiteral("The births database %1 %2: %3")
                          .arg(QDir::toNativeSeparators(m_path), what, detail.trimmed())
                          .toStdString();
    return outcome;
}

StoreOutcome SqlBirthStore::open() {
    // Once opened, the file is not checked again until close() resets m_open.
    if (m_open)
        return {};
    StoreOutcome outcome = openFile();
    if (!outcome.Ok) {
        // Drops a half-made connection, so that a later call starts over from the beginning. This
        // also happens after setAside has started a fresh file; the next operation then opens that
        // file normally.
        close();
        return outcome;
    }
    m_open = true;
    return outcome;
}

// Settles the file and its permissions before SQLite sees the path, because SQLite would otherwise
// create a missing file itself with the process's default permissions. prepareSchema comes last,
// and damage it reports leads to setAside.
StoreOutcome SqlBirthStore::openFile() {
    const QFileInfo info(m_path);
    // The folder and the file are made for the user alone: births are personal data. A failed change of
    // permissions is an error, never passed over. Only a regular file is ever made private: a symbolic link
    // (whose target the user chose) or a folder standing at the file's name is never changed.
    if (!info.dir().exists()) {
        // mkpath also makes missing parent folders, but only the last one has its permissions
        // narrowed. A folder that already exists is left as it is.
        if (!QDir().mkpath(info.absolutePath()))
            return failure(QStringLiteral("could not be created"), QStringLiteral("the folder cannot be made"));
        if (!QFile::setPermissions(info.absolutePath(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return failure(QStringLiteral("could not be created"),
                           QStringLiteral("its folder cannot be made readable by the user alone"));
    }
    if (info.isSymLink()) {
        // Used as it is: the link's target is the user's own arrangement.
    } else if (info.isDir()) {
        return failure(QStringLiteral("cannot be opened"), QStringLiteral("it is a folder"));
    } else if (!info.exists()) {
        QFile file(m_path);
        // NewOnly makes creation fail if the file has appeared since the check above. When it does
        // exist now, another process was quicker, and opening goes on with that file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!file.exists())
                return failure(QStringLiteral("could not be created"), file.errorString());
        } else {
            // Permissions are set while the file is still empty, before any birth is in it. The
            // error text is taken before close(), which can reset it.
            const bool private_ = file.setPermissions(OwnerOnly);
            const QString why = file.errorString();
            file.close();
            if (!private_) {
                // Removes the empty file again, so that a failed creation leaves nothing behind at
                // the database's name.
                QFile::remove(m_path);
                return failure(QStringLiteral("could not be created"),
                               QStringLiteral("it cannot be made readable by the user alone: %1").arg(why));
            }
        }
    } else if (info.isFile()
               && (QFile::permissions(m_path) & ~OwnerOnly & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0) {
        // Reached when a permission beyond the owner's reading and writing is set. Qt reports the
        // current user's own access as ReadUser and WriteUser too, so these are masked out. Mode
        // 0600 leaves nothing and is skipped; 0644 leaves the group and other read bits and is
        // narrowed.
        QFile file(m_path);
        if (!file.setPermissions(OwnerOnly))
            return failure(QStringLiteral("cannot be opened"),
                           QStringLiteral("it cannot be made readable by the user alone: %1").arg(file.errorString()));
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return failure(QStringLiteral("cannot be opened"),
                       QStringLiteral("Qt's SQLite driver is not installed (Debian package libqt6sql6-sqlite)"));
    QString damaged;
    // When `damaged` is filled, the outcome beside it says Ok and means nothing, so `damaged` has
    // to be looked at first.
    StoreOutcome outcome = prepareSchema(damaged);
    if (!damaged.isEmpty())
        return setAside(damaged);
    return outcome;
}

// Reports in two ways: a failure outcome leaves the file where it is, while a text in `damaged`
// asks the caller to set it aside. An Ok outcome with `damaged` empty means that the schema is at
// SchemaVersion or was just brought there.
StoreOutcome SqlBirthStore::prepareSchema(QString& damaged) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Connection options take effect only when the database is opened, so they are set before
    // db.open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return failure(QStringLiteral("cannot be opened"), db.lastError().text());

    QSqlQuery query(db);
    // SQLite reads the file's header only when it first needs it, so a file that is no database
    // can pass db.open() and be found out here. A new, empty file answers 0.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (meansDamaged(query.lastError())) {
            damaged = query.lastError().text();
            return {};
        }
        return failure(QStringLiteral("cannot be read"), query.lastError().text());
    }
    int version = query.value(0).toInt();
    query.finish();
    // Tested ahead of quick_check, so that nothing this check finds can cause a newer program's
    // file to be set aside.
    if (version > SchemaVersion)
        return failure(
            QStringLiteral("cannot be used"),
            QStringLiteral("it was written by a newer version of the program (schema %1); it is left as it is")
                .arg(version));
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (meansDamaged(query.lastError())) {
            damaged = query.lastError().text();
            return {};
        }
        return failure(QStringLiteral("cannot be read"), query.lastError().text());
    }
    // quick_check answers with the single row "ok" for a sound file, otherwise with rows
    // describing problems; the first of them becomes the reason shown to the user.
    if (query.value(0).toString() != QLatin1String("ok")) {
        damaged = query.value(0).toString();
        return {};
    }
    // Ends the read, so that this statement holds no lock when the migration asks for the write
    // lock.
    query.finish();
    if (version < SchemaVersion) {
        // Tells another program's tables apart from an ordinary failure, as the transaction's
        // result is a text in both cases.
        bool foreign = false;
        const QString problem = inTransaction(db, [&foreign](QSqlQuery& q) -> QString {
            // Another process may have brought the file up to date while this one waited for the lock.
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                return q.lastError().text();
            int current = q.value(0).toInt();
            q.finish();
            // A database of another program (tables, but no version of ours) is not taken over.
            if (current == 0) {
                if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
                    return q.lastError().text();
                // A new file has nothing in sqlite_master, so a single entry at version 0 shows
                // that something else made it.
                foreign = q.value(0).toInt() > 0;
                q.finish();
                if (foreign)
                    return QStringLiteral("it holds the tables of another program");
            }
            // Index and version line up: a file at version 1 runs MigrationSteps[1] and becomes
            // version 2, a new file runs steps 0 and 1. If another process has already done the
            // work, the loop does not run. The version number is written in the same transaction
            // as the tables, so a failed step takes both back.
            for (; current < SchemaVersion; ++current) {
                for (const char* statement : MigrationSteps[current])
                    if (statement && !q.exec(QString::fromLatin1(statement)))
                        return q.lastError().text();
                if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(current + 1)))
                    return q.lastError().text();
            }
            return {};
        });
        if (foreign) {
            // Takes the same way as damage: the file is moved aside under a new name with its
            // contents kept, and a fresh one takes its place.
            damaged = problem;
            return {};
        }
        if (!problem.isEmpty())
            return failure(QStringLiteral("could not be prepared"), problem);
    }
    return {};
}

StoreOutcome SqlBirthStore::setAside(const QString& why) {
    // The connection must be gone before the rename, or SQLite would still hold the old file open
    // under its new name.
    close();
    const char* const journals[] = {"-journal", "-wal", "-shm"};
    // A name free for the file and for each of its journals.
    const auto taken = [&journals](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const char* suffix : journals)
            if (QFileInfo::exists(name + QLatin1String(suffix)))
                return true;
        return false;
    };
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    // The first name tried has no number; if it is taken, "-2" is added, then "-3" and so on,
    // until neither the file nor any journal name is in use.
    for (int n = 2; taken(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-") + stamp + QStringLiteral("-") + QString::number(n);
    if (!QFile::rename(m_path, aside))
        return failure(QStringLiteral("is damaged and could not be moved aside"), why);
    // A journal left beside the damaged file belongs to it and goes with it: a fresh file beside it would take
    // it up and play the damaged file's pages into itself. One that cannot be moved brings the file back, and
    // no fresh file is started.
    for (const char* suffix : journals) {
        const QString journal = m_path + QLatin1String(suffix);
        if (!QFileInfo::exists(journal))
            continue;
        // An object rather than the static rename, because the reason for a failure is needed for
        // the message.
        QFile moved(journal);
        if (!moved.rename(aside + QLatin1String(suffix))) {
            const QString reason = moved.errorString();
            // Undoes the journals already moved, then the file itself, so that the database and
            // its journals stand together again under their first names.
            for (const char* back : journals)
                if (QFileInfo::exists(aside + QLatin1String(back)))
                    QFile::rename(aside + QLatin1String(back), m_path + QLatin1String(back));
            QFile::rename(aside, m_path);
            return failure(QStringLiteral("is damaged and could not be moved aside"),
                           QStringLiteral("%1; its journal %2 cannot be moved: %3")
                               .arg(why.trimmed(), QDir::toNativeSeparators(journal), reason));
        }
    }
    // The fresh file is started at once, but the operation that found the damage does nothing more: a command
    // must not export or list an empty database as if it were the user's, nor save into it unasked.
    const StoreOutcome fresh = openFile();
    // The outcome is a failure even when the fresh file opened well; the message then says that
    // nothing was done. If the fresh file failed too, its own message is appended.
    StoreOutcome outcome;
    outcome.Ok = false;
    outcome.Message = QStringLiteral("The births database %1 could not be read (%2). It was kept as %3")
                          .arg(QDir::toNativeSeparators(m_path), why.trimmed(), QDir::toNativeSeparators(aside))
                          .toStdString();
    outcome.Message += fresh.Ok ? ", and a new, empty births database was started; nothing was done this time."
                                : ". " + fresh.Message;
    return outcome;
}

StoreOutcome SqlBirthStore::list(std::vector<SavedBirth>& births) {
    // Cleared before anything can fail, so a caller never finds births from an earlier call beside
    // an error.
    births.clear();
    StoreOutcome outcome = open();
    if (!outcome.Ok)
        return outcome;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Must be set before exec. Rows are read once from first to last, so Qt need not keep the
    // earlier ones in memory.
    query.setForwardOnly(true);
    // Room for every birth at once: growing the list row by row would move ten thousand births many times over.
    if (query.exec(QStringLiteral("SELECT count(*) FROM people")) && query.next())
        births.reserve(std::size_t(query.value(0).toLongLong()));
    // A failed count is passed over, since it only costs the reserved room; the SELECT below
    // reports a real problem.
    query.finish();
    // Newest first. Births stored by one saveAll share their saved_at, so the id decides among
    // them and the last one inserted comes first.
    if (!query.exec(
            QStringLiteral("SELECT id, %1 FROM people ORDER BY saved_at DESC, id DESC").arg(QLatin1String(Columns))))
        return failure(QStringLiteral("cannot be read"), query.lastError().text());
    while (query.next())
        births.push_back(readBirth(query));
    // next() is false at the end and on a read error alike: a list cut short is a failure, not a shorter list.
    if (query.lastError().isValid()) {
        births.clear();
        return failure(QStringLiteral("cannot be read"), query.lastError().text());
    }
    return outcome;
}

StoreOutcome SqlBirthStore::save(SavedBirth& birth, std::optional<std::int64_t> replaceId) {
    StoreOutcome outcome = open();
    if (!outcome.Ok)
        return outcome;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Works on a copy: the caller's birth receives its new Id and SavedAtMs only after the commit,
    // and stays unchanged if anything fails.
    SavedBirth saved = birth;
    saved.SavedAtMs = QDateTime::currentMSecsSinceEpoch();
    QString placeholders;
    for (int i = 0; i < ColumnCount; ++i)
        placeholders += i ? QStringLiteral(", ?") : QStringLiteral("?");
    const QString problem = inTransaction(db, [&](QSqlQuery& q) -> QString {
        if (replaceId) {
            // Turns "name, year" into "name = ?, year"; the last column has no comma after it and
            // gets its " = ?" from the statement's text. The id is written in as a number, so the
            // placeholders stay exactly those bindBirth fills.
            QString assignments = QLatin1String(Columns);
            assignments.replace(QLatin1String(","), QLatin1String(" = ?,"));
            q.prepare(QStringLiteral("UPDATE people SET %1 = ? WHERE id = %2").arg(assignments).arg(*replaceId));
            bindBirth(q, saved);
            if (!q.exec())
                return q.lastError().text();
            // No row affected means that the id is no longer there. Control then goes on to the
            // INSERT within the same transaction.
            if (q.numRowsAffected() == 1) {
                saved.Id = *replaceId;
                return {};
            }
            // The entry to replace was removed meanwhile (by sabian, say): the birth is saved as a new one.
        }
        q.prepare(QStringLiteral("INSERT INTO people (%1) VALUES (%2)").arg(QLatin1String(Columns), placeholders));
        bindBirth(q, saved);
        if (!q.exec())
            return q.lastError().text();
        // Read before the commit, but it reaches the caller only through the copy below once the
        // commit has succeeded.
        saved.Id = q.lastInsertId().toLongLong();
        return {};
    });
    if (!problem.isEmpty())
        return failure(QStringLiteral("could not be written"), problem);
    birth = saved;
    return outcome;
}

StoreOutcome SqlBirthStore::remove(const std::vector<std::int64_t>& ids) {
    StoreOutcome outcome = open();
    if (!outcome.Ok)
        return outcome;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString problem = inTransaction(db, [&](QSqlQuery& q) -> QString {
        // Prepared once and run for each id. An id that is not in the table deletes nothing and is
        // no error, while a failing statement brings back the entries already deleted in this
        // call.
        q.prepare(QStringLiteral("DELETE FROM people WHERE id = ?"));
        for (const std::int64_t id : ids) {
            q.bindValue(0, qlonglong(id));
            if (!q.exec())
                return q.lastError().text();
        }
        return {};
    });
    if (!problem.isEmpty())
        return failure(QStringLiteral("could not be written"), problem);
    return outcome;
}

// Draws births from `next` one at a time until it returns nullopt, so the whole import need not be
// in memory. `next` runs inside the open transaction: while it works, other writers wait, and it
// must not write through this same store, whose connection cannot begin a second transaction.
StoreOutcome SqlBirthStore::saveAll(const std::function<std::optional<SavedBirth>()>& next, std::size_t& saved) {
    saved = 0;
    StoreOutcome outcome = open();
    if (!outcome.Ok)
        return outcome;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    std::size_t count = 0;
    QString placeholders;
    for (int i = 0; i < ColumnCount; ++i)
        placeholders += i ? QStringLiteral(", ?") : QStringLiteral("?");
    const QString problem = inTransaction(db, [&](QSqlQuery& q) -> QString {
        q.prepare(QStringLiteral("INSERT INTO people (%1) VALUES (%2)").arg(QLatin1String(Columns), placeholders));
        // One time for the whole batch, so its births stay together in the list's order.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        while (std::optional<SavedBirth> birth = next()) {
            birth->SavedAtMs = now;
            bindBirth(q, *birth);
            if (!q.exec())
                return q.lastError().text();
            ++count;
        }
        return {};
    });
    if (!problem.isEmpty())
        return failure(QStringLiteral("could not be written"), problem);
    // Handed over only after the commit: a failure at the hundredth birth rolls back the 99 before
    // it, and `saved` stays 0. A source that gives nothing succeeds with 0.
    saved = count;
    return outcome;
}
