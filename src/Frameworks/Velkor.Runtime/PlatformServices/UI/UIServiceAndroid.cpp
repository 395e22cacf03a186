/*
 * Opens the dialogs and toasts through a Java plugin and reads the JSON answers that come back.
 * Button lists cross over as JSON text. For prompts the base class stores the completion first;
 * alerts arrive with a tag in place of their callback.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/UI/UIServiceAndroid.h"

#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices::Internal
{
namespace
{
constexpr auto BUTTON_KEY = "button-pressed";

// A key without a text gives an empty string, so an answer that lacks a field still reaches its
// callback. For example, {"button-pressed": "Ok"} from a prompt gives "Ok" and "".
std::string OnlyText(const JsonObject& json, const char* key)
{
    return json.HasText(key) ? json.Text(key) : "";
}
}

void UIServiceAndroid::ShowToast(Text message, eToastMessageLength length)
{
    // The plugin gets the length as a word, not as the enum's number; a value other than LONG is
    // sent as "SHORT".
    Plugin.Call(Methods::SHOW_TOAST, message, length == eToastMessageLength::LONG ? "LONG" : "SHORT");
}

void UIServiceAndroid::ShowAlertDialogWithMultipleButtons(Text title, Text message, const Buttons& buttons,
                                                          Text callbackTag)
{
    Plugin.Call(Methods::SHOW_ALERT_DIALOG, title, message, ToJsonText(buttons), callbackTag);
}

void UIServiceAndroid::ShowSingleFieldPromptDialog(Text title, Text message, Text placeholder, bool useSecureText,
                                                   const Buttons& buttons, SingleFieldPromptCompletion completion)
{
    // The completion is stored before the plugin opens the dialog, so it is in place whenever the
    // answer comes.
    UIService::ShowSingleFieldPromptDialog(title, message, placeholder, useSecureText, buttons, std::move(completion));
    Plugin.Call(Methods::SHOW_SINGLE_FIELD_PROMPT_DIALOG, title, message, placeholder, useSecureText,
                ToJsonText(buttons));
}

void UIServiceAndroid::ShowLoginPromptDialog(Text title, Text message, Text usernamePlaceHolder,
                                             Text passwordPlaceHolder, const Buttons& buttons,
                                             LoginPromptCompletion completion)
{
    // Same order as for the single field: store first, then open.
    UIService::ShowLoginPromptDialog(title, message, usernamePlaceHolder, passwordPlaceHolder, buttons,
                                     std::move(completion));
    Plugin.Call(Methods::SHOW_LOGIN_PROMPT_DIALOG, title, message, usernamePlaceHolder, passwordPlaceHolder,
                ToJsonText(buttons));
}

UIService::AlertAnswer UIServiceAndroid::ParseAlertDialogDismissedData(const JsonObject& json) const
{
    // The text under "caller" is the tag that was sent as callbackTag; if it is absent, the base
    // class looks up an empty tag.
    return {OnlyText(json, BUTTON_KEY), OnlyText(json, "caller")};
}

UIService::PromptAnswer UIServiceAndroid::ParseSingleFieldPromptClosedData(const JsonObject& json) const
{
    return {OnlyText(json, BUTTON_KEY), OnlyText(json, "input")};
}

UIService::LoginAnswer UIServiceAndroid::ParseLoginPromptClosedData(const JsonObject& json) const
{
    return {OnlyText(json, BUTTON_KEY), OnlyText(json, "username"), OnlyText(json, "password")};
}
}
