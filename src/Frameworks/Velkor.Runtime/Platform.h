#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Render/GraphicsFacts.h"
#include "Frameworks/Velkor.Runtime/Envs.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Device/DeviceInfo.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Helper/PlatformHelper.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/UI/UIService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Util/UtilService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Web/WebService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebViewNative.h"

#include <set>

namespace Velkor
{
using PlatformServices::BillingProduct;
using PlatformServices::BillingTransaction;
using PlatformServices::BillingTransactionState;
using PlatformServices::SocialPlatform;
using PlatformServices::TextCallback;

/// The one door from the game to the device. Answers come in a later frame, to a callback or to one of the delegates.
class Platform
{
public:
    using Languages = std::vector<std::string>;
    using Progress = PlatformServices::WebService::Progress;
    using BytesHandler = std::function<void(int status, const NativeBytes& body)>;
    using TextHandler = std::function<void(int status, const std::string& body)>;

    static constexpr auto PrimaryLanguage = "en";
    static constexpr auto SHARE_KEY = "brimlow-share";
    static constexpr int SHARE_VERSION = 1;

    static inline const Languages SupportedLanguage_en{"en", "cn", "zh", "kr", "fr", "de", "th", "my", "id", "vi"};
    static inline const Languages& SupportedLanguage_zh = SupportedLanguage_en;
    static inline const Languages SupportedLanguage_jp{"jp"};
    static inline const Languages SupportedLanguage_dev{"en", "cn"};
    static inline const Languages PendingSupportLanguage_en{"ru", "es", "pt"};
    static inline const Languages& PendingSupportLanguage_zh = PendingSupportLanguage_en;
    static inline const Languages PendingSupportLanguage_jp;
    static inline const Languages PendingSupportLanguage_dev;

    static inline std::function<void(const std::string& channel, const std::string& data)> OnPayResult;
    static inline TextCallback OnSaveScreenshot;
    static inline TextCallback OnRequestAdvertiseId;
    static inline TextCallback OnGetDeviceToken;
    static inline std::function<void(int orientation)> OnOrientationChange;
    static inline std::function<void(Vector2 size)> OnResolutionChange;
    static inline PlatformServices::RequestProductsCompletion OnGetRequestProducts;
    static inline PlatformServices::BuyProductCompletion OnFinishPurchaseProduct;
    static inline PlatformServices::BuyProductCompletion OnFinishRestoreProduct;

    /// The support chat's unread count has changed. A screen listens with `Add(this, ...)` until its `Remove(this)`.
    static inline Signal<> OnUpdateAIHelpRedPoint;

    /// The first call creates the services.
    static Platform& Instance();
    void Dispose();

    [[nodiscard]] static std::string GetIdentifier();
    [[nodiscard]] static const std::string& Identifier();
    static void Quit() { Application::Quit(); }
    static void OpenURL(const std::string& url) { Application::OpenUrl(url); }
    [[nodiscard]] static bool ExistNativeMethod(const std::string& /*name*/) { return false; }
    static void NotifyGameMsg(const std::string& msg) { Helper().NotifyGameMsg(msg); }
    static void NotifyGameInit() { Util().NotifyGameInit(); }

    /// Keeps a callback under a new tag until it is consumed. An empty callback gets the empty tag.
    [[nodiscard]] static std::string CacheCallback(TextCallback callback)
    {
        return _callbackMap.Add(std::move(callback));
    }
    static TextCallback ConsumeCallback(const std::string& tag, bool keep);

    /// The native side is asked once for each key, and again when forced.
    static std::string GetGameConfig(const std::string& key, bool force = false);
    [[nodiscard]] static std::string GetFlavorRegionStr() { return GetGameConfig("FlavorRegion"); }
    [[nodiscard]] static std::string GetFlavorVersionStr() { return GetGameConfig("FlavorVersion"); }
    [[nodiscard]] static bool IsAlipayVersion() { return GetFlavorVersionStr() == "alipay"; }
    [[nodiscard]] static bool VersionHaveFeature(const std::string& key);

    /// The stored language when it is supported, or else the device's, or else the first supported one.
    [[nodiscard]] static std::string Lan();
    static void SetLan(const std::string& lan);
    [[nodiscard]] static std::string DeviceLan() { return GetLanguageIdentifier(NativeBridge::Device().Locale); }
    [[nodiscard]] static const Languages& SupportedLanguage();
    [[nodiscard]] static const Languages& PendingSupportLanguage();
    [[nodiscard]] static std::string DeviceLanToGameLan(const std::string& lan);
    [[nodiscard]] static std::string GetLanguageIdentifier(std::string_view locale);
    [[nodiscard]] static std::string GetFullLanguageName(std::string_view lang);
    [[nodiscard]] static std::string GetAIHelpLanguageName(std::string_view lang);
    [[nodiscard]] static std::string GetDeviceLanguage() { return Helper().GetDeviceLanguage(); }
    [[nodiscard]] static std::string GetLanguageCode() { return Helper().GetLanguageCode(); }
    [[nodiscard]] static std::string GetCountryCode() { return Helper().GetCountryCode(); }

    [[nodiscard]] static bool HaveCompleteUserConsent() { return _completeUserConsent; }
    static void MarkCompleteUserConsent() { _completeUserConsent = true; }
    [[nodiscard]] static bool NeedDelayPermissionRequest() { return IsAlipayVersion(); }
    static void RequestPermissions();
    [[nodiscard]] static bool HaveDelaySendRequestPermissions() { return _haveDelaySendRequestPermissions; }
    [[nodiscard]] static bool CheckExternalStoragePermission() { return Util().CheckExternalStoragePermission(); }
    static void OpenPermissionSetting() { Util().OpenPermissionSetting(); }
    static void RequestAdvertiseId(TextCallback callback);
    [[nodiscard]] static bool NeedRequestAdvertiseIdPermission() { return Util().NeedRequestAdvertiseIdPermission(); }

    static void SetShareData(const std::string& key, const std::string& value) { Util().SetShareData(key, value); }
    [[nodiscard]] static std::string GetShareData(const std::string& key) { return Util().GetShareData(key); }
    static void SetSocialShareData(const std::string& passportType, const std::string& passport,
                                   const std::string& email);

    /// The passport type, the passport and the e-mail address; each is empty when it cannot be read.
    [[nodiscard]] static std::array<std::string, 3> GetSocialShareData();

    [[nodiscard]] static Vector2 GetScreenSize() { return Screen::Size(); }
    [[nodiscard]] static Rect GetScreenSafeArea() { return Screen::SafeArea(); }
    [[nodiscard]] static float GetDevicePixelRatio() { return std::max(NativeBridge::Device().Dpi / 160, 1.0f); }
    [[nodiscard]] static std::string GetDeviceVersion() { return NativeBridge::Device().Model; }
    [[nodiscard]] static std::string GetOperatingSystem() { return NativeBridge::Device().OperatingSystem; }
    [[nodiscard]] static int GetMemorySize() { return NativeBridge::Device().MemoryMegabytes; }
    [[nodiscard]] static bool SupportsRenderTextureFormat(TargetFormat format)
    {
        return GraphicsFacts::Current().Supports(format);
    }
    [[nodiscard]] static std::string GetDeviceUniverseUniqueIdentifier()
    {
        return DeviceInfo::GetUniverseUniqueIdentifier();
    }
    [[nodiscard]] static std::string GetDeviceAdvertisingIdentifier() { return DeviceInfo::GetAdvertisingIdentifier(); }
    [[nodiscard]] static std::string GetDeviceVendorIdentifier() { return DeviceInfo::GetVendorIdentifier(); }
    [[nodiscard]] static int GetServiceStatus() { return DeviceInfo::GetServiceStatus(); }

    /// `key` names the analytics channel.
    static void LogAppEvent(const std::string& key, const std::string& str, const std::string& data);
    static void LogAppEventAll(const std::string& str, const std::string& data);
    static void LogCustomEvent(const std::string& key) { Util().LogCustomEvent(key); }
    static void LogToutiaoEvent(const std::string& name, const std::string& content);
    static void TrackPurchase(const std::string& orderId, const std::string& paymentType, const std::string& productId,
                              const std::string& currency, float price);
    static void TrackCNYPurchase(const std::string& productId, const std::string& currency, float price);
    static void TrackGDTPurchase(const std::string& uniqueKey, const std::string& userId, const std::string& productId,
                                 const std::string& currency, float price);

    static void ShowAIHelp(const std::string& entranceId, const std::string& welcomeMsg);
    static void ShowTapMoment() { Util().ShowTapMoment(); }
    [[nodiscard]] static std::string GetClipboardText() { return Util().GetClipboardText(); }
    static void SetClipboardText(const std::string& text) { Util().SetClipboardText(text); }

    /// A file name that leads outside the data folder throws.
    static void TakeScreenshotToAlbum(const std::string& des, const std::string& fileName, TextCallback callback);
    static void SaveRenderTextureToAlbum(const Bitmap& renderTarget, const std::string& des,
                                         const std::string& fileName, TextCallback callback);

    static void FacebookLogin() { Util().FacebookLogin(); }
    static void FacebookLogout() { Util().FacebookLogout(); }
    [[nodiscard]] static bool FacebookIsAuthenticated() { return Util().FacebookIsAuthenticated(); }
    [[nodiscard]] static bool IsWxAppInstalled() { return Util().IsWxAppInstalled(); }
    static void WechatLogin() { Util().WechatLogin(); }
    static void WechatBuy(const std::string& orderId) { Util().WechatBuy(orderId); }
    static void AlipayBuy(const std::string& orderId) { Util().AlipayBuy(orderId); }

    [[nodiscard]] static bool IsAvailable(SocialPlatform platform) { return Social().IsAvailable(platform); }
    [[nodiscard]] static bool IsAuthenticated(SocialPlatform platform) { return Social().IsAuthenticated(platform); }
    static void SignIn(SocialPlatform platform, const std::string& payload, TextCallback complete);
    static void SignOut(SocialPlatform platform, TextCallback complete);
    static void RegisterNotify(TextCallback complete) { Social().RegisterNotify(std::move(complete)); }

    /// The callback receives the text of the button that was pressed.
    static void ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& btn,
                                TextCallback cb);
    static void ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& btn1,
                                const std::string& btn2, TextCallback cb);
    static void KeyboardHideInput(bool /*hide*/) {}
    [[nodiscard]] static bool GetKeyboardVisible() { return Dialogs().GetKeyboardVisible(); }
    [[nodiscard]] static float GetKeyboardHeightRatio() { return Dialogs().GetKeyboardHeightRatio(); }

    /// `headerJson` is an object of extra headers, or empty. The status is 0 when no answer arrived.
    static void WebGet(const std::string& uri, const std::string& headerJson, Progress progress, BytesHandler handler);
    static void WebGetStr(const std::string& uri, const std::string& headerJson, Progress progress,
                          TextHandler handler);
    static void WebPost(const std::string& uri, const std::string& headerJson, const std::string& body,
                        Progress progress, BytesHandler handler);
    static void WebPostStr(const std::string& uri, const std::string& headerJson, const std::string& body,
                           Progress progress, TextHandler handler);
    static void Process(HttpRequest request, const std::string& headerJson, Progress progress, BytesHandler handler);

    /// Each gives the view's id. Places are in screen pixels from the top left.
    static int ShowWebView(const std::string& content, int x, int y, int w, int h);
    static int ShowWebView(const std::string& content, const RectTransform& transform);
    static int ShowWebViewFrom(const std::string& url);
    static int ShowWebViewFrom(const std::string& url, int x, int y, int w, int h);
    static int ShowWebViewFrom(const std::string& url, const RectTransform& transform);
    static int ShowAdvanceWebViewFrom(const std::string& url, const RectTransform& transform, TextCallback startLoad,
                                      TextCallback loadFinish, TextCallback loadFail, TextCallback notifyCallback);
    [[nodiscard]] static PlatformServices::WebView* GetWebView(int uuid);
    static void MoveWebView(int uuid, int x, int y);
    static void HideWebView(int uuid);
    static void HideWebViewAll();
    static void EvaluateWebViewJavaScript(int uuid, const std::string& script, TextCallback callback);
    [[nodiscard]] PlatformServices::Internal::WebViewNative& WebViewNative() const { return *_webview; }

    [[nodiscard]] static bool Notification() { return Envs::Notification(); }
    static void SetNotification(bool on) { Envs::SetNotification(on); }

    /// Empty while notifications are off.
    [[nodiscard]] static std::string DeviceToken();
    static void SendDeviceToken(const std::string& token);
    static void RegisterNotification() { Notifications().RegisterForRemoteNotifications(); }
    static void RequestNotificationPermission() { Notifications().RequestNotificationPermission(); }

    /// Shows the text `v` in `secs` seconds, with `k` as its data. Gives the notification's id.
    static std::string ScheduleLocalNotification(const std::string& k, const std::string& v, int64_t secs);
    static void CancelLocalNotification(const std::string& nid) { Notifications().CancelLocalNotification(nid); }
    static void CancelAllLocalNotification() { Notifications().CancelAllLocalNotification(); }
    static void ClearNotifications() { Notifications().ClearNotifications(); }

    static void RequestProducts(const std::vector<BillingProduct>& products) { Billing().RequestProducts(products); }

    /// From the store's last answer, and valid until its next. Null when it is not there.
    [[nodiscard]] static const BillingProduct* GetProduct(const std::string& productID);
    [[nodiscard]] static bool IsProductPurchased(const BillingProduct& product)
    {
        return Billing().IsProductPurchased(product);
    }
    static void BuyProduct(const BillingProduct& product, const std::string& developerPayload);
    static void BuyProductByName(const std::string& name, const std::string& developerPayload);
    static void RestorePurchases() { Billing().RestorePurchases(); }
    static void FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore);
    [[nodiscard]] static std::vector<std::string> GetFinishedTransactionIdentifiers(
        const std::vector<BillingTransaction>& transactions);

private:
    using DeviceInfo = PlatformServices::Android::DeviceInfo;

    Platform();
    ~Platform() { Dispose(); }

    static void InitializeNotifications();
    static void InitializeBilling();

    static PlatformServices::PlatformHelper& Helper();
    static PlatformServices::UtilService& Util() { return *Instance()._util; }
    static PlatformServices::UIService& Dialogs() { return *Instance()._ui; }
    static PlatformServices::SocialService& Social() { return *Instance()._social; }
    static PlatformServices::BillingService& Billing() { return *Instance()._billing; }
    static PlatformServices::NotificationService& Notifications() { return *Instance()._notification; }

    PlatformServices::WebView& GetFreeWebView();
    void OnWebViewHide(PlatformServices::WebView& view);
    [[nodiscard]] bool IsFree(PlatformServices::WebView& view) const;
    static int Present(PlatformServices::WebView& view);

    static inline CallbackMap<const std::string&> _callbackMap;
    static inline std::map<std::string, std::string> _gameConfig;
    static inline std::optional<std::set<std::string>> _featureSet;
    static inline bool _completeUserConsent = false;
    static inline bool _haveDelaySendRequestPermissions = false;

    Ref<SceneObject> _root;
    Ref<PlatformServices::NotificationService> _notification;
    Ref<PlatformServices::Internal::WebViewNative> _webview;
    Ref<PlatformServices::WebService> _web;
    Ref<PlatformServices::UtilService> _util;
    Ref<PlatformServices::UIService> _ui;
    Ref<PlatformServices::BillingService> _billing;
    Ref<PlatformServices::SocialService> _social;

    std::vector<Ref<PlatformServices::WebView>> _freeWebViews;
    std::map<int, Ref<PlatformServices::WebView>> _webViews;
    Ref<Transform> _webViewParent;
};
}
