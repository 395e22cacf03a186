/*
 * Declares the Android form of the dialog service. The names of the Java class and its methods are
 * kept as strings beside the overrides, which send their calls through one plugin object held for
 * the life of the service.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/UI/UIService.h"

namespace Velkor::PlatformServices::Internal
{
class UIServiceAndroid final : public UIService
{
public:
    struct Native
    {
        struct Class
        {
            static constexpr auto NAME = "com.tollmere.framework.ui.UiHandler";
        };

        /* These strings are looked up at run time, so the compiler does not notice when one
           differs from the Java method it stands for. */
        struct Methods
        {
            static constexpr auto SHOW_TOAST = "showToast";
            static constexpr auto SHOW_ALERT_DIALOG = "showAlertDialogWithMultipleButtons";
            static constexpr auto SHOW_SINGLE_FIELD_PROMPT_DIALOG = "showSingleFieldPromptDialog";
            static constexpr auto SHOW_LOGIN_PROMPT_DIALOG = "showLoginPromptDialog";
        };
    };
    using Methods = Native::Methods;

    void ShowToast(Text message, eToastMessageLength length) override;
    void ShowSingleFieldPromptDialog(Text title, Text message, Text placeholder, bool useSecureText,
                                     const Buttons& buttons, SingleFieldPromptCompletion completion) override;
    void ShowLoginPromptDialog(Text title, Text message, Text usernamePlaceHolder, Text passwordPlaceHolder,
                               const Buttons& buttons, LoginPromptCompletion completion) override;

    const NativeObject Plugin = AndroidUtils::GetInstance(Native::Class::NAME);

private:
    /* This declaration hides the public overload of the same name that takes a callback. Callers
       that want that one need to go through a UIService reference, as a call on this type finds
       only the private method. */
    void ShowAlertDialogWithMultipleButtons(Text title, Text message, const Buttons& buttons,
                                            Text callbackTag) override;
    AlertAnswer ParseAlertDialogDismissedData(const JsonObject& json) const override;
    PromptAnswer ParseSingleFieldPromptClosedData(const JsonObject& json) const override;
    LoginAnswer ParseLoginPromptClosedData(const JsonObject& json) const override;
};
}
