#include "Frameworks/Velkor.Runtime/PlatformExports.h"

#include "Frameworks/Velkor.Behaviours/Lua/ExportToLuaAttribute.h"

namespace Velkor
{
void MarkPlatformExports()
{
    const ExportToLuaAttribute exported;

    // clang-format off
    exported.Mark("Velkor.Envs", {
        "BundleVersion", "BundleMinorVersion", "BundleIdentifier", "IsProduction", "IsEditor", "Notification", "Lan",
        "DeviceLan"});

    exported.Mark("Velkor.Platform", {
        "OnPayResult", "OnOrientationChange", "OnResolutionChange", "OnGetRequestProducts", "OnFinishPurchaseProduct",
        "OnFinishRestoreProduct", "Identifier", "Quit", "OpenURL", "ExistNativeMethod", "NotifyGameMsg",
        "NotifyGameInit", "GetGameConfig", "VersionHaveFeature", "Lan", "DeviceLan", "SupportedLanguage",
        "PendingSupportLanguage", "GetFullLanguageName", "GetLanguageCode", "GetCountryCode", "HaveCompleteUserConsent",
        "RequestPermissions", "CheckExternalStoragePermission", "OpenPermissionSetting", "RequestAdvertiseId",
        "SetShareData", "GetShareData", "GetScreenSize", "GetScreenSafeArea", "GetDevicePixelRatio", "GetDeviceVersion",
        "GetOperatingSystem", "GetMemorySize", "GetDeviceUniverseUniqueIdentifier", "GetDeviceAdvertisingIdentifier",
        "GetDeviceVendorIdentifier", "LogAppEvent", "LogCustomEvent", "TrackPurchase", "ShowAIHelp", "ShowTapMoment",
        "GetClipboardText", "SetClipboardText", "TakeScreenshotToAlbum", "IsAvailable", "IsAuthenticated", "SignIn",
        "SignOut", "ShowAlertDialog", "GetKeyboardVisible", "GetKeyboardHeightRatio", "WebGet", "WebGetStr", "WebPost",
        "WebPostStr", "ShowWebView", "ShowWebViewFrom", "ShowAdvanceWebViewFrom", "MoveWebView", "HideWebView",
        "HideWebViewAll", "EvaluateWebViewJavaScript", "Notification", "DeviceToken", "RegisterNotification",
        "RequestNotificationPermission", "ScheduleLocalNotification", "CancelLocalNotification",
        "CancelAllLocalNotification", "ClearNotifications", "RequestProducts", "GetProduct", "IsProductPurchased",
        "BuyProduct", "BuyProductByName", "RestorePurchases", "FinishCompletedTransaction"});

    exported.Mark("Velkor.PlatformServices.BillingProduct", {
        "Create", "Name", "Description", "IsConsumable", "Price", "ProductIdentifier", "LocalizedPrice",
        "LocalizedNextPrice", "CurrencyCode", "CurrencySymbol"});

    exported.Mark("Velkor.PlatformServices.BillingTransaction", {
        "Create", "ProductIdentifier", "TransactionDateUTC", "TransactionDateLocal", "TransactionIdentifier",
        "TransactionReceipt", "TransactionSignature", "TransactionState", "Error", "DeveloperPayload"});

    exported.Mark("Velkor.PlatformServices.BillingTransactionState", {"PURCHASED", "FAILED", "RESTORED", "REFUNDED"});

    exported.Mark("Velkor.PlatformServices.SocialPlatform", {
        "AuthLink", "PhoneNumber", "Google", "Apple", "SMSCode", "Facebook", "WeChat", "Unknown"});
    // clang-format on
}
}
