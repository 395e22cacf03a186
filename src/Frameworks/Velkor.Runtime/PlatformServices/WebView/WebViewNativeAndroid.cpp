/*
 * Turns web view requests into calls, by method name, on one plugin object. The tag tells the
 * native side which view is meant: Create sends it first, the other methods here send it last.
 * Positions and sizes leave as fractions of the screen, and a base address that was not given
 * leaves as an empty NativeValue.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/WebView/WebViewNativeAndroid.h"

#include "Engine/Core/Screen.h"

namespace Velkor::PlatformServices::Internal
{
namespace
{
std::array<float, 4> FractionsOfScreen(const WebViewFrame& frame)
{
    // Pixels divided by the screen size, each axis on its own: on a screen 1080 wide, X 270 and
    // Width 540 become 0.25 and 0.5. Nothing is clamped, so a frame that reaches past the screen
    // gives fractions outside 0 to 1.
    const Vector2 corner = Vector2(frame.X, frame.Y) / Screen::Size();
    const Vector2 size = Vector2(frame.Width, frame.Height) / Screen::Size();
    return {corner.x, corner.y, size.x, size.y};
}

NativeValue TextOrNull(const std::optional<std::string>& text)
{
    return text ? NativeValue(*text) : NativeValue();
}
}

void WebViewNativeAndroid::Create(Text tag, const WebViewFrame& frame)
{
    const auto [x, y, w, h] = FractionsOfScreen(frame);
    Plugin.Call(Methods::CREATE_NATIVE_WEB_VIEW, tag, x, y, w, h);
}

void WebViewNativeAndroid::LoadHTMLString(Text tag, Text html, BaseUrl base)
{
    Plugin.Call(Methods::LOAD_HTML_STRING, html, TextOrNull(base), tag);
}

void WebViewNativeAndroid::LoadData(Text tag, const NativeBytes& bytes, Text mimeType, Text encoding, BaseUrl base)
{
    // The arguments go by position, so their order has to stay as the native method takes them.
    Plugin.Call(Methods::LOAD_DATA, bytes, static_cast<int>(bytes.size()), mimeType, encoding, TextOrNull(base), tag);
}

void WebViewNativeAndroid::EvaluateJavaScriptFromString(Text tag, Text script)
{
    Plugin.Call(Methods::EVALUATE_JAVA_SCRIPT_FROM_STRING, script, tag);
}

void WebViewNativeAndroid::SetAutoShowOnLoadFinish(Text tag, bool on)
{
    Plugin.Call(Methods::SET_AUTO_SHOW_WHEN_LOAD_COMPLETE, on, tag);
}

void WebViewNativeAndroid::SetControlType(Text tag, eWebviewControlType type)
{
    // Indexed by the enum's value, so the order must follow eWebviewControlType: CLOSE_BUTTON is 1
    // and sends CLOSE_OPTION. A value past the last name makes at() throw before any call is made.
    constexpr std::array NAMES{"NONE", "CLOSE_OPTION", "TOOLBAR_OPTION"};
    Plugin.Call(Methods::SET_CONTROL_TYPE, NAMES.at(static_cast<size_t>(type)), tag);
}

void WebViewNativeAndroid::SetFrame(Text tag, const WebViewFrame& frame)
{
    const auto [x, y, w, h] = FractionsOfScreen(frame);
    Plugin.Call(Methods::SET_FRAME, x, y, w, h, tag);
}

void WebViewNativeAndroid::SetBackgroundColor(Text tag, Color color)
{
    Plugin.Call(Methods::SET_BACKGROUND_COLOR, color.R, color.G, color.B, color.A, tag);
}
}
