#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialPlatform.h"

#include <algorithm>
#include <array>

namespace Velkor::PlatformServices
{
namespace
{
constexpr std::array NAMES{"AuthLink", "PhoneNumber", "Google", "Apple", "SMSCode", "Facebook", "WeChat", "Unknown"};
}

std::string NameOf(SocialPlatform platform)
{
    return NAMES.at(static_cast<size_t>(platform));
}

SocialPlatform SocialPlatformNamed(std::string_view name)
{
    const auto* found = std::ranges::find(NAMES, name);
    return found == NAMES.end() ? SocialPlatform::Unknown : static_cast<SocialPlatform>(found - NAMES.begin());
}
}
