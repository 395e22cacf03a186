/*
 * Sends damaged variants of every answer in a table to Platform and demands that no error escapes.
 * Before each one AskForEverything issues the requests again, so that the answer meets callbacks
 * that are waiting for it. There is no check right after an answer: an exception that leaves
 * Answer is itself the failure. Two checks at the end make sure that the run exercised something.
 */
#include "Engine/Scene/Fields.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Support/Mutator.h"
#include "Support/PlatformTest.h"

namespace Velkor
{
namespace
{
class DamagedNativeAnswers : public Testing::PlatformTest
{
protected:
    // A file address keeps whatever reads this setting away from the network.
    DamagedNativeAnswers() { Host.Settings["wechatApiUrl"] = "file:///nowhere"; }

    /// Gives the answers somebody to go to.
    void AskForEverything()
    {
        // Takes any number of arguments of any type, so it fits callbacks of every signature.
        const auto ignore = [](const auto&...) {};
        // Transactions are turned into text, so the fields read from a damaged answer are also
        // used and not just stored.
        Platform::OnFinishPurchaseProduct = Platform::OnFinishRestoreProduct =
            [this](const BillingTransaction& transaction) { Heard.push_back(transaction.ToString()); };
        // The name matches the product identifier in the sound answers, so a lightly damaged one
        // can still find its product.
        Platform::RequestProducts({BillingProduct::Create("", true, "gems")});
        Platform::SignIn(SocialPlatform::Google, "", ignore);
        Platform::SignIn(SocialPlatform::Facebook, "", ignore);
        Platform::ShowAlertDialog("", "", "Ok", ignore);
        std::ignore = Platform::ShowWebView("<p>", 0, 0, 1, 1);
        AndroidUtils::MoveFiles("from", "to", true, ignore, ignore);
    }
};

TEST_F(DamagedNativeAnswers, EndInNoUncaughtError)
{
    const struct
    {
        // Names separated by spaces, all of which get the same text. Where a list runs over
        // several literals, each but the last needs the space at its end, or two names would join
        // into one.
        const char* Methods;
        // A well-formed answer from which the damaged ones are made, either JSON or plain text.
        // The transaction date still fits into 64 bits, but one more digit can take it past the
        // maximum of 9223372036854775807.
        const char* Sound;
    } answers[] = {
        {"DidReceiveBillingProducts",
         R"({"products-list":[{"price-amount-micros":4990000,"product-identifier":"gems","localised-price":"$5"}]})"},
        {"DidFinishProductPurchase DidFinishRestoringPurchases",
         R"({"transactions-list":[{"transaction-date":922337203685477580,"transaction-state":"purchased",
             "product-identifier":"gems","transaction-identifier":"a","transaction-receipt":"{}"}]})"},
        {"DidReceiveLocalNotification DidReceiveRemoteNotification",
         R"({"notification-payload":{"fire-date":1748854860000,"repeat-interval":1,"badge":2,"user-info":{"a":"b"}},
             "is-launch-notification":true})"},
        {"SnsGameServiceDidFinishSignIn SnsGameServiceDidFinishSignOut FacebookDidFinishSignIn",
         R"({"platform":"Google","identifier":"me","token":"t","email":"a@b.test"})"},
        {"AlertDialogClosed SingleFieldPromptDialogClosed LoginPromptDialogClosed",
         R"({"button-pressed":"Ok","caller":"1","input":"i","username":"u","password":"p"})"},
        {"FilesystemDidMoveFiles FilesystemDidFinishMoveFiles FilesystemPlayAssetDidCopyFiles "
         "FilesystemPlayAssetDidFinishCopyFiles FileSystemDidRequestObbFileCount FilesystemDidExtractObbFiles "
         "FilesystemDidFinishExtractObbFiles FileSystemRequestPlayAssetPack",
         R"({"instance-id":"1","total":4,"completed":1,"error":"","key":"status","data":"4"})"},
        {"WebViewDidFinishLoad WebViewDidFailLoadWithError WebViewDidFinishEvaluatingJS "
         "WebViewDidReceiveScriptMessage WebViewDidReceiveMessage",
         R"({"tag":"1","error":"e","result":"2","body":"b","message-data":{"host":"h","arguments":{"a":"b"}}})"},
        {"WebViewDidShow WebViewDidStartLoad WebViewDidHide WebViewDidDestroy NotifyAIHelpInitOver "
         "NotifyAIHelpUnReadMsgCount NotifyAIHelpUnReadOperation NotifyTapMomentUnReadMsgCount",
         "1"},
        {"DidRegisterRemoteNotification DidFailToRegisterRemoteNotifications SnsGameServiceNotify NotifyAdvertiseId "
         "NotifyCompleteUserConsent NotifyOnSaveScreenshot NotifyWechatPay NotifyAlipayPay NotifyWechatLoginSucess "
         "NotifyWechatLoginFail NotifyWechatShare FacebookDidFinishSignOut",
         "some text"},
    };

    for (const auto& [methods, sound] : answers)
    {
        for (const std::string_view method : Words(methods))
        {
            for (const std::string& damaged : Testing::Mutations(sound, 60))
            {
                // Adds the method and the exact damaged text to the message of a check that fails
                // while this answer is handled.
                SCOPED_TRACE(fmt::format("{} {}", method, damaged));
                // Asked anew for each answer, because the one before may have used up a waiting
                // callback.
                AskForEverything();
                Answer(std::string(method), damaged);
            }
        }
    }
    // Some variants must still be read as transactions; without any, the loop would have tested
    // only early refusals.
    EXPECT_FALSE(Heard.empty());
    // Searches for the wording of a warning. If that wording changes in the engine, this check has
    // to change with it, or it passes without testing anything.
    EXPECT_EQ(Logged.Text(LogLevel::Warning).find("takes the native answer"), std::string::npos);
}
}
}
