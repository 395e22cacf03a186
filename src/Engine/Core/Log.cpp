#include "Engine/Core/Log.h"

#include "Engine/Core/Error.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine
{
namespace
{
constexpr size_t FILE_BYTES = 4 << 20;
constexpr size_t OLD_FILES = 2;

struct Output
{
    std::mutex Mutex;
    Log::Sink Sink;
};

Output& TheOutput()
{
    // Never destroyed: other statics may still log while the process exits.
    static Output& output = *new Output;
    return output;
}

spdlog::level::level_enum Severity(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Fatal: return spdlog::level::critical;
    default: return spdlog::level::err;
    }
}

/// Appends to "<name>.log", and moves it to "<name>.1.log" and so on when it is full. The folder may be open to other
/// users, who could put a link in the file's place to have the game write where it should not; so a link is refused.
class LogFile final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit LogFile(std::filesystem::path file) : _file(std::move(file)) { Open(); }
    ~LogFile() override
    {
        if (_stream)
            std::fclose(_stream);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (_size > 0 && _size + line.size() > FILE_BYTES)
            Rotate();
        if (_stream && std::fwrite(line.data(), 1, line.size(), _stream) == line.size())
            _size += line.size();
    }

    void flush_() override
    {
        if (_stream)
            std::fflush(_stream);
    }

private:
    [[nodiscard]] std::filesystem::path Older(size_t age) const
    {
        if (age == 0)
            return _file;
        std::filesystem::path older = _file;
        return older.replace_filename(fmt::format("{}.{}{}", _file.stem().string(), age, _file.extension().string()));
    }

    void Open()
    {
        // Without waiting, so that a pipe in the file's place is refused rather than waited on.
        const int descriptor =
            open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat status
        {
        };
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        {
            const std::string reason = descriptor < 0 && errno == ELOOP ? "it is a symbolic link"
                                       : descriptor < 0                 ? std::strerror(errno)
                                                                        : "it is not a plain file";
            if (descriptor >= 0)
                close(descriptor);
            throw Error("Cannot write the log {}: {}", _file.string(), reason);
        }
        _stream = fdopen(descriptor, "a");
        if (!_stream)
            close(descriptor);
        _size = static_cast<size_t>(status.st_size);
    }

    /// A rename moves a link itself, never what it leads to.
    void Rotate()
    {
        if (_stream)
            std::fclose(std::exchange(_stream, nullptr));
        _size = 0;
        for (size_t age = OLD_FILES; age > 0; --age)
            std::rename(Older(age - 1).c_str(), Older(age).c_str());
        try
        {
            Open();
        }
        catch (const Error& error)
        {
            fmt::print(stderr, "{}\n", error.what());
        }
    }

    std::filesystem::path _file;
    FILE* _stream = nullptr;
    size_t _size = 0;
};
}

void Log::Write(LogLevel level, std::string_view line)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Mutex);
    if (output.Sink)
        output.Sink(level, line);
    else if (level != LogLevel::Info && level != LogLevel::Fatal)
        fmt::print(stderr, "{}\n", line);
}

void Log::SetSink(Sink sink)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Mutex);
    output.Sink = std::move(sink);
}

Log::Sink Log::FileSink(const std::filesystem::path& file, bool verbose)
{
    const auto rotated = std::make_shared<LogFile>(file);
    const auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verbose ? spdlog::level::info : spdlog::level::warn);

    const auto logger = std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{rotated, console});
    const auto fileAlone = std::make_shared<spdlog::logger>("", rotated);
    logger->flush_on(spdlog::level::warn);
    fileAlone->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    try
    {
        spdlog::flush_every(std::chrono::seconds(1));
    }
    catch (const std::system_error&)
    {
        // The system gives no thread to flush the file, so each line goes out as it is written.
        logger->flush_on(spdlog::level::info);
    }
    return [logger, fileAlone](LogLevel level, std::string_view line) {
        (level == LogLevel::Fatal ? fileAlone : logger)->log(Severity(level), line);
    };
}
}
