#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialPlatform.h"

#include <set>

namespace Velkor::PlatformServices
{
/// Sign-in with outside accounts. Of several requests of one kind, only the latest is answered.
class SocialService : public PlatformService
{
public:
    static constexpr auto kPlatform = "platform";
    static constexpr auto kInstanceIdentifier = "instance-id";
    static constexpr auto kUserIdentifier = "identifier";
    static constexpr auto kUserToken = "token";
    static constexpr auto kUserEmail = "email";
    static constexpr auto kError = "error";

    virtual bool IsAvailable(SocialPlatform /*platform*/) { return false; }
    virtual bool IsAuthenticated(SocialPlatform platform) { return _auths.contains(platform); }

    /// `complete` receives a sign result.
    virtual void SignIn(SocialPlatform platform, const std::string& payload, TextCallback complete);

    /// `complete` receives the error, which is empty on success.
    virtual void SignOut(SocialPlatform platform, TextCallback complete);

    void RegisterNotify(TextCallback complete);

    /// A JSON object with "PassportType", and with each of the other values that is not empty.
    [[nodiscard]] static std::string ComposeSignResult(SocialPlatform platform, const std::string& passport,
                                                       const std::string& token, const std::string& email,
                                                       const std::string& error);

    void SignInFinished(SocialPlatform platform, const std::string& tag, const std::string& error,
                        const std::string& passport, const std::string& token, const std::string& email);
    void SignOutFinished(SocialPlatform platform, const std::string& tag, const std::string& error);

    TextCallback OnFinishSignIn;
    TextCallback OnFinishSignOut;

protected:
    void OnCreate() override;

    [[nodiscard]] static std::string NotSupported(SocialPlatform platform);

    /// Drops the callback that `tag` stands for, and makes it stand for `complete`.
    static void ReplaceCallback(std::string& tag, TextCallback complete);

    std::string _socialServiceSignInCallback;
    std::string _socialServiceSignOutCallback;

private:
    void SnsGameServiceDidFinishSignIn(const JsonObject& answer);
    void SnsGameServiceNotify(const std::string& json) const;

    std::string _socialServiceNotifyCallback;
    std::set<SocialPlatform> _auths;
};
}
