/*
 * Folds the dotted application version into one integer, which sorts as the versions do while the
 * parts lie between 0 and 99.
 */
#include "Frameworks/Velkor/Utils/ApplicationUtils.h"

#include "Engine/Core/Application.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <charconv>
#include <ranges>

namespace Velkor::Utils
{
int ApplicationUtils::GetVersionCode()
{
    const std::string version = Application::Version();
    int code = 0;
    for (const auto part : std::views::split(std::string_view(version), '.'))
    {
        int value = 0;
        const auto [end, failure] = std::from_chars(part.begin(), part.end(), value);
        // Stopping short of the end means trailing characters, as in "3b". An empty part fails as
        // well.
        if (failure != std::errc() || end != part.end())
            throw Error("The version \"{}\" is not made of integers", version);
        code = code * 100 + value;
    }
    return code;
}
}
