// The classes that have little or no counterpart on a desktop. They refuse or dismiss, and never claim a success.
#include "LocalDevice/Handlers.h"

#include "LocalDevice/Notice.h"

#include <nlohmann/json.hpp>

namespace LocalDevice
{
namespace
{
// Ends a dialog that cannot be shown here. The player sees a notice, and the game still gets the
// closing answer it may be waiting for, with the caller's tag echoed.
void Dismiss(const char* answer, const std::string& caller = "")
{
    Notice::ShowUnavailable();
    AnswerJson(answer, {{"button-pressed", ""}, {"caller", caller}});
}

/// The tag is the last argument of every load.
void FailToLoad(const Call& call)
{
    // Needs at least one argument: with three, the tag is read at index 2. Only loadRequest has
    // its URL as the first argument, so the other loads do not report one.
    AnswerJson("WebViewDidFailLoadWithError", {{"tag", call.Text(call.Args.size() - 1)},
                                               {"url", call.Method == "loadRequest" ? call.Text(0) : ""},
                                               {"error", NOT_AVAILABLE}});
}
}

// A toast really appears, as a notice. The three dialogs are closed at once, and only the alert
// hands back a caller, taken from its fourth argument.
Methods UiHandler()
{
    return {
        {"showToast", [](const Call& call) { Notice::Show(call.Text(0)); }},
        {"showAlertDialogWithMultipleButtons", [](const Call& call) { Dismiss("AlertDialogClosed", call.Text(3)); }},
        {"showSingleFieldPromptDialog", [](const Call&) { Dismiss("SingleFieldPromptDialogClosed"); }},
        {"showLoginPromptDialog", [](const Call&) { Dismiss("LoginPromptDialogClosed"); }},
    };
}

Methods GameServiceHandler()
{
    // Sends the platform back with the error, so the game can tell which sign-in failed.
    const auto signIn = [](const Call& call) {
        Notice::ShowUnavailable();
        AnswerJson("SnsGameServiceDidFinishSignIn", {{"platform", call.Text(0)}, {"error", NOT_AVAILABLE}});
    };
    // Nobody is ever signed in here, so signing out needs neither a notice nor an error.
    const auto signOut = [](const Call& call) {
        AnswerJson("SnsGameServiceDidFinishSignOut", {{"platform", call.Text(0)}});
    };
    return {
        {"isAvailable", Returns(false)}, {"isAuthenticated", Returns(false)}, {"signIn", signIn}, {"signOut", signOut}};
}

Methods NotificationHandler()
{
    // The refusal comes as an answer, not as a return value, and agrees with the two queries
    // below, which report no allowed notifications.
    const auto refuse = [](const Call&) { Answer("DidFailToRegisterRemoteNotifications", NOT_AVAILABLE); };
    Methods methods{
        {"registerRemoteNotifications", refuse},
        {"getAllowedNotificationTypes", Returns(0)},
        {"areNotificationsAllowedByUser", Returns(false)},
    };
    return WithLogged(std::move(methods),
                      {"initialize", "requestNotificationPermission", "scheduleLocalNotification",
                       "cancelLocalNotification", "cancelAllLocalNotifications", "clearAllNotifications",
                       "setNotificationTypes", "unregisterRemoteNotifications"});
}

Methods WebViewHandler()
{
    // The page counts as hidden as soon as it is asked for, so a game that waits for the player to
    // close it can go on.
    const auto show = [](const Call& call) {
        Notice::ShowUnavailable();
        Answer("WebViewDidHide", call.Text(0));
    };
    // The tag is the second argument here, and the null result shows that no script was run.
    const auto evaluate = [](const Call& call) {
        AnswerJson("WebViewDidFinishEvaluatingJS", {{"tag", call.Text(1)}, {"result", nullptr}});
    };
    // Loads and reloads all end in FailToLoad. Hiding and destroying are confirmed at once with
    // the tag, as there is no page to take down.
    Methods methods{
        {"showWebViewWithTag", show},
        {"hideWebViewWithTag", [](const Call& call) { Answer("WebViewDidHide", call.Text(0)); }},
        {"destoryWebViewWithTag", [](const Call& call) { Answer("WebViewDidDestroy", call.Text(0)); }},
        {"loadRequest", FailToLoad},
        {"loadHTMLString", FailToLoad},
        {"loadData", FailToLoad},
        {"reloadWebViewWithTag", FailToLoad},
        {"evaluateJavaScriptFromString", evaluate},
    };
    return WithLogged(std::move(methods),
                      {"createNativeWebView", "stopLoadingWebViewWithTag", "setCanHide", "setCanBounce",
                       "setShowLoadingSpinner", "setAutoShowWhenLoadComplete", "setScalesPageToFit", "setControlType",
                       "setFrame", "setBackgroundColor", "addNewScheme", "clearCache"});
}

Methods ApplicationLifecycle()
{
    return WithLogged({}, {"enableDebug", "onApplicationPause", "onApplicationResume", "onApplicationQuit"});
}

// The universal and the vendor identifier are the same value, fixed when the table is built.
// Callers must pass one that is fit for sharing, as Device does, since the game can hand it on.
Methods DeviceInfo(const std::string& identifier)
{
    return {
        {"getUniverseUniqueIdentifier", Returns(identifier)},
        {"getVendorIdentifier", Returns(identifier)},
        {"getAdvertisingIdentifier", Returns("")},
        {"getServiceStatus", Returns(0)},
    };
}
}
