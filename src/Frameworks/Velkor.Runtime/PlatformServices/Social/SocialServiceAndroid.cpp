#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialServiceAndroid.h"

namespace Velkor::PlatformServices::Internal
{
namespace
{
bool IsNative(SocialPlatform platform)
{
    return platform == SocialPlatform::PhoneNumber || platform == SocialPlatform::Google;
}
}

bool SocialServiceAndroid::IsAvailable(SocialPlatform platform)
{
    return IsNative(platform) && Plugin.Call<bool>(Methods::IS_AVAILABLE, NameOf(platform));
}

bool SocialServiceAndroid::IsAuthenticated(SocialPlatform platform)
{
    return IsAvailable(platform) && Plugin.Call<bool>(Methods::IS_AUTHENTICATED, NameOf(platform));
}

void SocialServiceAndroid::SignIn(SocialPlatform platform, const std::string& payload, TextCallback complete)
{
    ReplaceCallback(_socialServiceSignInCallback, std::move(complete));
    if (IsNative(platform))
        Plugin.Call(Methods::SIGN_IN, NameOf(platform), payload);
    else
        SignInFinished(platform, _socialServiceSignInCallback, NotSupported(platform), "", "", "");
}

void SocialServiceAndroid::SignOut(SocialPlatform platform, TextCallback complete)
{
    ReplaceCallback(_socialServiceSignOutCallback, std::move(complete));
    if (IsNative(platform))
        Plugin.Call(Methods::SIGN_OUT, NameOf(platform));
    else
        SignOutFinished(platform, _socialServiceSignOutCallback, NotSupported(platform));
}
}
