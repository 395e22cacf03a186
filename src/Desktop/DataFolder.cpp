#include "Desktop/DataFolder.h"

#include "Engine/Core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

/// A relative path would depend on the folder the game was started from, so it counts as none.
bool IsAbsolute(const char* path)
{
    return path && fs::path(path).is_absolute();
}

fs::path UsualFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data))
        return fs::path(data) / "skarvel";
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return fs::path(home) / ".local/share/skarvel";
    throw Engine::Error("There is no home folder: name a data folder with --data-dir");
}
}

fs::path DataFolder::Locate(const fs::path& path)
{
    return fs::absolute(path.empty() ? UsualFolder() : path);
}

DataFolder::DataFolder(const fs::path& path) : _path(Locate(path))
{
    // A folder that already holds something may be shared on purpose, so it keeps its permissions.
    std::error_code error;
    fs::create_directories(_path, error);
    if (!error && fs::is_empty(_path, error))
        fs::permissions(_path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);

    // The folder itself is locked, since a lock on a file in it would end when the file is removed.
    if (!error && access(_path.c_str(), W_OK) == 0)
        _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0)
        throw Engine::Error("Cannot write to the data folder {}: {}", _path.string(),
                            error ? error.message() : std::generic_category().message(errno));

    int held = flock(_lock, LOCK_EX | LOCK_NB);
    if (held != 0 && errno != EWOULDBLOCK)
    {
        // A network file system locks only a file open for writing.
        close(_lock);
        _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        held = _lock < 0 ? -1 : flock(_lock, LOCK_EX | LOCK_NB);
    }
    if (held != 0)
    {
        const int cause = errno;
        if (_lock >= 0)
            close(_lock);
        if (cause == EWOULDBLOCK)
            throw Engine::Error("Another copy of the game is already using {}", _path.string());
        throw Engine::Error("Cannot lock the data folder {}: {}", _path.string(),
                            std::generic_category().message(cause));
    }
}

DataFolder::~DataFolder()
{
    close(_lock);
}

bool DataFolder::OthersMayWrite() const
{
    std::error_code unknown;
    const fs::perms permissions = fs::status(_path, unknown).permissions();
    return !unknown && (permissions & (fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}
}
