/*
 * Carries the utility service over to Android by sending each overridden call to one Java plugin
 * object. The overrides add no logic: arguments go across in the order of the C++ parameters, and
 * typed calls bring a bool or a string back. Answers that come later do not pass through here but
 * through the message handlers of the base class. Methods without an override keep the base
 * defaults.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Util/UtilService.h"

namespace Velkor::PlatformServices::Internal
{
/* AlreadyInitedAIHelp is not overridden and stays false, so on Android OnStart skips the chat
   setup and the NotifyAIHelpInitOver message has to start it. */
class UtilServiceAndroid final : public UtilService
{
public:
    struct NativeInfo
    {
        struct Class
        {
            /* The full Java class name, package included, is resolved at run time. A rename on the
               Java side must be repeated here. */
            static constexpr auto NAME = "com.tollmere.framework.utils.NativeUtils";
        };

        /* The strings must equal the Java method names, capitals included. They do not always
           follow the C++ names: DoSetUserInfo calls "SetUserInfo", and StartAIHelpUnReadMsgPolling
           calls a name spelled with "Unread". */
        struct Methods
        {
            static constexpr auto SET_SHARE_DATA = "SetShareData";
            static constexpr auto GET_SHARE_DATA = "GetShareData";
            static constexpr auto NOTIFY_GAME_INIT = "NotifyGameInit";
            static constexpr auto FACEBOOK_LOGIN = "FacebookLogin";
            static constexpr auto FACEBOOK_LOGOUT = "FacebookLogout";
            static constexpr auto FACEBOOK_IS_AUTHENTICATED = "FacebookIsAuthenticated";
            static constexpr auto TRACK_PURCHASE = "TrackPurchase";
            static constexpr auto LOG_APP_EVENT = "LogAppEvent";
            static constexpr auto IS_WX_APP_INSTALLED = "IsWxAppInstalled";
            static constexpr auto WECHAT_LOGIN = "WechatLogin";
            static constexpr auto WECHAT_BUY = "WechatBuy";
            static constexpr auto ALIPAY_BUY = "AlipayBuy";
            static constexpr auto TRACK_CNY_PURCHASE = "TrackCNYPurchase";
            static constexpr auto LOG_CUSTOM_EVENT = "LogCustomEvent";
            static constexpr auto TRACK_GDT_PURCHASE = "TrackGDTPurchase";
            static constexpr auto SAVE_PHOTO = "SavePhoto";
            static constexpr auto SEND_DEVICE_TOKEN = "SendDeviceToken";
            static constexpr auto SET_USER_INFO = "SetUserInfo";
            static constexpr auto SHOW_AIHELP = "ShowAIHelp";
            static constexpr auto START_AIHELP_UNREAD_MSG_POLLING = "StartAIHelpUnreadMsgPolling";
            static constexpr auto INIT_TAP_MOMENT = "InitTapMoment";
            static constexpr auto SHOW_TAP_MOMENT = "ShowTapMoment";
            static constexpr auto GET_CLIPBOARD_TEXT = "GetClipboardText";
            static constexpr auto SET_CLIPBOARD_TEXT = "SetClipboardText";
            static constexpr auto CHECK_EXTERNAL_STORAGE_PERMISSION = "CheckExternalStoragePermission";
            static constexpr auto OPEN_PERMISSION_SETTING = "OpenPermissionSetting";
            static constexpr auto LOG_TOUTIAO_EVENT = "LogToutiaoEvent";
            static constexpr auto REQUEST_PERMISSIONS = "RequestPermissions";
        };
    };
    using Methods = NativeInfo::Methods;

    /* The template argument names the type expected back from Java, so it has to agree with the
       return type of the Java method. */
    bool SetShareData(Text key, Text value) override { return Plugin.Call<bool>(Methods::SET_SHARE_DATA, key, value); }
    /* Platform::GetSocialShareData parses this text as JSON, and treats one that does not parse as
       no record. */
    std::string GetShareData(Text key) override { return Plugin.Call<std::string>(Methods::GET_SHARE_DATA, key); }
    void NotifyGameInit() override { Plugin.Call(Methods::NOTIFY_GAME_INIT); }
    void FacebookLogin() override { Plugin.Call(Methods::FACEBOOK_LOGIN); }
    void FacebookLogout() override { Plugin.Call(Methods::FACEBOOK_LOGOUT); }
    bool FacebookIsAuthenticated() override { return Plugin.Call<bool>(Methods::FACEBOOK_IS_AUTHENTICATED); }
    /* For events sent through Platform::LogAppEventAll the key is the channel, such as "firebase". */
    void LogAppEvent(Text key, Text str, Text info) override { Plugin.Call(Methods::LOG_APP_EVENT, key, str, info); }
    bool IsWxAppInstalled() override { return Plugin.Call<bool>(Methods::IS_WX_APP_INSTALLED); }
    /* Returns no result: the outcome comes later as a message, and on success its code goes to
       SocialWeChat::RequestAccessToken. */
    void WechatLogin() override { Plugin.Call(Methods::WECHAT_LOGIN); }
    /* Here too the result comes later, as a NotifyWechatPay message that ends in
       Platform::OnPayResult with "wechat". */
    void WechatBuy(Text orderId) override { Plugin.Call(Methods::WECHAT_BUY, orderId); }
    void AlipayBuy(Text orderId) override { Plugin.Call(Methods::ALIPAY_BUY, orderId); }
    void LogCustomEvent(Text key) override { Plugin.Call(Methods::LOG_CUSTOM_EVENT, key); }
    /* The base class passes the path of a file in the data folder, not a bare name. The album's
       answer comes back as NotifyOnSaveScreenshot. */
    void SavePhoto(Text des, Text path) override { Plugin.Call(Methods::SAVE_PHOTO, des, path); }
    void SendDeviceToken(Text token) override { Plugin.Call(Methods::SEND_DEVICE_TOKEN, token); }
    /* The base class calls this once, after it has sent the player's details. The counts then
       arrive as messages. */
    void StartAIHelpUnReadMsgPolling() override { Plugin.Call(Methods::START_AIHELP_UNREAD_MSG_POLLING); }
    /* The base class chooses clientId and isCN from the same test, so the two must be changed
       together. */
    void InitTapMoment(Text clientId, bool isCN) override { Plugin.Call(Methods::INIT_TAP_MOMENT, clientId, isCN); }
    void ShowTapMoment() override { Plugin.Call(Methods::SHOW_TAP_MOMENT); }
    std::string GetClipboardText() override { return Plugin.Call<std::string>(Methods::GET_CLIPBOARD_TEXT); }
    void SetClipboardText(Text str) override { Plugin.Call(Methods::SET_CLIPBOARD_TEXT, str); }
    void OpenPermissionSetting() override { Plugin.Call(Methods::OPEN_PERMISSION_SETTING); }
    void LogToutiaoEvent(Text name, Text content) override { Plugin.Call(Methods::LOG_TOUTIAO_EVENT, name, content); }
    void RequestPermissions() override { Plugin.Call(Methods::REQUEST_PERMISSIONS); }

    /* The base default is true, for platforms without such a permission; here the plugin decides. */
    bool CheckExternalStoragePermission() override
    {
        return Plugin.Call<bool>(Methods::CHECK_EXTERNAL_STORAGE_PERMISSION);
    }

    void TrackPurchase(Text orderId, Text paymentType, Text productId, Text currency, float price) override
    {
        /* Arguments are matched by position, and four of them are strings, so swapping two would
           still compile and send wrong data. */
        Plugin.Call(Methods::TRACK_PURCHASE, orderId, paymentType, productId, currency, price);
    }

    void TrackCNYPurchase(Text productId, Text currency, float price) override
    {
        Plugin.Call(Methods::TRACK_CNY_PURCHASE, productId, currency, price);
    }

    void TrackGDTPurchase(Text uniqueKey, Text userId, Text productId, Text currency, float price) override
    {
        Plugin.Call(Methods::TRACK_GDT_PURCHASE, uniqueKey, userId, productId, currency, price);
    }

    /* str holds the fields that UserInformation joins with \x01, and paid is the stored total. */
    void DoSetUserInfo(Text userid, Text username, Text str, int paid) override
    {
        Plugin.Call(Methods::SET_USER_INFO, userid, username, str, paid);
    }

    /* Meant to be reached through ShowAIHelp, which clears the unread count and sends the player's
       details first. A direct call skips both. */
    void DoShowAIHelp(Text entranceId, Text welcomeMsg) override
    {
        Plugin.Call(Methods::SHOW_AIHELP, entranceId, welcomeMsg);
    }

    /* Fetched when the service is constructed and const from then on, so all the overrides talk to
       the same Java object. */
    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);
};
}
