/*
 * Implements the web view interface for Android by forwarding each method as one call on a plugin
 * object, with a text constant naming the native method. No state of a view is held here; the tag
 * that travels with a call picks the view. Simple forwards stand inline, while those that convert
 * a frame, a base address or a control type do so in the .cpp.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/IWebViewPlatform.h"

namespace Velkor::PlatformServices::Internal
{
class WebViewNativeAndroid final : public IWebViewPlatform
{
public:
    /* Keeps the texts by which the native side is reached in one place, apart from the calls that
       use them. */
    struct NativeInfo
    {
        struct Class
        {
            /* The full name, package included, by which Plugin gets its instance. */
            static constexpr auto NAME = "com.tollmere.framework.webview.WebViewHandler";
        };

        /* The compiler cannot check these texts against the native class, so a method renamed
           there has to be renamed here as well. */
        struct Methods
        {
            static constexpr auto CREATE_NATIVE_WEB_VIEW = "createNativeWebView";
            /* The call goes out under this exact text, so another spelling would ask for another
               native method. */
            static constexpr auto DESTROY_WEB_VIEW = "destoryWebViewWithTag";
            static constexpr auto SHOW_WEB_VIEW = "showWebViewWithTag";
            static constexpr auto HIDE_WEB_VIEW = "hideWebViewWithTag";
            static constexpr auto RELOAD_WEB_VIEW = "reloadWebViewWithTag";
            static constexpr auto STOP_LOADING_WEB_VIEW = "stopLoadingWebViewWithTag";
            static constexpr auto LOAD_REQUEST = "loadRequest";
            static constexpr auto LOAD_HTML_STRING = "loadHTMLString";
            static constexpr auto LOAD_DATA = "loadData";
            static constexpr auto EVALUATE_JAVA_SCRIPT_FROM_STRING = "evaluateJavaScriptFromString";
            static constexpr auto SET_CAN_HIDE = "setCanHide";
            static constexpr auto SET_CAN_BOUNCE = "setCanBounce";
            /* The native names do not always follow the interface: SetShowSpinnerOnLoad sends this
               one, and SetAutoShowOnLoadFinish sends setAutoShowWhenLoadComplete. */
            static constexpr auto SET_SHOW_LOADING_SPINNER = "setShowLoadingSpinner";
            static constexpr auto SET_AUTO_SHOW_WHEN_LOAD_COMPLETE = "setAutoShowWhenLoadComplete";
            static constexpr auto SET_SCALES_PAGE_TO_FIT = "setScalesPageToFit";
            static constexpr auto SET_CONTROL_TYPE = "setControlType";
            static constexpr auto SET_FRAME = "setFrame";
            static constexpr auto SET_BACKGROUND_COLOR = "setBackgroundColor";
            static constexpr auto ADD_NEW_SCHEME = "addNewScheme";
            static constexpr auto CLEAR_CACHE = "clearCache";
        };
    };
    using Methods = NativeInfo::Methods;

    /* Sends the tag before the frame, while SetFrame sends it after. */
    void Create(Text tag, const WebViewFrame& frame) override;
    void Destroy(Text tag) override { Plugin.Call(Methods::DESTROY_WEB_VIEW, tag); }
    void Show(Text tag) override { Plugin.Call(Methods::SHOW_WEB_VIEW, tag); }
    void Hide(Text tag) override { Plugin.Call(Methods::HIDE_WEB_VIEW, tag); }
    void Reload(Text tag) override { Plugin.Call(Methods::RELOAD_WEB_VIEW, tag); }
    void StopLoading(Text tag) override { Plugin.Call(Methods::STOP_LOADING_WEB_VIEW, tag); }
    void LoadRequest(Text tag, Text url) override { Plugin.Call(Methods::LOAD_REQUEST, url, tag); }
    void LoadHTMLString(Text tag, Text html, BaseUrl base) override;
    void LoadData(Text tag, const NativeBytes& bytes, Text mimeType, Text encoding, BaseUrl base) override;
    void EvaluateJavaScriptFromString(Text tag, Text script) override;
    void SetCanHide(Text tag, bool on) override { Plugin.Call(Methods::SET_CAN_HIDE, on, tag); }
    void SetCanBounce(Text tag, bool on) override { Plugin.Call(Methods::SET_CAN_BOUNCE, on, tag); }
    void SetShowSpinnerOnLoad(Text tag, bool on) override { Plugin.Call(Methods::SET_SHOW_LOADING_SPINNER, on, tag); }
    void SetAutoShowOnLoadFinish(Text tag, bool on) override;
    void SetScalesPageToFit(Text tag, bool on) override { Plugin.Call(Methods::SET_SCALES_PAGE_TO_FIT, on, tag); }
    void SetControlType(Text tag, eWebviewControlType type) override;
    void SetFrame(Text tag, const WebViewFrame& frame) override;
    void SetBackgroundColor(Text tag, Color color) override;
    void AddNewURLSchemeName(Text tag, Text scheme) override { Plugin.Call(Methods::ADD_NEW_SCHEME, scheme, tag); }
    /* The one call without a tag, so it is not tied to a single view. */
    void ClearCache() override { Plugin.Call(Methods::CLEAR_CACHE); }

    /* Fetched while this object is constructed, so the native class must be reachable by then.
       Being const, it stays the same instance for the object's life, and it also rules out
       assigning one WebViewNativeAndroid to another. */
    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);
};
}
