#pragma once

#include "Engine/Core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing
{
/// Keeps the log for a test to read. An uncaught error fails the test, unless the test has announced it.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    /// Every line at `level` or above, each ending in a line break.
    [[nodiscard]] std::string Text(Engine::LogLevel level = Engine::LogLevel::Info) const;
    [[nodiscard]] std::string Errors() const { return Text(Engine::LogLevel::Error); }

    void AllowUncaught() { _allowUncaught = true; }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::LogLevel, std::string>> _lines;
    bool _allowUncaught = false;
};
}
