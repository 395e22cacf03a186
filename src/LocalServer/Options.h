#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace LocalServer
{
/// Gives the bytes of a table by its name, such as "level-Level".
using TableReader = std::function<std::string(const std::string& name)>;

/// Reads the archive "Data" of a package folder: the very tables that the client reads.
TableReader TablesOfPackage(std::filesystem::path folder);

/// Throws, naming the file, when its path is too long for a database, so that this is known before anything is
/// written beside it.
void CheckDatabasePath(const std::filesystem::path& file);

/// What the host decides.
struct Options
{
    /// The SQLite file, created when missing.
    std::filesystem::path DatabaseFile;
    /// Called only during start-up.
    TableReader ReadTable;
    /// Called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> Now = std::chrono::system_clock::now;
    /// Decides draws, bites and idle rewards. Cookies do not depend on it.
    uint32_t Seed = 0;
    /// Lets ADMIN and BUY_GOLD_FAKE through.
    bool AllowCheats = false;
    /// Older clients are sent to the store. Version 1.2.3 is 10203.
    uint32_t MinimumAppVersion = 0;
    std::string AppStoreUrl;
};
}
