#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine
{
/// Broken set-up or bad data. It ends the frame hook or input handler that raised it; the game goes on.
class Error : public std::runtime_error
{
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

/// What the user is told where the system refuses to start a thread.
inline constexpr const char* THREADS_REFUSED =
    "The system refuses to start more threads or processes: raise the number of processes that a user may run "
    "(ulimit -u)";

/// The name of a type as it is written in the code, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

void ReportUncaught(const std::exception& exception);

/// Runs a hook or handler. An exception that escapes it is logged and goes no further.
template <class Function>
void Guarded(Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& exception)
    {
        ReportUncaught(exception);
    }
}
}
