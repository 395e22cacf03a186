#include "Engine/Core/Files.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{
namespace
{
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

[[noreturn]] void CannotRead(const std::filesystem::path& file, int error)
{
    throw Error("Cannot read {}: {}", file.string(), std::strerror(error));
}

/// None when there is no file. With `plainOnly`, a pipe or a device in the file's place is refused, and never waited
/// on; without, it is read like a file, as a certificate given on the command line may be.
std::optional<std::string> ReadIfAny(const std::filesystem::path& file, bool plainOnly, size_t mostBytes = SIZE_MAX)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | (plainOnly ? O_NONBLOCK : 0));
    struct stat entry
    {
    };
    if (descriptor < 0 && errno == ENOENT && lstat(file.c_str(), &entry) == 0)
        throw Error("Cannot read {}: it is a symbolic link that leads nowhere", file.string());
    if (descriptor < 0 && errno == ENOENT)
        return std::nullopt;
    if (descriptor < 0)
        CannotRead(file, errno);

    struct stat status
    {
    };
    if (plainOnly && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)))
    {
        const int error = status.st_mode == 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
        close(descriptor);
        if (error != 0)
            CannotRead(file, error);
        throw Error("Cannot read {}: it is not a plain file", file.string());
    }
    const File stream(fdopen(descriptor, "rb"), std::fclose);
    if (!stream)
    {
        const int error = errno;
        close(descriptor);
        CannotRead(file, error);
    }

    // A device such as /dev/zero has no end, and a file may claim any size.
    const auto tooLarge = [&] {
        return FileTooLarge("Cannot read {}: it holds more than {} bytes", file.string(), mostBytes);
    };
    std::string bytes;
    std::error_code hasNoSize;
    if (const uintmax_t size = file_size(file, hasNoSize); !hasNoSize)
    {
        if (size > mostBytes)
            throw tooLarge();
        bytes.reserve(size);
    }

    char block[1 << 16];
    while (!std::feof(stream.get()) && !std::ferror(stream.get()))
    {
        bytes.append(block, std::fread(block, 1, sizeof block, stream.get()));
        if (bytes.size() > mostBytes)
            throw tooLarge();
    }
    if (std::ferror(stream.get()))
        CannotRead(file, errno);
    return bytes;
}

constexpr int MOST_SET_ASIDE = 10000;

/// Renames the file to the first free name of "<file>.damaged", "<file>.damaged.2", ... and returns that name, or
/// none with errno set. An earlier copy is never replaced.
std::optional<std::string> MoveAside(const std::filesystem::path& file)
{
    for (int number = 1; number <= MOST_SET_ASIDE; ++number)
    {
        std::string aside = file.string() + ".damaged";
        if (number > 1)
            aside += "." + std::to_string(number);
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        // A file system that cannot rename without replacing can still link without replacing.
        if (errno == EINVAL && link(file.c_str(), aside.c_str()) == 0)
        {
            unlink(file.c_str());
            return aside;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}
}

std::string ReadFile(const std::filesystem::path& file, size_t mostBytes)
{
    std::optional<std::string> bytes = ReadIfAny(file, false, mostBytes);
    if (!bytes)
        CannotRead(file, ENOENT);
    return std::move(*bytes);
}

void ReadOrSetAside(const std::filesystem::path& file, const std::function<void(const std::string&)>& read,
                    size_t mostBytes)
{
    const std::optional<std::string> bytes = ReadIfAny(file, true, mostBytes);
    try
    {
        if (bytes)
            read(*bytes);
    }
    catch (const std::exception& error)
    {
        SetAside(file, error.what());
    }
}

void SetAside(const std::filesystem::path& file, std::string_view why)
{
    if (const std::optional<std::string> aside = MoveAside(file))
        Log::Error("A damaged file was set aside as {}: {}", *aside, why);
    else
        Log::Error("A damaged file could not be set aside beside {} ({}): {}", file.string(), std::strerror(errno),
                   why);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    // What a write that was cut short left, or a link put in its place, goes first: the temporary is always new.
    const std::string temporary = file.string() + ".tmp";
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT)
        throw Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Error("Cannot write {}: {}", file.string(), std::strerror(errno));

    File stream(fdopen(descriptor, "wb"), std::fclose);
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(descriptor) == 0;
    if (written && std::rename(temporary.c_str(), file.c_str()) == 0)
        return;

    // A part written would only take up room, as on a full disk.
    const std::string reason = std::strerror(errno);
    if (!stream)
        close(descriptor);
    stream.reset();
    unlink(temporary.c_str());
    throw Error("Cannot write {}: {}", file.string(), reason);
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
}
