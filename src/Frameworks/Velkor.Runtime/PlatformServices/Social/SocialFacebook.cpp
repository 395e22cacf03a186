#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialFacebook.h"

#include "Engine/Storage/ProtectedStorage.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices
{
namespace
{
constexpr auto ID_KEY = "SAVE_FACEBOOK_ID";
constexpr auto BUSINESS_TOKEN_KEY = "SAVE_FACEBOOK_BUSINESS_TOKEN";
constexpr auto EMAIL_KEY = "SAVE_FACEBOOK_EMAIL";

void StoreAccount(const std::string& identifier, const std::string& businessToken, const std::string& email)
{
    SettingsStore::SetString(ID_KEY, identifier);
    ProtectedStorage::Set(BUSINESS_TOKEN_KEY, businessToken);
    SettingsStore::SetString(EMAIL_KEY, email);
    SettingsStore::Save();
}
}

SocialFacebook& SocialFacebook::Instance()
{
    static SocialFacebook instance;
    return instance;
}

bool SocialFacebook::SignIn(TextCallback complete)
{
    _onSignIn = std::move(complete);
    if (IsAuthenticated() && !ProtectedStorage::Get(BUSINESS_TOKEN_KEY).empty())
        FinishWithStoredAccount();
    else
        Platform::FacebookLogin();
    return true;
}

bool SocialFacebook::SignOut(TextCallback complete)
{
    _onSignOut = std::move(complete);
    Platform::FacebookLogout();
    Invoke(_onSignOut, "");
    StoreAccount("", "", "");
    return true;
}

bool SocialFacebook::IsAuthenticated() const
{
    return Platform::FacebookIsAuthenticated();
}

void SocialFacebook::FacebookDidFinishSignIn(const std::string& json)
{
    const JsonObject answer = JsonObject::Parse(json);
    const std::string identifier = answer.Text(SocialService::kUserIdentifier);
    const std::string businessToken = answer.Text(SocialService::kUserToken);
    if (!answer.Text(SocialService::kError).empty() || identifier.empty() || businessToken.empty())
        return Invoke(_onSignOut, "");

    StoreAccount(identifier, businessToken, answer.Text(SocialService::kUserEmail));
    FinishWithStoredAccount();
}

void SocialFacebook::FinishWithStoredAccount() const
{
    Invoke(_onSignIn,
           SocialService::ComposeSignResult(SocialPlatform::Facebook, ProtectedStorage::Get(BUSINESS_TOKEN_KEY),
                                            SettingsStore::GetString(ID_KEY), SettingsStore::GetString(EMAIL_KEY), ""));
}
}
