#pragma once

#include "LocalServer/PlayerRecord.pb.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <string>

namespace LocalServer
{
/// The players, and the store orders that have been granted.
class Database
{
public:
    /// Throws when the file is damaged or cannot be written, and leaves it as it is.
    explicit Database(const std::filesystem::path& file);

    /// Rolls back unless committed.
    [[nodiscard]] SQLite::Transaction Begin() { return SQLite::Transaction(_db); }

    /// The user id that belongs to a login code. A new code gets the next id and an empty record.
    int64_t OpenAccount(const std::string& loginCode);
    PlayerRecord Load(int64_t uid);
    void Save(int64_t uid, const PlayerRecord& record);

    /// False when the order is already known, for any player.
    bool AddOrder(const std::string& orderId, int64_t uid);

private:
    SQLite::Database _db;
};
}
