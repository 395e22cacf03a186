#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialWeChat.h"

#include "Engine/Net/Url.h"
#include "Engine/Storage/ProtectedStorage.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor::PlatformServices
{
namespace
{
constexpr int64_t REFRESH_SECONDS = 7 * 24 * 60 * 60;

constexpr auto ACCESS_TOKEN_KEY = "accessToken";
constexpr auto EXPIRE_TIME_KEY = "accessTokenExpireTime";
constexpr auto REFRESH_TOKEN_KEY = "refreshToken";
constexpr auto UPDATE_TIME_KEY = "updateRefreshTokenTime";
constexpr auto OPENID_KEY = "openid";

/// Times are stored as text, since the store's integers end in 2038.
int64_t StoredTime(const char* key)
{
    return TextUtils::Parse<int64_t>(SettingsStore::GetString(key)).value_or(0);
}

std::string EscapedConfig(const char* key)
{
    return Url::Escape(Platform::GetGameConfig(key));
}
}

SocialWeChat& SocialWeChat::Instance()
{
    static SocialWeChat instance;
    return instance;
}

bool SocialWeChat::SignIn(TextCallback complete)
{
    _onSignIn = std::move(complete);
    if (!Platform::IsWxAppInstalled())
    {
        Platform::OpenURL(PlatformSettings::WeChatHomeUrl());
        return false;
    }

    const WechatSave save = Load();
    if (save.accessToken.empty())
        Platform::WechatLogin();
    else if (!IsAuthenticated())
        UpdateAccessToken([this] { DoGetMe(); });
    else
    {
        DoGetMe();
        if (save.updateRefreshTokenTime < GetTime() - REFRESH_SECONDS)
            UpdateAccessToken(nullptr);
    }
    return true;
}

bool SocialWeChat::SignOut(TextCallback complete)
{
    _onSignOut = std::move(complete);
    Save({});
    Invoke(_onSignOut, "");
    return true;
}

bool SocialWeChat::IsAuthenticated() const
{
    const WechatSave save = Load();
    return !save.accessToken.empty() && GetTime() < save.accessTokenExpireTime;
}

void SocialWeChat::RequestAccessToken(const std::string& code)
{
    const std::string query =
        fmt::format("/sns/oauth2/access_token?appid={}&secret={}&code={}&grant_type=authorization_code",
                    EscapedConfig("WechatAppId"), EscapedConfig("WechatAppSecret"), Url::Escape(code));
    Request(query, "access_token", [this](const JsonObject& answer) {
        SaveData(answer);
        DoGetMe();
    });
}

void SocialWeChat::UpdateAccessToken(Action callback)
{
    const std::string query =
        fmt::format("/sns/oauth2/refresh_token?appid={}&grant_type=refresh_token&refresh_token={}",
                    EscapedConfig("WechatAppId"), Url::Escape(Load().refreshToken));
    Request(query, "access_token", [callback = std::move(callback)](const JsonObject& answer) {
        SaveData(answer);
        Invoke(callback);
    });
}

void SocialWeChat::DoGetMe()
{
    const WechatSave save = Load();
    const std::string query =
        fmt::format("/sns/userinfo?access_token={}&openid={}", Url::Escape(save.accessToken), Url::Escape(save.openid));
    Request(query, "unionid", [this, token = save.accessToken](const JsonObject& answer) {
        Invoke(_onSignIn,
               SocialService::ComposeSignResult(SocialPlatform::WeChat, answer.Text("unionid"), token, "", ""));
    });
}

WechatSave SocialWeChat::Load()
{
    return {ProtectedStorage::Get(ACCESS_TOKEN_KEY), StoredTime(EXPIRE_TIME_KEY),
            ProtectedStorage::Get(REFRESH_TOKEN_KEY), StoredTime(UPDATE_TIME_KEY),
            SettingsStore::GetString(OPENID_KEY)};
}

void SocialWeChat::Save(const WechatSave& save)
{
    ProtectedStorage::Set(ACCESS_TOKEN_KEY, save.accessToken);
    ProtectedStorage::Set(REFRESH_TOKEN_KEY, save.refreshToken);
    SettingsStore::SetString(EXPIRE_TIME_KEY, std::to_string(save.accessTokenExpireTime));
    SettingsStore::SetString(UPDATE_TIME_KEY, std::to_string(save.updateRefreshTokenTime));
    SettingsStore::SetString(OPENID_KEY, save.openid);
    SettingsStore::Save();
}

void SocialWeChat::SaveData(const JsonObject& answer)
{
    const int64_t now = GetTime();
    Save({answer.Text("access_token"), now + answer.Get<int>("expires_in"), answer.Text("refresh_token"), now,
          answer.Has("openid") ? answer.Text("openid") : Load().openid});
}

int64_t SocialWeChat::GetTime()
{
    return DateTimeExtensions::GetTimeStamp();
}

void SocialWeChat::Request(const std::string& pathAndQuery, const char* requiredKey,
                           std::function<void(const JsonObject&)> onSuccess)
{
    const auto onAnswer = [this, requiredKey, onSuccess = std::move(onSuccess)](int status, const NativeBytes& body) {
        const JsonObject answer = JsonObject::Parse(std::string(body.begin(), body.end()));
        const bool refused = answer.Has("errcode") && answer.Text("errcode") != "0";
        if (status == 200 && !refused && !answer.Text(requiredKey).empty())
            onSuccess(answer);
        else
            SignOut(nullptr);
    };
    Platform::WebGet(PlatformSettings::WeChatApiUrl() + pathAndQuery, "", nullptr, onAnswer);
}
}
