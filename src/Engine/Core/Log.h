#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine
{
enum class LogLevel
{
    Info,
    Warning,
    Error,
    Uncaught,  ///< An error that ended a frame hook or an input handler.
    Fatal,     ///< Why the program ends. The program tells the user itself, so only a file sink keeps this.
};

/// The program's log. Safe to write from any thread.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Sends every later line to `sink`. Without one, warnings and errors go to stderr.
    static void SetSink(Sink sink);

    /// A sink that writes a rotated file, flushed every second (each line at once where the system gives no thread for
    /// it), and repeats warnings and errors on stderr: every line when `verbose`. It never writes through a symbolic
    /// link, and throws when one is in the file's place.
    [[nodiscard]] static Sink FileSink(const std::filesystem::path& file, bool verbose);
};
}
