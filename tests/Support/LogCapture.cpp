/*
 * Collects log lines through a sink that lasts as long as the object, and prints the warnings and
 * worse if the test has failed.
 */
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing
{
using namespace Engine;

LogCapture::LogCapture()
{
    Log::SetSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
        if (level == LogLevel::Uncaught && !_allowUncaught)
            ADD_FAILURE() << "Uncaught: " << line;
    });
}

LogCapture::~LogCapture()
{
    // The sink holds this object's address, so it must go before the members do.
    Log::SetSink(nullptr);
    if (testing::Test::HasFailure())
        fmt::print(stderr, "{}", Text(LogLevel::Warning));
}

std::string LogCapture::Text(LogLevel level) const
{
    const std::scoped_lock lock(_mutex);
    std::string text;
    for (const auto& [lineLevel, line] : _lines)
        if (lineLevel >= level)
            text.append(line).push_back('\n');
    return text;
}
}
