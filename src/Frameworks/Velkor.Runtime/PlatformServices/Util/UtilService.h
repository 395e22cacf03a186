#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

namespace Engine
{
struct Bitmap;
}

namespace Velkor::PlatformServices
{
/// The small services of the device: analytics, wallets, the support chat, the community feed, the album, the
/// clipboard and permissions. The defaults do nothing.
class UtilService : public PlatformService
{
public:
    using Text = const std::string&;

    virtual bool SetShareData(Text /*key*/, Text /*value*/) { return false; }
    virtual std::string GetShareData(Text /*key*/) { return ""; }
    virtual void NotifyGameInit() {}
    virtual void FacebookLogin() {}
    virtual void FacebookLogout() {}
    virtual bool FacebookIsAuthenticated() { return false; }
    virtual void TrackPurchase(Text /*orderId*/, Text /*paymentType*/, Text /*productId*/, Text /*currency*/,
                               float /*price*/)
    {
    }
    virtual void LogAppEvent(Text /*key*/, Text /*str*/, Text /*info*/) {}
    virtual bool IsWxAppInstalled() { return false; }
    virtual void WechatLogin() {}
    virtual void WechatBuy(Text /*orderId*/) {}
    virtual void AlipayBuy(Text /*orderId*/) {}
    virtual void TrackCNYPurchase(Text /*productId*/, Text /*currency*/, float /*price*/) {}
    virtual void LogCustomEvent(Text /*key*/) {}
    virtual void TrackGDTPurchase(Text /*uniqueKey*/, Text /*userId*/, Text /*productId*/, Text /*currency*/,
                                  float /*price*/)
    {
    }
    virtual void SavePhoto(Text /*des*/, Text /*path*/) {}
    virtual void SendDeviceToken(Text /*token*/) {}
    virtual bool AlreadyInitedAIHelp() { return false; }
    virtual void DoSetUserInfo(Text /*userid*/, Text /*username*/, Text /*str*/, int /*paid*/) {}
    virtual void DoShowAIHelp(Text /*entranceId*/, Text /*welcomeMsg*/) {}
    virtual void RequestAdvertiseId() {}
    virtual bool NeedRequestAdvertiseIdPermission() { return false; }
    virtual void StartAIHelpUnReadMsgPolling() {}
    virtual void InitTapMoment(Text /*clientId*/, bool /*isCN*/) {}
    virtual void ShowTapMoment() {}
    virtual std::string GetClipboardText() { return ""; }
    virtual void SetClipboardText(Text /*str*/) {}
    virtual bool CheckExternalStoragePermission() { return true; }
    virtual void OpenPermissionSetting() {}
    virtual void LogToutiaoEvent(Text /*name*/, Text /*content*/) {}
    virtual void RequestPermissions() {}

    void ShowAIHelp(Text entranceId, Text welcomeMsg);

    /// Tells the support chat who the player is. Gives the total that they have paid.
    int SetUserInfo();
    void NotifyAIHelpInitOver(Text msg);
    [[nodiscard]] static bool UseInternationalTaptap();

    /// These write a file in the data folder and hand it to the album. A name that leads elsewhere throws.
    void TakeScreenshotToAlbum(Text des, Text name);
    void SaveRenderTextureToAlbum(const Bitmap& renderTarget, Text des, Text path);

private:
    void OnCreate() override;
    void OnStart() override;
    void CaptureAndSave(Text des, Text fileName);

    bool _startPollingOnce = false;
};
}
