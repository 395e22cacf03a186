#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebViewNative.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebViewNativeAndroid.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices::Internal
{
void WebViewNative::OnCreate()
{
    _platform = std::make_unique<WebViewNativeAndroid>();

    OnTag("WebViewDidShow", WebView::DidShowEvent);
    OnTag("WebViewDidHide", WebView::DidHideEvent);
    OnTag("WebViewDidStartLoad", WebView::DidStartLoadEvent);
    OnAnswer("WebViewDidDestroy", [this](const std::string& tag) {
        WebView* view = ViewOf(tag);
        _webviewCollection.erase(tag);
        if (view)
            WebView::DidDestroyEvent(*view);
    });
    OnTagged("WebViewDidFinishLoad", [](WebView& view, const JsonObject&) { WebView::DidFinishLoadEvent(view); });
    OnTagged("WebViewDidFailLoadWithError", "error", WebView::DidFailLoadWithErrorEvent);
    OnTagged("WebViewDidFinishEvaluatingJS", "result", WebView::DidFinishEvaluatingJavaScriptEvent);
    OnTagged("WebViewDidReceiveScriptMessage", "body", WebView::DidReceiveScriptMessageEvent);
    OnTagged("WebViewDidReceiveMessage", [](WebView& view, const JsonObject& answer) {
        const JsonObject data = answer.Object("message-data");
        WebView::DidReceiveMessageEvent(
            view, {data.Text("url"), data.Text("url-scheme"), data.Text("host"), data.Object("arguments").Texts()});
    });
}

void WebViewNative::Create(WebView& view)
{
    _webviewCollection[view.UniqueID()] = view;
    _platform->Create(view.UniqueID(), view.Frame());
}

void WebViewNative::OnTag(std::string method, const Signal<WebView&>& event)
{
    OnAnswer(std::move(method), [this, &event](const std::string& tag) {
        if (WebView* view = ViewOf(tag))
            event(*view);
    });
}

void WebViewNative::OnTagged(std::string method, std::function<void(WebView&, const JsonObject&)> handler)
{
    OnJsonAnswer(std::move(method), [this, handler = std::move(handler)](const JsonObject& answer) {
        if (WebView* view = ViewOf(answer.Text("tag")))
            handler(*view, answer);
    });
}

void WebViewNative::OnTagged(std::string method, const char* key, const Signal<WebView&, const std::string&>& event)
{
    OnTagged(std::move(method),
             [key, &event](WebView& view, const JsonObject& answer) { event(view, answer.Text(key)); });
}

WebView* WebViewNative::ViewOf(const std::string& tag) const
{
    const auto found = _webviewCollection.find(tag);
    return found == _webviewCollection.end() ? nullptr : found->second.Get();
}
}
