#pragma once

#include "Engine/Scene/Component.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/IWebViewPlatform.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::PlatformServices
{
/// One native web view over the game. Every setting passes straight to it.
class WebView final : public Component
{
public:
    using Text = const std::string&;
    using BaseUrl = Internal::IWebViewPlatform::BaseUrl;

    static inline Signal<WebView&> DidShowEvent;
    static inline Signal<WebView&> DidHideEvent;
    static inline Signal<WebView&> DidDestroyEvent;
    static inline Signal<WebView&> DidStartLoadEvent;
    static inline Signal<WebView&> DidFinishLoadEvent;
    static inline Signal<WebView&, Text> DidFailLoadWithErrorEvent;
    static inline Signal<WebView&, Text> DidFinishEvaluatingJavaScriptEvent;
    static inline Signal<WebView&, const WebViewMessage&> DidReceiveMessageEvent;
    static inline Signal<WebView&, Text> DidReceiveScriptMessageEvent;

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] std::string UniqueID() const { return std::to_string(_id); }
    [[nodiscard]] Text URL() const { return _url; }

    void Show() const { Views().Show(UniqueID()); }

    /// Also drops the callbacks that still wait for the page.
    void Hide();

    /// Ends the native view. This component's object follows once the native side has confirmed it.
    void Destroy() const { Views().Destroy(UniqueID()); }

    void LoadRequest(Text url);
    void LoadHTMLString(Text html, BaseUrl baseURL = std::nullopt) const;
    void LoadHTMLStringWithJavaScript(Text html, Text script, BaseUrl baseURL = std::nullopt) const;
    void LoadData(const NativeBytes& bytes, Text mimeType, Text textEncodingName, BaseUrl baseURL = std::nullopt) const;
    void EvaluateJavaScriptFromString(Text script) const { Views().EvaluateJavaScriptFromString(UniqueID(), script); }
    void Reload() const { Views().Reload(UniqueID()); }
    void StopLoading() const { Views().StopLoading(UniqueID()); }
    void AddNewURLSchemeName(Text scheme) const { Views().AddNewURLSchemeName(UniqueID(), scheme); }
    void ClearCache() const { Views().ClearCache(); }

    [[nodiscard]] bool CanHide() const { return _canHide; }
    [[nodiscard]] bool CanBounce() const { return _canBounce; }
    [[nodiscard]] eWebviewControlType ControlType() const { return _controlType; }
    [[nodiscard]] bool ShowSpinnerOnLoad() const { return _showSpinnerOnLoad; }
    [[nodiscard]] bool AutoShowOnLoadFinish() const { return _autoShowOnLoadFinish; }
    [[nodiscard]] bool ScalesPageToFit() const { return _scalesPageToFit; }
    [[nodiscard]] WebViewFrame Frame() const { return _frame; }
    [[nodiscard]] Color BackgroundColor() const { return _backgroundColor; }

    void SetCanHide(bool on) { Views().SetCanHide(UniqueID(), _canHide = on); }
    void SetCanBounce(bool on) { Views().SetCanBounce(UniqueID(), _canBounce = on); }
    void SetControlType(eWebviewControlType type) { Views().SetControlType(UniqueID(), _controlType = type); }
    void SetShowSpinnerOnLoad(bool on) { Views().SetShowSpinnerOnLoad(UniqueID(), _showSpinnerOnLoad = on); }
    void SetAutoShowOnLoadFinish(bool on) { Views().SetAutoShowOnLoadFinish(UniqueID(), _autoShowOnLoadFinish = on); }
    void SetScalesPageToFit(bool on) { Views().SetScalesPageToFit(UniqueID(), _scalesPageToFit = on); }
    void SetBackgroundColor(Color color) { Views().SetBackgroundColor(UniqueID(), _backgroundColor = color); }

    /// A width or height of -1 is the screen's.
    void SetFrame(WebViewFrame frame);
    void SetFullScreenFrame() { SetFrame({0, 0, -1, -1}); }

    /// Tags of the facade's callbacks. Each is called at most once.
    std::string StartLoadCallbackInstance;
    std::string FinishLoadCallbackInstance;
    std::string LoadErrorCallbackInstance;
    std::string ScriptCallbackInstance;
    std::string OnJsNotifyCallbackInstance;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// When an event is this view's own and a callback waits for it, hands `text` to that callback, once, and writes
    /// `logLine`.
    void Relay(const WebView& source, std::string& tag, Text text, Text logLine) const;

    [[nodiscard]] static Internal::IWebViewPlatform& Views();

    static inline int _lastId = 0;

    int _id = ++_lastId;
    std::string _url;
    bool _canHide = true;
    bool _canBounce = true;
    eWebviewControlType _controlType = eWebviewControlType::NO_CONTROLS;
    bool _showSpinnerOnLoad = false;
    bool _autoShowOnLoadFinish = false;
    bool _scalesPageToFit = true;
    WebViewFrame _frame;
    Color _backgroundColor = Color::WHITE;
};
}
