#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebView.h"

#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor::PlatformServices
{
void WebView::OnCreate()
{
    Platform::Instance().WebViewNative().Create(*this);
    SetCanHide(_canHide);
    SetCanBounce(_canBounce);
    SetControlType(_controlType);
    SetShowSpinnerOnLoad(_showSpinnerOnLoad);
    SetAutoShowOnLoadFinish(_autoShowOnLoadFinish);
    SetScalesPageToFit(_scalesPageToFit);
    SetFrame(_frame);
    SetBackgroundColor(_backgroundColor);
}

void WebView::OnEnable()
{
    DidStartLoadEvent.Add(this, [this](WebView& view) {
        Relay(view, StartLoadCallbackInstance, "start_load", "Webview did start loading request.");
    });
    DidFinishLoadEvent.Add(this, [this](WebView& view) {
        Relay(view, FinishLoadCallbackInstance, "success", "Webview did finish loading request.");
    });
    DidFailLoadWithErrorEvent.Add(this, [this](WebView& view, Text error) {
        Relay(view, LoadErrorCallbackInstance, error, "Webview did fail with error: " + error);
    });
    DidFinishEvaluatingJavaScriptEvent.Add(this, [this](WebView& view, Text result) {
        Relay(view, ScriptCallbackInstance, result, "Webview did evaluating java script " + result);
    });
    DidReceiveScriptMessageEvent.Add(this, [this](WebView& view, Text body) {
        Relay(view, OnJsNotifyCallbackInstance, body, "Webview did receive script message " + body);
    });
    DidDestroyEvent.Add(this, [this](WebView& view) {
        if (&view == this)
            Owner().Destroy();
    });
}

void WebView::OnDisable()
{
    DidStartLoadEvent.Remove(this);
    DidFinishLoadEvent.Remove(this);
    DidFailLoadWithErrorEvent.Remove(this);
    DidFinishEvaluatingJavaScriptEvent.Remove(this);
    DidReceiveScriptMessageEvent.Remove(this);
    DidDestroyEvent.Remove(this);
}

void WebView::Relay(const WebView& source, std::string& tag, Text text, Text logLine) const
{
    if (&source != this || tag.empty())
        return;
    Invoke(Platform::ConsumeCallback(std::exchange(tag, ""), false), text);
    Log::Info("{}", logLine);
}

void WebView::Hide()
{
    for (std::string* tag : {&StartLoadCallbackInstance, &FinishLoadCallbackInstance, &LoadErrorCallbackInstance,
                             &OnJsNotifyCallbackInstance})
        Platform::ConsumeCallback(std::exchange(*tag, ""), false);
    Views().Hide(UniqueID());
}

void WebView::LoadRequest(Text url)
{
    if (url.find("://") == std::string::npos)
        return Log::Error("[WebView] Load request failed, please use a valid URL");
    _url = url;
    Views().LoadRequest(UniqueID(), url);
}

void WebView::LoadHTMLString(Text html, BaseUrl baseURL) const
{
    if (html.empty())
        return Log::Error("[WebView] Failed to load HTML contents, HTMLString={}", html);
    Views().LoadHTMLString(UniqueID(), html, baseURL);
}

void WebView::LoadHTMLStringWithJavaScript(Text html, Text script, BaseUrl baseURL) const
{
    LoadHTMLString(html.empty() || script.empty() ? html : fmt::format("{}<script>{}</script>", html, script), baseURL);
}

void WebView::LoadData(const NativeBytes& bytes, Text mimeType, Text textEncodingName, BaseUrl baseURL) const
{
    Views().LoadData(UniqueID(), bytes, mimeType, textEncodingName, baseURL);
}

void WebView::SetFrame(WebViewFrame frame)
{
    _frame = {frame.X, frame.Y, frame.Width == -1 ? Screen::Width() : frame.Width,
              frame.Height == -1 ? Screen::Height() : frame.Height};
    Views().SetFrame(UniqueID(), _frame);
}

Internal::IWebViewPlatform& WebView::Views()
{
    return Platform::Instance().WebViewNative().Views();
}
}
