#include "Engine/Core/Application.h"
#include "Engine/Storage/ProtectedStorage.h"
#include "LocalDevice/Handlers.h"
#include "LocalDevice/Notice.h"

#include <nlohmann/json.hpp>

namespace LocalDevice
{
namespace
{
/// Shared data holds sign-in tokens, so it goes to protected storage.
std::string ShareKey(const Call& call)
{
    return "share." + call.Text(0);
}

bool SetShareData(const Call& call)
{
    ProtectedStorage::Set(ShareKey(call), call.Text(1));
    return true;
}

/// The device collects nothing, so there is nothing to ask consent for and that step is over at once.
void NotifyGameInit(const Call&)
{
    if (!Application::Setting("ConsentSettingId").empty())
        Answer("NotifyCompleteUserConsent", "");
}

/// The album is a folder among the game's data.
void SavePhoto(const Call& call)
{
    const std::filesystem::path photo = call.Text(1);
    const std::filesystem::path album = Application::DataFolder() / "Album";
    std::error_code error;
    create_directories(album, error);
    copy_file(photo, album / photo.filename(), std::filesystem::copy_options::overwrite_existing, error);
    Answer("NotifyOnSaveScreenshot", error ? error.message() : "success");
}

void LogEvent(const Call& call)
{
    Log::Info("[Device] {} {} {} {}", call.Method, call.Text(0), call.Text(1), call.Text(2));
}

Method Refuses(const char* answer = nullptr)
{
    return [answer](const Call&) {
        Notice::ShowUnavailable();
        if (answer)
            AnswerJson(answer, {{"error", NOT_AVAILABLE}});
    };
}
}

Methods NativeUtils(const std::string& locale)
{
    const size_t separator = locale.find('_');
    const std::string language = locale.substr(0, separator);
    const auto clipboard = std::make_shared<std::string>();
    Methods methods{
        {"GetGameConfig", [](const Call& call) { return Application::Setting(call.Text(0)); }},
        {"GetDeviceLanguage", Returns(language)},
        {"GetLanguageCode", Returns(language)},
        {"GetCountryCode", Returns(separator == std::string::npos ? "" : locale.substr(separator + 1))},
        {"NotifyGameInit", NotifyGameInit},
        {"SetShareData", SetShareData},
        {"GetShareData", [](const Call& call) { return ProtectedStorage::Get(ShareKey(call)); }},
        {"GetClipboardText", [clipboard](const Call&) { return *clipboard; }},
        {"SetClipboardText", [clipboard](const Call& call) { *clipboard = call.Text(0); }},
        {"SavePhoto", SavePhoto},
        {"CheckExternalStoragePermission", Returns(true)},
        {"FacebookIsAuthenticated", Returns(false)},
        {"IsWxAppInstalled", Returns(false)},
        {"FacebookLogin", Refuses("FacebookDidFinishSignIn")},
        {"FacebookLogout", [](const Call&) { Answer("FacebookDidFinishSignOut", ""); }},
        {"WechatLogin", Refuses("NotifyWechatLoginFail")},
        {"WechatBuy", Refuses("NotifyWechatPay")},
        {"AlipayBuy", Refuses("NotifyAlipayPay")},
        {"ShowAIHelp", Refuses()},
        {"ShowTapMoment", Refuses()},
        {"OpenPermissionSetting", Refuses()},
    };
    for (const char* event : {"NotifyGameMsg", "LogAppEvent", "LogCustomEvent", "LogToutiaoEvent", "TrackPurchase",
                              "TrackCNYPurchase", "TrackGDTPurchase"})
        methods.emplace(event, LogEvent);
    return WithLogged(std::move(methods), {"SendDeviceToken", "SetUserInfo", "StartAIHelpUnreadMsgPolling",
                                           "InitTapMoment", "RequestPermissions"});
}
}
