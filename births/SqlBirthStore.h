#pragma once
// The births database in one SQLite file through Qt SQL's SQLite driver. The file is the user's alone (mode
// 0600 in a 0700 folder); every change is one transaction taken with the write lock at its start, so that the
// program and sabian can write at the same time (each waits up to BusyTimeoutMs for the other); the schema
// carries its version (PRAGMA user_version) and older files are brought up to date when opened. A file that is
// damaged or is no births database is kept aside under a new name (with its journal), never changed, and a fresh
// one is started; the operation that found it fails, saying where the damaged file was kept, and does nothing.
#include "births/BirthStore.h"

#include <QString>

class SqlBirthStore final : public BirthStore {
public:
    // The version of the schema this program writes.
    static constexpr int SchemaVersion = 2;
    static constexpr int BusyTimeoutMs = 10000;

    // The store in the file `path`; nothing is opened until the first operation.
    explicit SqlBirthStore(QString path);
    ~SqlBirthStore() override;
    SqlBirthStore(const SqlBirthStore&) = delete;
    SqlBirthStore& operator=(const SqlBirthStore&) = delete;

    // births.sqlite in the program's folder of the user's data (~/.local/share/QuillonFreeSabianSymbols), named
    // by ProgramFolderName and not by the running program's name, so that the window and sabian share it.
    static QString defaultPath();

    StoreOutcome list(std::vector<SavedBirth>& births) override;
    StoreOutcome save(SavedBirth& birth, std::optional<std::int64_t> replaceId = std::nullopt) override;
    StoreOutcome remove(const std::vector<std::int64_t>& ids) override;
    StoreOutcome saveAll(const std::function<std::optional<SavedBirth>()>& next, std::size_t& saved) override;
    std::string location() const override;

private:
    // Opens the file on first use: creates it, sets damaged files aside, brings the schema up to date.
    StoreOutcome open();
    StoreOutcome openFile();
    // Checks the opened file and brings its schema up to date; `damaged` says why it cannot be used as it is.
    StoreOutcome prepareSchema(QString& damaged);
    // Moves the file (and its journal) aside and starts a fresh one; the failure says where the old one went.
    StoreOutcome setAside(const QString& why);
    void close();
    StoreOutcome failure(const QString& what, const QString& detail) const;

    QString m_path;
    QString m_connection;
    bool m_open = false;
};
