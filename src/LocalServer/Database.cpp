#include "LocalServer/Database.h"

#include "Engine/Core/Error.h"
#include "LocalServer/Options.h"
#include "LocalServer/Secrets.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace LocalServer
{
namespace
{
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr std::string_view IN_MEMORY =
    ":memory:";  // SQLite's name for a database that lives and dies with the process.

void CreateTables(SQLite::Database& db)
{
    db.exec("CREATE TABLE IF NOT EXISTS players"
            "    (uid INTEGER PRIMARY KEY, code_hash TEXT NOT NULL UNIQUE, record BLOB NOT NULL DEFAULT x'');"
            "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, uid INTEGER NOT NULL)");
}

/// SQLite opens a file that it may not write read-only without a word, and a folder that cannot take the journal shows
/// only at the first write. So a write is tried and undone before any player relies on one.
void CheckWritable(SQLite::Database& db)
{
    if (sqlite3_db_readonly(db.getHandle(), "main") == 1)
        throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
    const SQLite::Transaction undone(db);
    db.exec("CREATE TABLE unwritten (x)");
}

std::string WhyUnusable(const std::exception& error)
{
    const auto* refusal = dynamic_cast<const SQLite::Exception*>(&error);
    if (!refusal)
        return error.what();
    if (refusal->getExtendedErrorCode() == SQLITE_CANTOPEN_SYMLINK)
        return "it is a symbolic link";
    if (refusal->getExtendedErrorCode() == SQLITE_READONLY_DIRECTORY)
        return "it cannot be written, as its folder cannot be written";
    if ((refusal->getErrorCode() & 0xff) == SQLITE_READONLY)
        return "it cannot be written";
    return error.what();
}

SQLite::Database OpenOnDisk(const std::filesystem::path& file)
{
    CheckDatabasePath(file);
    try
    {
        const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
        std::filesystem::create_directories(folder);
        // A link in place of the file could lead anywhere that others chose, but links above it are the user's own.
        // SQLite refuses a link anywhere in the path, so it is given the folder's path without them.
        SQLite::Database db((std::filesystem::canonical(folder) / file.filename()).string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW, BUSY_TIMEOUT_MS);
        if (const std::string verdict = db.execAndGet("PRAGMA quick_check(1)").getString(); verdict != "ok")
            throw SQLite::Exception(verdict);
        CheckWritable(db);
        CreateTables(db);
        return db;
    }
    catch (const std::exception& error)
    {
        throw Engine::Error("Cannot use the saved game {}, which is left as it is: {}", file.string(),
                            WhyUnusable(error));
    }
}

SQLite::Database Open(const std::filesystem::path& file)
{
    // Made into a path, that name would be a file in the working folder.
    if (file.native() != IN_MEMORY)
        return OpenOnDisk(file);
    SQLite::Database db(IN_MEMORY.data(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    CreateTables(db);
    return db;
}
}

void CheckDatabasePath(const std::filesystem::path& file)
{
    // SQLite names its journal after the file, and takes no longer path than its file system allows.
    constexpr std::string_view JOURNAL = "-journal";
    const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    const std::string path = std::filesystem::weakly_canonical(std::filesystem::absolute(file)).string();
    if (system && path.size() + JOURNAL.size() > static_cast<size_t>(system->mxPathname))
        throw Engine::Error("The path {} is too long for the saved game: it may have at most {} bytes", path,
                            system->mxPathname - JOURNAL.size());
}

Database::Database(const std::filesystem::path& file) : _db(Open(file)) {}

int64_t Database::OpenAccount(const std::string& loginCode)
{
    // The code is the account's only credential, so it is not stored.
    const std::string hash = KeyedHash("login code", loginCode);

    SQLite::Statement insert(_db, "INSERT OR IGNORE INTO players (uid, code_hash)"
                                  "    SELECT coalesce(max(uid), 100000) + 1, ? FROM players");
    insert.bind(1, hash);
    insert.exec();

    SQLite::Statement select(_db, "SELECT uid FROM players WHERE code_hash = ?");
    select.bind(1, hash);
    select.executeStep();
    return select.getColumn(0).getInt64();
}

PlayerRecord Database::Load(int64_t uid)
{
    SQLite::Statement select(_db, "SELECT record FROM players WHERE uid = ?");
    select.bind(1, uid);
    PlayerRecord record;
    if (!select.executeStep() || !record.ParseFromString(select.getColumn(0).getString()))
        throw Engine::Error("The record of player {} in {} is damaged", uid, _db.getFilename());
    return record;
}

void Database::Save(int64_t uid, const PlayerRecord& record)
{
    const std::string bytes = record.SerializeAsString();
    SQLite::Statement update(_db, "UPDATE players SET record = ? WHERE uid = ?");
    update.bind(1, bytes.data(), static_cast<int>(bytes.size()));
    update.bind(2, uid);
    update.exec();
}

bool Database::AddOrder(const std::string& orderId, int64_t uid)
{
    SQLite::Statement insert(_db, "INSERT OR IGNORE INTO orders VALUES (?, ?)");
    insert.bind(1, orderId);
    insert.bind(2, uid);
    return insert.exec() == 1;
}
}
