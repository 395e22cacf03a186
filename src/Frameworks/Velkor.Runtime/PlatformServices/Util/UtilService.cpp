/*
 * Joins the device's small services to the game. OnCreate registers handlers that turn native
 * messages into stored counts, platform callbacks and social sign-in steps. The support chat needs
 * a fixed order: once it reports that it is ready, the player's details are sent and polling
 * starts, and then the community feed is set up. Pictures are first placed in the data folder and
 * then handed to the album through the virtual SavePhoto.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Util/UtilService.h"

#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Device/DeviceChange.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialFacebook.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialWeChat.h"
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor::PlatformServices
{
namespace
{
constexpr auto UNREAD_MESSAGES_KEY = "AIHELP_UNREAD_MSG_NUM";
constexpr int CAPTURE_FRAMES = 2;

// The count arrives as text: " 3 " is trimmed and stored as 3, while a text that does not parse is
// stored as 0.
void StoreCount(const char* logName, const char* key, const std::string& count)
{
    Log::Info("{} {}", logName, count);
    SettingsStore::SetInt(key, TextUtils::Parse<int>(TextUtils::Trim(count)).value_or(0));
}

std::string StoredOrUnknown(const char* key)
{
    return SettingsStore::GetString(key, "unknown");
}

/// The 19 fields that the support chat shows to its staff.
std::string UserInformation()
{
    const GraphicsFacts& graphics = GraphicsFacts::Current();
    // The fields carry no names, so their order is their meaning. An absent setting is sent as
    // "unknown" and keeps its place.
    const std::string fields[] = {
        Platform::GetAIHelpLanguageName(Platform::DeviceLanToGameLan(Platform::DeviceLan())),
        StoredOrUnknown("AIHELP_ROLE_LEVEL"),
        StoredOrUnknown("AIHELP_SAVE_LB_ID"),
        StoredOrUnknown("AIHELP_SERVER_IP"),
        StoredOrUnknown("AIHELP_PASSPORT_TYPE"),
        StoredOrUnknown("AIHELP_PASSPORT"),
        Platform::GetDeviceVersion(),
        Platform::GetOperatingSystem(),
        std::to_string(graphics.QualityLevel),
        graphics.Interface,
        graphics.DeviceName,
        graphics.Vendor,
        graphics.Version,
        std::to_string(graphics.ShaderLevel),
        TextUtils::TrueOrFalse(graphics.UvStartsAtTop),
        TextUtils::TrueOrFalse(graphics.SupportsAstc),
        TextUtils::TrueOrFalse(graphics.SupportsCompute),
        std::to_string(graphics.MaxVertexStorageBuffers),
        (Application::DataFolder() / "gameLog.log").string(),
    };
    // The control character \x01 separates the fields, so commas or spaces inside a value do not
    // split it.
    return fmt::to_string(fmt::join(fields, "\x01"));
}

// Normalising comes before the test, so that inner steps are resolved first: "shots/../a.png"
// becomes "a.png" and passes, while "shots/../../a.png" becomes "../a.png" and throws. An empty or
// absolute name throws too.
std::string InDataFolder(const std::string& name)
{
    const std::filesystem::path inner = std::filesystem::path(name).lexically_normal();
    if (inner.empty() || inner.is_absolute() || *inner.begin() == "..")
        throw Error("The picture \"{}\" would lie outside the data folder", name);
    return (Application::DataFolder() / inner).string();
}
}

void UtilService::OnCreate()
{
    Owner().Add<DeviceChange>();

    OnAnswer("NotifyAIHelpInitOver", [this](Text msg) { NotifyAIHelpInitOver(msg); });
    OnAnswer("NotifyAIHelpUnReadMsgCount", [](Text count) {
        StoreCount("NotifyAIHelpUnReadMsgCount", UNREAD_MESSAGES_KEY, count);
        // The count is stored before this call, so a listener that reads the setting sees the new
        // number.
        Platform::OnUpdateAIHelpRedPoint();
    });
    OnAnswer("NotifyAIHelpUnReadOperation",
             [](Text count) { StoreCount("NotifyAIHlepUnReadOperation", "AIHELP_UNREAD_OPERATION", count); });
    OnAnswer("NotifyTapMomentUnReadMsgCount",
             [](Text count) { StoreCount("NotifyTapMomentUnReadMsgCount", "TAP_MOMENT_UNREAD_NUM", count); });
    OnAnswer("NotifyAdvertiseId", [](Text id) { Invoke(Platform::OnRequestAdvertiseId, id); });
    OnAnswer("NotifyCompleteUserConsent", [](Text) { Platform::MarkCompleteUserConsent(); });
    OnAnswer("NotifyOnSaveScreenshot", [](Text result) { Invoke(Platform::OnSaveScreenshot, result); });
    // Both wallets report to the same callback; the first argument tells them apart.
    OnAnswer("NotifyWechatPay", [](Text data) { Invoke(Platform::OnPayResult, "wechat", data); });
    OnAnswer("NotifyAlipayPay", [](Text data) { Invoke(Platform::OnPayResult, "alipay", data); });
    OnAnswer("NotifyWechatLoginSucess", [](Text code) { SocialWeChat::Instance().RequestAccessToken(code); });
    // A failed sign-in is handled as a sign-out, with no completion to report to.
    OnAnswer("NotifyWechatLoginFail", [](Text) { SocialWeChat::Instance().SignOut(nullptr); });
    OnAnswer("NotifyWechatShare", nullptr);
    OnAnswer("FacebookDidFinishSignIn", [](Text json) { SocialFacebook::Instance().FacebookDidFinishSignIn(json); });
    OnAnswer("FacebookDidFinishSignOut", [](Text) { SocialFacebook::Instance().FacebookDidFinishSignOut(); });
}

// Covers a support chat that was ready before this service started, by running the same steps as
// its ready message.
void UtilService::OnStart()
{
    if (AlreadyInitedAIHelp())
        NotifyAIHelpInitOver("");
}

void UtilService::ShowAIHelp(Text entranceId, Text welcomeMsg)
{
    // Opening the chat counts as reading it, so the stored number is cleared. The player's details
    // are sent before the chat is shown.
    SettingsStore::SetInt(UNREAD_MESSAGES_KEY, 0);
    SetUserInfo();
    DoShowAIHelp(entranceId, welcomeMsg);
}

int UtilService::SetUserInfo()
{
    const int paid = SettingsStore::GetInt("AIHELP_PAY_TOTAL");
    DoSetUserInfo(SettingsStore::GetString("AIHELP_ROLE_ID"), StoredOrUnknown("AIHELP_ROLE_NAME"), UserInformation(),
                  paid);
    // The device token is sent again whenever the details are, and so also each time the chat is
    // opened.
    Platform::SendDeviceToken(Platform::DeviceToken());
    return paid;
}

void UtilService::NotifyAIHelpInitOver(Text msg)
{
    // exchange sets the flag and gives its old value, so the details and the polling run on the
    // first call only. The feed setup below runs on every call.
    if (!std::exchange(_startPollingOnce, true))
    {
        Log::Info("NotifyAIHelpInitOver will start polling {}", msg);
        SetUserInfo();
        StartAIHelpUnReadMsgPolling();
    }

    const bool international = UseInternationalTaptap();
    Log::Info("InitTapMoment, international ? {}", TextUtils::TrueOrFalse(international));
    // The second parameter is isCN, hence the negation.
    InitTapMoment(PlatformSettings::CommunityClientId(international), !international);
}

bool UtilService::UseInternationalTaptap()
{
    // An Alipay build on Android gives false whatever the language. Otherwise the language
    // decides: "en" gives true, "cn" and "jp" give false.
    if (Platform::Identifier() == "Android" && Platform::IsAlipayVersion())
        return false;
    const std::string lan = Platform::Lan();
    return lan != "cn" && lan != "jp";
}

void UtilService::TakeScreenshotToAlbum(Text des, Text name)
{
    // The extension is added here, so a caller passes "shot" and not "shot.png".
    // SaveRenderTextureToAlbum takes its name as it is.
    CaptureAndSave(des, name + ".png");
}

void UtilService::CaptureAndSave(Text des, Text fileName)
{
    // A bad name throws here, before a capture is requested.
    const std::string path = InDataFolder(fileName);
    ScreenCapture::Request(path);
    // The texts are captured as copies, because the references end with this call while the
    // routine lives on. Starting from 2, two runs return true and the third finds 0 and saves,
    // which gives the capture time to write its file.
    StartRoutine([this, des, path, framesLeft = CAPTURE_FRAMES]() mutable {
        if (framesLeft-- > 0)
            return true;
        SavePhoto(des, path);
        return false;
    });
}

void UtilService::SaveRenderTextureToAlbum(const Bitmap& renderTarget, Text des, Text path)
{
    const std::string file = InDataFolder(path);
    // The file has to be written before SavePhoto gets its path. Here the picture is already in
    // memory, so no frames are waited for.
    WriteFileAtomically(file, renderTarget.ToPng());
    SavePhoto(des, file);
}
}
