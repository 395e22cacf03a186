#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebView.h"

namespace Velkor::PlatformServices::Internal
{
/// Knows the web views by tag, and turns the native side's answers into their events.
class WebViewNative final : public PlatformService
{
public:
    /// Makes the native view behind `view`.
    void Create(WebView& view);

    [[nodiscard]] IWebViewPlatform& Views() const { return *_platform; }

private:
    void OnCreate() override;

    /// For an answer that is the view's tag, and for one that holds it.
    void OnTag(std::string method, const Signal<WebView&>& event);
    void OnTagged(std::string method, std::function<void(WebView&, const JsonObject&)> handler);
    void OnTagged(std::string method, const char* key, const Signal<WebView&, const std::string&>& event);

    [[nodiscard]] WebView* ViewOf(const std::string& tag) const;

    std::unique_ptr<IWebViewPlatform> _platform;
    std::map<std::string, Ref<WebView>> _webviewCollection;
};
}
