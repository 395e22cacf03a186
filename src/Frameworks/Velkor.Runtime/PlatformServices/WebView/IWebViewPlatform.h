#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Native/NativeObject.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebViewTypes.h"

#include <optional>

namespace Velkor::PlatformServices::Internal
{
/// A platform's web views, each known by its tag. The defaults do nothing.
class IWebViewPlatform
{
public:
    using Text = const std::string&;
    using BaseUrl = const std::optional<std::string>&;

    virtual ~IWebViewPlatform() = default;

    virtual void Create(Text /*tag*/, const WebViewFrame&) {}
    virtual void Destroy(Text /*tag*/) {}
    virtual void Show(Text /*tag*/) {}
    virtual void Hide(Text /*tag*/) {}
    virtual void Reload(Text /*tag*/) {}
    virtual void StopLoading(Text /*tag*/) {}
    virtual void LoadRequest(Text /*tag*/, Text /*url*/) {}
    virtual void LoadHTMLString(Text /*tag*/, Text /*html*/, BaseUrl) {}
    virtual void LoadData(Text /*tag*/, const Engine::NativeBytes&, Text /*mimeType*/, Text /*encoding*/, BaseUrl) {}
    virtual void EvaluateJavaScriptFromString(Text /*tag*/, Text /*script*/) {}
    virtual void SetCanHide(Text /*tag*/, bool) {}
    virtual void SetCanBounce(Text /*tag*/, bool) {}
    virtual void SetShowSpinnerOnLoad(Text /*tag*/, bool) {}
    virtual void SetAutoShowOnLoadFinish(Text /*tag*/, bool) {}
    virtual void SetScalesPageToFit(Text /*tag*/, bool) {}
    virtual void SetControlType(Text /*tag*/, eWebviewControlType) {}
    virtual void SetFrame(Text /*tag*/, const WebViewFrame&) {}
    virtual void SetBackgroundColor(Text /*tag*/, Engine::Color) {}
    virtual void AddNewURLSchemeName(Text /*tag*/, Text /*scheme*/) {}
    virtual void ClearCache() {}
};

/// For a platform without web views.
class WebViewNativeUnsupported final : public IWebViewPlatform
{
};
}
