#pragma once

#include <string>
#include <string_view>

namespace Velkor::PlatformServices
{
enum class SocialPlatform
{
    AuthLink,
    PhoneNumber,
    Google,
    Apple,
    SMSCode,
    Facebook,
    WeChat,
    Unknown,
};

/// An account type travels as its name.
[[nodiscard]] std::string NameOf(SocialPlatform platform);
[[nodiscard]] SocialPlatform SocialPlatformNamed(std::string_view name);
}
