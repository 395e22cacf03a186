#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

namespace Velkor::PlatformServices
{
/// Times are seconds since 1970.
struct WechatSave
{
    std::string accessToken;
    int64_t accessTokenExpireTime = 0;
    std::string refreshToken;
    int64_t updateRefreshTokenTime = 0;
    std::string openid;
};

/// Sign-in with WeChat: its app gives a code, and its web API the tokens and the account. A request that fails signs
/// out, and calls nobody.
class SocialWeChat
{
public:
    static SocialWeChat& Instance();
    [[nodiscard]] static bool HaveInstance() { return _haveInstance; }

    /// False when the app is not installed; its home page opens instead.
    bool SignIn(TextCallback complete);
    bool SignOut(TextCallback complete);
    [[nodiscard]] bool IsAuthenticated() const;

    void RequestAccessToken(const std::string& code);
    void UpdateAccessToken(Action callback);
    void DoGetMe();

    [[nodiscard]] static WechatSave Load();
    static void Save(const WechatSave& save);
    static void SaveData(const JsonObject& answer);
    [[nodiscard]] static int64_t GetTime();

private:
    SocialWeChat() { _haveInstance = true; }

    /// An answer is a success only when it holds a text under `requiredKey`.
    void Request(const std::string& pathAndQuery, const char* requiredKey,
                 std::function<void(const JsonObject&)> onSuccess);

    static inline bool _haveInstance = false;

    TextCallback _onSignIn;
    TextCallback _onSignOut;
};
}
