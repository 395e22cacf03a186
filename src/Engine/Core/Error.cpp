/*
 * Turns type information into readable names for messages, and passes escaped exceptions to the
 * log.
 */
#include "Engine/Core/Error.h"

#include "Engine/Core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine
{
std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportUncaught(const std::exception& exception)
{
    Log::Write(LogLevel::Uncaught, exception.what());
}
}
