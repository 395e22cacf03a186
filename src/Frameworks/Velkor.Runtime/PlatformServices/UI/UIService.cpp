/*
 * Connects the dialogs of the device with the callbacks of the game. A call to show a dialog
 * stores its callback, and a JSON answer that arrives later is parsed by the platform's subclass
 * and passed to that callback. Alerts find theirs by a tag that travels to the device and back,
 * while each kind of prompt has a single slot. The rest places popovers at the last touch and
 * measures the on-screen keyboard through Android's view classes.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/UI/UIService.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"

namespace Velkor::PlatformServices
{
void UIService::OnCreate()
{
    OnJsonAnswer("AlertDialogClosed", [this](const JsonObject& json) {
        // The tag in the answer selects the callback, so alerts may close in another order than
        // they were opened.
        const auto [button, tag] = ParseAlertDialogDismissedData(json);
        Log::Info("[UI] Alert dialog closed, ButtonPressed={}", button);
        Invoke(ConsumeAlertDialogCallback(tag), button);
    });
    OnJsonAnswer("SingleFieldPromptDialogClosed", [this](const JsonObject& json) {
        Log::Info("[UI] Single field prompt was dismissed");
        const auto [button, input] = ParseSingleFieldPromptClosedData(json);
        Invoke(_onSingleFieldPromptClosed, button, input);
    });
    OnJsonAnswer("LoginPromptDialogClosed", [this](const JsonObject& json) {
        // The log line leaves out the name and the password that the answer carries.
        Log::Info("[UI] Login prompt was dismissed");
        const auto [button, username, password] = ParseLoginPromptClosedData(json);
        Invoke(_onLoginPromptClosed, button, username, password);
    });
}

void UIService::ShowSingleFieldPromptDialog(Text, Text, Text, bool, const Buttons&,
                                            SingleFieldPromptCompletion completion)
{
    _onSingleFieldPromptClosed = std::move(completion);
}

void UIService::ShowLoginPromptDialog(Text, Text, Text, Text, const Buttons&, LoginPromptCompletion completion)
{
    _onLoginPromptClosed = std::move(completion);
}

void UIService::ShowAlertDialogWithMultipleButtons(Text title, Text message, Buttons buttons, TextCallback callback)
{
    // The order matters: an empty list first gains one empty text, which the next step then names.
    // So {} becomes {"Ok"}, and {"", "No"} becomes {"Ok", "No"}.
    if (buttons.empty())
        buttons.emplace_back();
    if (buttons.front().empty())
        buttons.front() = kDefaultTextForButton;
    // The fourth argument is now a string tag and not a callback, which selects the protected
    // virtual overload that opens the dialog.
    ShowAlertDialogWithMultipleButtons(title, message, buttons, CacheAlertDialogCallback(std::move(callback)));
}

void UIService::ShowAlertDialogWithSingleButton(Text title, Text message, Text button, TextCallback callback)
{
    // An empty button text becomes the list {""}, which the called method turns into {"Ok"}.
    ShowAlertDialogWithMultipleButtons(title, message, {button}, std::move(callback));
}

void UIService::ShowSingleFieldPromptDialogWithPlainText(Text title, Text message, Text placeholder,
                                                         const Buttons& buttons, SingleFieldPromptCompletion completion)
{
    ShowSingleFieldPromptDialog(title, message, placeholder, false, buttons, std::move(completion));
}

void UIService::ShowSingleFieldPromptDialogWithSecuredText(Text title, Text message, Text placeholder,
                                                           const Buttons& buttons,
                                                           SingleFieldPromptCompletion completion)
{
    ShowSingleFieldPromptDialog(title, message, placeholder, true, buttons, std::move(completion));
}

void UIService::SetPopoverPointAtLastTouchPosition()
{
    // Without a touch, front() would read from an empty list, so the point falls back to the
    // origin.
    if (Input::Touches().empty())
        return SetPopoverPoint({0, 0});
    const Vector2 position = Input::Touches().front().Position;
    // The y axis is flipped: on a screen 1000 high, a touch at y 200 gives a point at y 800.
    SetPopoverPoint({position.x, Screen::Size().y - position.y});
}

float UIService::GetKeyboardHeightRatio() const
{
    try
    {
        const auto activity = NativeBridge::OpenClass(NativeBridge::PLAYER_CLASS).Call<NativeObject>("currentActivity");
        const auto player = activity.Call<NativeObject>("getPlayer");
        const auto view = player.Call<NativeObject>("getView");
        const auto decor = player.Call<NativeObject>("getWindow").Call<NativeObject>("getDecorView");
        const auto visible = NativeBridge::OpenClass("android.graphics.Rect").Call<NativeObject>("<init>");
        if (!view || !decor || !visible)
            return 0;

        view.Call("getWindowVisibleDisplayFrame", visible.Value());
        // What the decor view has in height beyond the visible frame counts as covered. With both
        // screen heights at 2000, a decor view of 2000 and a visible frame of 1500, covered is 500
        // and the result is 2500 / 2000 = 1.25.
        const int covered = decor.Call<int>("getHeight") - visible.Call<int>("height");
        return static_cast<float>(Screen::Height() + covered) / Screen::Size().y;
    }
    catch (const std::exception&)
    {
        return 0;
    }
}
}
