// The facade's operations for each service stand in that service's folder.
#include "Frameworks/Velkor.Runtime/Platform.h"

#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor.Runtime/PlatformExports.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingServiceAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Device/DeviceChange.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Helper/PlatformHelperAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialServiceAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/UI/UIServiceAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Util/UtilServiceAndroid.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor
{
using namespace PlatformServices;

Platform& Platform::Instance()
{
    static Platform instance;
    return instance;
}

Platform::Platform() : _root(SceneObject::Create("_PlatformServices"))
{
    SceneManager::KeepAcrossScenes(*_root);
    _notification = _root->Add<NotificationService>();
    _webview = _root->Add<Internal::WebViewNative>();
    _web = _root->Add<WebService>();
    _util = _root->Add<Internal::UtilServiceAndroid>();
    _ui = _root->Add<Internal::UIServiceAndroid>();
    _billing = _root->Add<Internal::BillingServiceAndroid>();
    _social = _root->Add<Internal::SocialServiceAndroid>();
    AndroidUtils::Initialize(*_root);
    WebView::DidHideEvent.Add(this, [this](WebView& view) { OnWebViewHide(view); });

    MarkPlatformExports();
    InitializeNotifications();
    InitializeBilling();
    DeviceChange::OnOrientationChange.Add(
        [](DeviceOrientation now) { Invoke(OnOrientationChange, static_cast<int>(now)); });
    DeviceChange::OnResolutionChange.Add([](Vector2 size) { Invoke(OnResolutionChange, size); });
}

void Platform::Dispose()
{
    WebView::DidHideEvent.Remove(this);
}

PlatformHelper& Platform::Helper()
{
    static Internal::PlatformHelperAndroid helper;
    return helper;
}

std::string Platform::GetIdentifier()
{
    switch (NativeBridge::Device().Platform)
    {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
    case RuntimePlatform::MacOS: return "macOS";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::Web: return "webGL";
    }
    return "";
}

const std::string& Platform::Identifier()
{
    static const std::string identifier = GetIdentifier();
    return identifier;
}

TextCallback Platform::ConsumeCallback(const std::string& tag, bool keep)
{
    return keep ? _callbackMap.Find(tag) : _callbackMap.Take(tag);
}

std::string Platform::GetGameConfig(const std::string& key, bool force)
{
    if (force || !_gameConfig.contains(key))
        _gameConfig[key] = Helper().GetGameConfig(key);
    return _gameConfig[key];
}

bool Platform::VersionHaveFeature(const std::string& key)
{
    if (!_featureSet)
    {
        const std::string features = GetGameConfig("FeatureSpecStr");
        _featureSet.emplace();
        for (const std::string_view piece : TextUtils::Split(features, ','))
        {
            const std::string_view name = TextUtils::Trim(piece);
            if (name.empty())
                continue;
            _featureSet->emplace(name);
            Log::Info("add one feature {}", name);
        }
    }
    return _featureSet->contains(key);
}
}
