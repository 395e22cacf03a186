/*
 * Declares the dialog service that game code calls and the hooks that a platform fills in. Public
 * helpers settle the buttons and the callback, then call a virtual method that opens the dialog.
 * When the device answers, handlers set up in OnCreate call the Parse methods, whose small structs
 * carry the texts to the stored callback. The defaults open nothing and parse to empty texts, so a
 * platform has to override both halves of a dialog for its answers to mean something.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"
#include "Frameworks/Velkor.Runtime/Utils/CallbackMap.h"

namespace Velkor::PlatformServices
{
enum class eToastMessageLength
{
    SHORT,
    LONG,
};

/// The device's own dialogs. Any number of alerts may be open at once, but one prompt and one login prompt.
class UIService : public PlatformService
{
public:
    using Text = const std::string&;
    using Buttons = std::vector<std::string>;
    using SingleFieldPromptCompletion = std::function<void(Text buttonPressed, Text inputText)>;
    using LoginPromptCompletion = std::function<void(Text buttonPressed, Text usernameText, Text passwordText)>;

    static constexpr auto kDefaultTextForButton = "Ok";

    virtual void ShowToast(Text /*message*/, eToastMessageLength /*length*/) {}
    virtual void SetPopoverPoint(Vector2 /*point*/) {}
    // The base version only stores the completion. An override must call it as well, or the answer
    // finds no completion from this prompt.
    virtual void ShowSingleFieldPromptDialog(Text title, Text message, Text placeholder, bool useSecureText,
                                             const Buttons& buttons, SingleFieldPromptCompletion completion);
    virtual void ShowLoginPromptDialog(Text title, Text message, Text usernamePlaceHolder, Text passwordPlaceHolder,
                                       const Buttons& buttons, LoginPromptCompletion completion);

    /// With no buttons, or a first one without a text, the first button reads "Ok".
    void ShowAlertDialogWithMultipleButtons(Text title, Text message, Buttons buttons, TextCallback callback);
    void ShowAlertDialogWithSingleButton(Text title, Text message, Text button, TextCallback callback);
    void ShowSingleFieldPromptDialogWithPlainText(Text title, Text message, Text placeholder, const Buttons& buttons,
                                                  SingleFieldPromptCompletion completion);
    void ShowSingleFieldPromptDialogWithSecuredText(Text title, Text message, Text placeholder, const Buttons& buttons,
                                                    SingleFieldPromptCompletion completion);
    void SetPopoverPointAtLastTouchPosition();

    void KeyboardHideInput(bool /*hide*/) {}
    // Reads the current state from the device at each call; nothing is cached here.
    [[nodiscard]] bool GetKeyboardVisible() const { return NativeBridge::Device().IsKeyboardVisible; }

    /// 1 plus the share of the screen that the keyboard covers; 0 when the device cannot tell.
    [[nodiscard]] float GetKeyboardHeightRatio() const;

protected:
    // CallerTag must be the same text that was passed as callbackTag when the alert was opened,
    // since it is the key to the callback.
    struct AlertAnswer
    {
        std::string ButtonPressed, CallerTag;
    };

    struct PromptAnswer
    {
        std::string ButtonPressed, InputText;
    };

    struct LoginAnswer
    {
        std::string ButtonPressed, UsernameText, PasswordText;
    };

    // Overload for the platform: it differs from the public one in its last parameter, a tag in
    // place of a callback. The button list it gets from there has at least one entry, and the
    // first is not empty.
    virtual void ShowAlertDialogWithMultipleButtons(Text /*title*/, Text /*message*/, const Buttons& /*buttons*/,
                                                    Text /*callbackTag*/)
    {
    }
    // The three parsers run inside the answer handlers, before any callback is called. Their
    // results are taken apart by position, so the order of the struct fields matters.
    virtual AlertAnswer ParseAlertDialogDismissedData(const JsonObject&) const { return {}; }
    virtual PromptAnswer ParseSingleFieldPromptClosedData(const JsonObject&) const { return {}; }
    virtual LoginAnswer ParseLoginPromptClosedData(const JsonObject&) const { return {}; }

private:
    void OnCreate() override;

    // The returned tag is the only link between an open alert and its callback, so it must reach
    // the device unchanged.
    std::string CacheAlertDialogCallback(TextCallback callback)
    {
        return _alertDialogCallbackCollection.Add(std::move(callback));
    }

    TextCallback ConsumeAlertDialogCallback(Text tag) { return _alertDialogCallbackCollection.Take(tag); }

    CallbackMap<Text> _alertDialogCallbackCollection;
    // One slot for each kind of prompt: showing a second prompt of that kind replaces the
    // completion of the first.
    SingleFieldPromptCompletion _onSingleFieldPromptClosed;
    LoginPromptCompletion _onLoginPromptClosed;
};
}
