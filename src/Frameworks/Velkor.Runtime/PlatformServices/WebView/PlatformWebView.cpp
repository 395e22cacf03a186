#include "Engine/Scene/RectTransform.h"
#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
using namespace PlatformServices;

namespace
{
WebViewFrame FrameOf(const RectTransform& transform)
{
    const Rect rect = transform.WorldRect();
    return {static_cast<int>(rect.Min.x), static_cast<int>(Screen::Size().y - rect.Max.y),
            static_cast<int>(rect.Width()), static_cast<int>(rect.Height())};
}
}

int Platform::ShowWebView(const std::string& content, int x, int y, int w, int h)
{
    WebView& view = Instance().GetFreeWebView();
    view.SetFrame({x, y, w, h});
    view.LoadHTMLString(content);
    return Present(view);
}

int Platform::ShowWebView(const std::string& content, const RectTransform& transform)
{
    const auto [x, y, w, h] = FrameOf(transform);
    return ShowWebView(content, x, y, w, h);
}

int Platform::ShowWebViewFrom(const std::string& url)
{
    WebView& view = Instance().GetFreeWebView();
    view.SetFullScreenFrame();
    view.SetControlType(eWebviewControlType::CLOSE_BUTTON);
    view.LoadRequest(url);
    return Present(view);
}

int Platform::ShowWebViewFrom(const std::string& url, int x, int y, int w, int h)
{
    WebView& view = Instance().GetFreeWebView();
    view.SetFrame({x, y, w, h});
    view.LoadRequest(url);
    return Present(view);
}

int Platform::ShowWebViewFrom(const std::string& url, const RectTransform& transform)
{
    const auto [x, y, w, h] = FrameOf(transform);
    return ShowWebViewFrom(url, x, y, w, h);
}

int Platform::ShowAdvanceWebViewFrom(const std::string& url, const RectTransform& transform, TextCallback startLoad,
                                     TextCallback loadFinish, TextCallback loadFail, TextCallback notifyCallback)
{
    WebView& view = *GetWebView(ShowWebViewFrom(url, transform));
    view.StartLoadCallbackInstance = CacheCallback(std::move(startLoad));
    view.FinishLoadCallbackInstance = CacheCallback(std::move(loadFinish));
    view.LoadErrorCallbackInstance = CacheCallback(std::move(loadFail));
    view.OnJsNotifyCallbackInstance = CacheCallback(std::move(notifyCallback));
    return view.Id();
}

WebView* Platform::GetWebView(int uuid)
{
    const auto found = Instance()._webViews.find(uuid);
    return found == Instance()._webViews.end() ? nullptr : found->second.Get();
}

void Platform::MoveWebView(int uuid, int x, int y)
{
    if (WebView* view = GetWebView(uuid))
        view->SetFrame({x, y, view->Frame().Width, view->Frame().Height});
}

void Platform::HideWebView(int uuid)
{
    if (WebView* view = GetWebView(uuid))
        view->Hide();
}

void Platform::HideWebViewAll()
{
    for (const auto& [id, view] : Instance()._webViews)
        if (view && !Instance().IsFree(*view))
            view->Hide();
}

void Platform::EvaluateWebViewJavaScript(int uuid, const std::string& script, TextCallback callback)
{
    if (WebView* view = GetWebView(uuid))
    {
        view->ScriptCallbackInstance = CacheCallback(std::move(callback));
        view->EvaluateJavaScriptFromString(script);
    }
}

WebView& Platform::GetFreeWebView()
{
    std::erase(_freeWebViews, Ref<WebView>());
    if (!_freeWebViews.empty())
    {
        WebView& view = *_freeWebViews.back();
        _freeWebViews.pop_back();
        return view;
    }

    if (!_webViewParent)
        _webViewParent = SceneObject::Create("_WebViews", &_root->GetTransform()).GetTransform();
    auto& view = SceneObject::Create("", _webViewParent.Get()).Add<WebView>();
    view.Owner().Name = fmt::format("_WebView [{}]", view.Id());
    _webViews[view.Id()] = view;
    return view;
}

void Platform::OnWebViewHide(WebView& view)
{
    if (_webViews.contains(view.Id()) && !IsFree(view))
        _freeWebViews.emplace_back(view);
}

bool Platform::IsFree(WebView& view) const
{
    return std::ranges::find(_freeWebViews, Ref(view)) != _freeWebViews.end();
}

int Platform::Present(WebView& view)
{
    view.Show();
    Log::Info("[WebViewService] ShowWebView. Has {} instances.", Instance()._webViews.size());
    return view.Id();
}
}
