#include "Engine/Core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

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
    const auto rotated = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), FILE_BYTES, OLD_FILES);
    const auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verbose ? spdlog::level::info : spdlog::level::warn);

    const auto logger = std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{rotated, console});
    const auto fileAlone = std::make_shared<spdlog::logger>("", rotated);
    logger->flush_on(spdlog::level::warn);
    fileAlone->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    spdlog::flush_every(std::chrono::seconds(1));
    return [logger, fileAlone](LogLevel level, std::string_view line) {
        (level == LogLevel::Fatal ? fileAlone : logger)->log(Severity(level), line);
    };
}
}
