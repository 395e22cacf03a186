#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialService.h"

#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor::PlatformServices
{
void SocialService::OnCreate()
{
    OnJsonAnswer("SnsGameServiceDidFinishSignIn",
                 [this](const JsonObject& answer) { SnsGameServiceDidFinishSignIn(answer); });
    OnJsonAnswer("SnsGameServiceDidFinishSignOut", [this](const JsonObject& answer) {
        SignOutFinished(SocialPlatformNamed(answer.Text(kPlatform)), _socialServiceSignOutCallback, "");
    });
    OnAnswer("SnsGameServiceNotify", [this](const std::string& json) { SnsGameServiceNotify(json); });
}

void SocialService::SignIn(SocialPlatform platform, const std::string& /*payload*/, TextCallback complete)
{
    SignInFinished(platform, Platform::CacheCallback(std::move(complete)), NotSupported(platform), "", "", "");
}

void SocialService::SignOut(SocialPlatform platform, TextCallback complete)
{
    SignOutFinished(platform, Platform::CacheCallback(std::move(complete)), NotSupported(platform));
}

void SocialService::RegisterNotify(TextCallback complete)
{
    ReplaceCallback(_socialServiceNotifyCallback, std::move(complete));
}

std::string SocialService::ComposeSignResult(SocialPlatform platform, const std::string& passport,
                                             const std::string& token, const std::string& email,
                                             const std::string& error)
{
    nlohmann::ordered_json result{{"PassportType", NameOf(platform)}};
    for (const auto& [key, value] :
         {std::pair{"Error", error}, {"Passport", passport}, {"Token", token}, {"Email", email}})
        if (!value.empty())
            result[key] = value;
    return ToJsonText(result);
}

void SocialService::SignInFinished(SocialPlatform platform, const std::string& tag, const std::string& error,
                                   const std::string& passport, const std::string& token, const std::string& email)
{
    if (error.empty())
    {
        Log::Info("[SocialService] SignInFinished {}.", NameOf(platform));
        if (platform != SocialPlatform::Unknown)
            _auths.insert(platform);
    }
    else
        Log::Warning("[SocialService] SignInFinished error {}.", error);
    Invoke(Platform::ConsumeCallback(tag, false), ComposeSignResult(platform, passport, token, email, error));
}

void SocialService::SignOutFinished(SocialPlatform platform, const std::string& tag, const std::string& error)
{
    if (error.empty())
    {
        Log::Info("[SocialService] SignOutFinished {}.", NameOf(platform));
        _auths.erase(platform);
    }
    else
        Log::Warning("[SocialService] SignOutFinished error {}.", error);
    Invoke(Platform::ConsumeCallback(tag, false), error);
}

std::string SocialService::NotSupported(SocialPlatform platform)
{
    return fmt::format("[SNService] {} has not been supported.", NameOf(platform));
}

void SocialService::ReplaceCallback(std::string& tag, TextCallback complete)
{
    Platform::ConsumeCallback(std::exchange(tag, Platform::CacheCallback(std::move(complete))), false);
}

void SocialService::SnsGameServiceDidFinishSignIn(const JsonObject& answer)
{
    const std::string passport = answer.Text(kUserIdentifier);
    std::string error = answer.Text(kError);
    if (error.empty() && passport.empty())
        error = "[SNService] The answer names no account.";
    SignInFinished(SocialPlatformNamed(answer.Text(kPlatform)), _socialServiceSignInCallback, error, passport,
                   answer.Text(kUserToken), answer.Text(kUserEmail));
}

void SocialService::SnsGameServiceNotify(const std::string& json) const
{
    // The answer may carry a code or a token, so only its length is logged.
    const TextCallback callback = Platform::ConsumeCallback(_socialServiceNotifyCallback, true);
    Log::Info("SnsGameServiceNotify got <{} bytes>, callback != null ? {}", json.size(),
              TextUtils::TrueOrFalse(callback != nullptr));
    Invoke(callback, json);
}
}
