#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialFacebook.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialWeChat.h"

namespace Velkor::PlatformServices::Internal
{
/// The native side signs in with a phone number or with Google.
class SocialServiceAndroid final : public SocialService
{
public:
    struct NativeInfo
    {
        struct Class
        {
            static constexpr auto NAME = "com.tollmere.framework.sns.GameServiceHandler";
        };

        struct Methods
        {
            static constexpr auto IS_AVAILABLE = "isAvailable";
            static constexpr auto IS_AUTHENTICATED = "isAuthenticated";
            static constexpr auto SIGN_IN = "signIn";
            static constexpr auto SIGN_OUT = "signOut";
        };
    };
    using Methods = NativeInfo::Methods;

    bool IsAvailable(SocialPlatform platform) override;
    bool IsAuthenticated(SocialPlatform platform) override;
    void SignIn(SocialPlatform platform, const std::string& payload, TextCallback complete) override;
    void SignOut(SocialPlatform platform, TextCallback complete) override;

    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);
    SocialFacebook& Facebook = SocialFacebook::Instance();
    SocialWeChat& Wechat = SocialWeChat::Instance();
};
}
