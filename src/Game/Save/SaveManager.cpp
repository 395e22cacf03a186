#include "Game/Save/SaveManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Net/NetManager.h"
#include "Game/Save/Operation.h"
#include "Game/Save/ProtoOut/LogText.h"
#include "Game/UI/AppUpdateTipsUI.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
namespace
{
using google::protobuf::Message;

constexpr uint32_t SVN_VERSION = 9999999;

pb::SERVER ServerRequest(const std::string& loginCode)
{
    pb::SERVER request;
    request.set_jscode(loginCode);
    request.set_isapklogin(true);
    request.set_platform(Platform::GetIdentifier());
    request.set_appversion(Envs::BundleVersion());
    request.set_svnversion(SVN_VERSION);
    return request;
}

pb::LOGIN LoginRequest(const std::string& openId)
{
    pb::LOGIN request;
    request.set_openid(openId);
    request.set_locale(Platform::Lan());
    request.set_appname(Envs::BundleIdentifier());
    request.set_platform(Platform::GetIdentifier());
    request.set_idfa(Platform::GetDeviceVendorIdentifier());
    request.set_devicetoken(Platform::DeviceToken());
    request.set_deviceversion(Platform::GetDeviceVersion());
    request.set_osversion(Platform::GetOperatingSystem());
    request.set_advertiseid(Platform::GetDeviceAdvertisingIdentifier());
    return request;
}

/// A status without a name reads as its number.
std::string NameOf(pb::StatusCode status)
{
    return pb::StatusCode_IsValid(status) ? pb::StatusCode_Name(status) : std::to_string(status);
}

/// A finished battle waits for its result screen, and a purchase for its shield to drop.
bool MustBeAnswered(const Message& request)
{
    return request.GetDescriptor() == pb::BATTLE_END::descriptor() ||
           request.GetDescriptor() == pb::BUY_GOLD::descriptor() ||
           request.GetDescriptor() == pb::GET_SIGNATURE::descriptor();
}
}

SaveManager& SaveManager::Instance()
{
    static SaveManager instance;
    return instance;
}

std::string SaveManager::BS_URL()
{
    return Application::Setting("serverUrl");
}

void SaveManager::ProcessSend(const std::string& url, const Message& data, const std::string& cookie, Receiver receiver,
                              FailurePolicy policy)
{
    Log::Info("args:{}", ToLogText(data));
    // A login that a waiting request started tells the player itself, through that request, when it fails.
    const bool failureIsTold = policy.onGiveUp != nullptr;
    if (MustBeAnswered(data))
        policy.onGiveUp = Notifying(receiver.callback, nullptr);

    const auto onBody = [receiver = std::move(receiver), failureIsTold](const std::string& body) {
        const std::unique_ptr<Message> result(receiver.prototype->New());
        if (!result->ParseFromString(body))
        {
            if (!failureIsTold)
                ShowNetworkError();
            return receiver.callback(nullptr);
        }
        Log::Info("rsp:{}", ToLogText(*result));
        receiver.callback(result.get());
    };
    NetManager::Instance().SendPost(url + data.GetDescriptor()->name(), data.SerializeAsString(), cookie, onBody,
                                    std::move(policy));
}

void SaveManager::Login(Action callback, Action onFailed)
{
    const auto onLoggedIn = [this, callback] {
        _online = true;
        Notify(callback);
        StartPurchases();
    };
    const auto onServer = [this, onLoggedIn, onFailed] { Login(LoginRequest(_client.OpenId), onLoggedIn, onFailed); };

    WXUtils::Login([this, onServer, onFailed](const std::string& code) {
        if (!code.empty())
            return GetServer(ServerRequest(code), onServer, onFailed);
        ShowTips("TIPS_LOGIN_FAILED");
        Log::Error("Login failed");
        Notify(onFailed);
    });
}

void SaveManager::GetServer(const pb::SERVER& data, Action onSuccess, Action onFailed)
{
    const auto onResult = [this, onSuccess, onFailed](const pb::SERVER_RESULT* result) {
        if (result && result->result() == pb::SUCCESS)
        {
            _client.Sync(*result);
            return onSuccess();
        }
        if (result && result->result() == pb::NEED_UPDATE_APP)
        {
            _client.Sync(*result);
            OpenUI<AppUpdateTipsUI>();
        }
        else if (result)
            Log::Info("get server error {}", NameOf(result->result()));
        Notify(onFailed);
    };
    Send<pb::SERVER_RESULT>(data, onResult, {.loginOnExpiredCookie = false, .onGiveUp = onFailed});
}

void SaveManager::Login(const pb::LOGIN& data, Action onSuccess, Action onFailed)
{
    const auto onResult = [this, onSuccess, onFailed](const pb::LOGIN_RESULT* result) {
        if (!result || result->result() != pb::SUCCESS || !result->has_role())
        {
            if (result)
                Log::Info("Login error {}", NameOf(result->result()));
            return Notify(onFailed);
        }
        Platform::LogAppEvent("appsflyer", "af_login", "");
        if (result->has_servertime())
            _client.SyncTime(result->servertime());
        _role.Sync(result->role());
        StoreSupportSettings();
        EventManager::Instance().Trigger(LoginEvent());
        onSuccess();
    };
    SendGameServer<pb::LOGIN_RESULT>(data, onResult, {.loginOnExpiredCookie = false, .onGiveUp = onFailed});
}

void SaveManager::FakerLogin(const std::string& user, const std::string& password, SaveRole::OnDone callback)
{
    pb::FAKE_LOGIN request;
    request.set_jscode(user);
    request.set_password(password);
    request.set_appversion(1);
    request.set_svnversion(SVN_VERSION);

    SendFaker<pb::FAKE_LOGIN_RESULT>(request, [this, callback](const pb::FAKE_LOGIN_RESULT* result) {
        if (!result)
            return Notify(callback, false);
        if (result->result() != pb::SUCCESS || !result->has_role())
        {
            Log::Info("Login error {}", NameOf(result->result()));
            ShowTips(result->result() == pb::PASSWORD_ERR ? "LOGIN_PASSWORD_ERROR_TIPS" : "LOGIN_ERROR_TIPS");
            return Notify(callback, false);
        }
        _client.Sync(*result);
        _client.SyncIDNum(result->idnum(), false);
        _role.Sync(result->role());
        Notify(callback, true);
        StartPurchases();
    });
}

/// The customer-service chat reads these, under their plain keys.
void SaveManager::StoreSupportSettings() const
{
    SettingsStore::SetString("AIHELP_ROLE_ID", std::to_string(_role.GetRid()));
    SettingsStore::SetString("AIHELP_ROLE_LEVEL", std::to_string(_role.GetLevel()));
    SettingsStore::SetInt("AIHELP_PAY_TOTAL", static_cast<int>(_role.GetPayTotal()));
    SettingsStore::Save();
}

void SaveManager::StartPurchases() const
{
    BillingManager::Instance().StartSetup(std::to_string(_role.GetUid()));
}
}
