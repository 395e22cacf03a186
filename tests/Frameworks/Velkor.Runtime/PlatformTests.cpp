/*
 * Drives the static Platform calls and the Android services behind them against a recorded native
 * side. Native->Results sets what a native call gives back, TakeCalls hands over the calls
 * recorded so far and empties the record, and Answer plays a message arriving from the native
 * side. Callbacks made by Hear write what they receive to Heard, after an optional prefix that
 * tells them apart. Where an answer must name its request, the test first reads the id out of the
 * recorded arguments. The last test needs no platform and checks a cipher alone.
 */
#include "Engine/Core/Files.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Behaviours/Lua/ExportToLuaAttribute.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/Utils/Encoding/Rc4.h"
#include "Support/Picture.h"
#include "Support/PlatformTest.h"

namespace Velkor
{
using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::IsSupersetOf, testing::MatchesRegex, testing::Not, testing::StartsWith;
using Testing::PlatformTest;

TEST_F(PlatformTest, AsksForEachSingletonOnceAndReportsTheLifecycle)
{
    // The number is exact, so a service that fetches its singleton a second time, or one more
    // service that fetches at start-up, breaks this line.
    EXPECT_EQ(std::ranges::count(StartCalls, "getInstance()"), 7);
    EXPECT_THAT(StartCalls, IsSupersetOf({"enableDebug(false)"}));
    EXPECT_EQ(Logged.Text(LogLevel::Warning), "");
    EXPECT_EQ(Platform::Identifier(), "Android");

    Platform::NotifyGameMsg("restart");
    App->Pause(true);
    App->Pause(false);
    // Destroying the application is what sends onApplicationQuit(), so this has to happen before
    // the calls are read.
    App.reset();
    EXPECT_THAT(Native->TakeCalls(), ElementsAre("NotifyGameMsg(restart)", "onApplicationPause()",
                                                 "onApplicationResume()", "onApplicationQuit()"));
}

TEST_F(PlatformTest, IsMarkedForExportWithItsFactsAndRecords)
{
    // Marking one more type for export means raising this number. A marked type must also have at
    // least one exported member, and the loop names the type that has none.
    EXPECT_EQ(ExportToLuaAttribute::GetTypes().size(), 6);
    for (const ExportToLuaAttribute& mark : ExportToLuaAttribute::GetTypes())
        EXPECT_THAT(ExportMemberToLuaAttribute::GetMembers(*mark.Type), Not(IsEmpty())) << mark.Type->FullName;
}

TEST_F(PlatformTest, AMissingClassIsReportedAndGivesDefaults)
{
    // Makes the lookup of this one Java class fail. The call must then give its default, an empty
    // text, instead of throwing, and log one error line, since the whole error text is compared.
    Native->MissingClasses = {"com.tollmere.framework.DeviceInfo"};
    EXPECT_EQ(Platform::GetDeviceVendorIdentifier(), "");
    EXPECT_EQ(Logged.Errors(), "[AndroidService] Class=com.tollmere.framework.DeviceInfo not found!\n");
}

TEST_F(PlatformTest, NoAnswerCanCrashAService)
{
    const char* methods[] = {"NotifyAIHelpUnReadMsgCount",
                             "NotifyAIHelpUnReadOperation",
                             "NotifyTapMomentUnReadMsgCount",
                             "NotifyAdvertiseId",
                             "NotifyCompleteUserConsent",
                             "NotifyOnSaveScreenshot",
                             "NotifyAIHelpInitOver",
                             "NotifyWechatPay",
                             "NotifyAlipayPay",
                             "NotifyWechatLoginFail",
                             "NotifyWechatShare",
                             "FacebookDidFinishSignIn",
                             "FacebookDidFinishSignOut",
                             "SnsGameServiceDidFinishSignIn",
                             "SnsGameServiceDidFinishSignOut",
                             "SnsGameServiceNotify",
                             "AlertDialogClosed",
                             "SingleFieldPromptDialogClosed",
                             "LoginPromptDialogClosed",
                             "FilesystemDidMoveFiles",
                             "FilesystemDidFinishMoveFiles",
                             "FileSystemDidRequestObbFileCount",
                             "FilesystemDidExtractObbFiles",
                             "FilesystemDidFinishExtractObbFiles",
                             "FileSystemRequestPlayAssetPack",
                             "FilesystemPlayAssetDidCopyFiles",
                             "FilesystemPlayAssetDidFinishCopyFiles",
                             "DidRegisterRemoteNotification",
                             "DidFailToRegisterRemoteNotifications",
                             "DidReceiveLocalNotification",
                             "DidReceiveRemoteNotification",
                             "WebViewDidShow",
                             "WebViewDidHide",
                             "WebViewDidStartLoad",
                             "WebViewDidFinishLoad",
                             "WebViewDidFailLoadWithError",
                             "WebViewDidFinishEvaluatingJS",
                             "WebViewDidReceiveMessage",
                             "WebViewDidReceiveScriptMessage",
                             "WebViewDidDestroy",
                             "DidReceiveBillingProducts",
                             "DidFinishProductPurchase",
                             "DidFinishRestoringPurchases"};
    // Well-formed JSON whose known keys hold the wrong kind of value: a word for a number, an
    // array for a text, a number for an object. The date 1e300 is a number, but far beyond what a
    // 64-bit integer can hold, so a plain cast of it would be undefined.
    const char* wrongKinds = R"({"tag": 1, "total": "many", "caller": [], "message-data": {"arguments": [1]},
        "products-list": [{"price-amount-micros": {}}], "transactions-list": [{"transaction-date": 1e300}],
        "notification-payload": {"fire-date": "soon", "user_info": 3}, "is-launch-notification": "maybe"})";
    // The first view gets the tag 1, so the answers below that carry 1 meet an open view instead
    // of being dropped as unknown.
    Platform::ShowWebViewFrom("https://a.test/");
    // Each name is tried with empty text, JSON null, a cut-off array, an empty array and object, a
    // byte that is not UTF-8, a bare number and the wrong kinds. An exception that gets out of a
    // handler fails the test.
    for (const char* method : methods)
        for (const char* argument : {"", "null", "[1", "[]", "{}", "\xff", "1", wrongKinds})
            Answer(method, argument);
    EXPECT_EQ(Logged.Errors(), "");
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("takes the native answer")));
}

TEST_F(PlatformTest, LanguageFollowsTheDeviceUntilOneIsStored)
{
    // The codes are the game's own: Korean is "kr", zh_TW is "zh", while zh_CN and a bare "zh" are
    // "cn". Japanese, Russian, Burmese and an empty locale fall back to "en".
    const std::pair<const char*, const char*> cases[] = {{"ko_KR", "kr"}, {"ja_JP", "en"}, {"zh_CN", "cn"},
                                                         {"zh", "cn"},    {"zh_TW", "zh"}, {"de_AT", "de"},
                                                         {"ru_RU", "en"}, {"my_MM", "en"}, {"", "en"}};
    for (const auto& [locale, lan] : cases)
    {
        // Reading the language also stores it, and a stored one wins over the device. Without this
        // the second row would still read "kr".
        SettingsStore::DeleteAll();
        Native->Device.Locale = locale;
        EXPECT_EQ(Platform::Lan(), lan) << locale;
        EXPECT_EQ(SettingsStore::GetString("!SETTINGS_USER_LAN"), lan) << locale;
    }
    Platform::SetLan("th");
    EXPECT_EQ(Platform::Lan(), "th");
    // An unsupported language is stored as given and replaced by "en" when it is read, so the
    // stored text and the answer differ.
    Platform::SetLan("ru");
    EXPECT_EQ(Platform::Lan(), "en");
    EXPECT_EQ(SettingsStore::GetString("!SETTINGS_USER_LAN"), "ru");

    // Settings are changed first and a new application is then built on them; emplace destroys the
    // running one beforehand. With this bundle id the language reads "jp", although ja_JP gave
    // "en" above. The version becomes 1 * 10000 + 10 * 100 + 3 = 11003, which leaves two digits
    // for each of the later parts.
    Host.Settings["bundleId"] = "com.tollmere.skarvel.jp";
    Host.Settings["version"] = "1.10.3";
    App.emplace(Host);
    EXPECT_EQ(Platform::Lan(), "jp");
    EXPECT_EQ(Envs::BundleVersion(), 11003);
}

TEST_F(PlatformTest, ConfigurationIsAskedForOnceAndFeaturesAreFixedAtFirstUse)
{
    // A key with an argument answers that call alone, while the bare "GetGameConfig" further down
    // answers for whatever is asked. The list is split at commas and trimmed, and blank entries
    // are dropped, so the empty name is not a feature.
    Native->Results["GetGameConfig(FeatureSpecStr)"] = " a, ,b,";
    EXPECT_TRUE(Platform::VersionHaveFeature("a"));
    EXPECT_TRUE(Platform::VersionHaveFeature("b"));
    EXPECT_FALSE(Platform::VersionHaveFeature(""));
    EXPECT_FALSE(Platform::IsAlipayVersion());

    // The flavour was asked for once already and its answer kept, so the new result goes unseen
    // until GetGameConfig is called with true, which asks again and replaces the kept value. The
    // feature set does not follow: it was built at the first VersionHaveFeature and stays, even
    // after FeatureSpecStr itself has been read anew.
    Native->Results = {{"GetGameConfig", "alipay"}};
    EXPECT_FALSE(Platform::IsAlipayVersion());
    EXPECT_EQ(Platform::GetGameConfig("FlavorVersion", true), "alipay");
    EXPECT_EQ(Platform::GetGameConfig("FeatureSpecStr", true), "alipay");
    EXPECT_TRUE(Platform::IsAlipayVersion());
    EXPECT_FALSE(Platform::VersionHaveFeature("alipay"));
}

TEST_F(PlatformTest, ACallbackIsKeptUntilItIsConsumed)
{
    // No callback means no tag, so the native side gets an empty text and nothing is kept.
    EXPECT_EQ(Platform::CacheCallback(nullptr), "");
    const std::string tag = Platform::CacheCallback(Hear());
    EXPECT_THAT(tag, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The second argument says whether the entry stays. With true it is found and kept, with false
    // it is found and removed, and the third lookup finds nothing.
    EXPECT_TRUE(Platform::ConsumeCallback(tag, true));
    EXPECT_TRUE(Platform::ConsumeCallback(tag, false));
    EXPECT_FALSE(Platform::ConsumeCallback(tag, false));
}

TEST_F(PlatformTest, TheSupportChatGetsThePlayersRecordAndStartsPollingOnce)
{
    SettingsStore::SetString("AIHELP_ROLE_LEVEL", "7");
    SettingsStore::SetInt("AIHELP_PAY_TOTAL", 12);
    // The support chat reports ready twice, with the language changed between. Polling must start
    // for the first report alone, while InitTapMoment runs for both: with the international id and
    // false under "en", then with the domestic id and true under "cn".
    Answer("NotifyAIHelpInitOver");
    Platform::SetLan("cn");
    Answer("NotifyAIHelpInitOver");

    EXPECT_EQ(Native->CallsOf("StartAIHelpUnreadMsgPolling").size(), 1);
    const auto user = Native->CallsOf("SetUserInfo").at(0);
    EXPECT_EQ(user.Text(1), "unknown");
    // An octal escape ends after three digits, so "\0017" is the separator \001 followed by the
    // level 7. The record has 18 separators and therefore 19 fields; adding or removing a field
    // changes that count.
    EXPECT_THAT(user.Text(2), AllOf(StartsWith("en\0017\001unknown\001"), EndsWith("/gameLog.log")));
    EXPECT_EQ(std::ranges::count(user.Text(2), '\001'), 18);
    EXPECT_EQ(std::get<int>(user.Args[3]), 12);
    EXPECT_THAT(Native->TakeCalls(),
                IsSupersetOf({"InitTapMoment(" + Host.Settings["communityClientIdInternational"] + ", false)",
                              "InitTapMoment(" + Host.Settings["communityClientIdDomestic"] + ", true)"}));
}

TEST_F(PlatformTest, EveryListeningScreenHearsOfUnreadMessages)
{
    // The addresses of these two serve as the keys under which the listeners are added and
    // removed; their values do not matter.
    const int first = 0, second = 0;
    Platform::OnUpdateAIHelpRedPoint.Add(&first, Hear("first"));
    Platform::OnUpdateAIHelpRedPoint.Add(&second, Hear("second"));
    // "3x" is not a number as a whole, so 0 is stored and not 3, and both listeners are still
    // told. The default of -1 in the next line shows that the 0 was really written.
    Answer("NotifyAIHelpUnReadMsgCount", "3x");
    EXPECT_EQ(SettingsStore::GetInt("AIHELP_UNREAD_MSG_NUM", -1), 0);
    Platform::OnUpdateAIHelpRedPoint.Remove(&first);
    Answer("NotifyAIHelpUnReadMsgCount", "3");
    EXPECT_EQ(SettingsStore::GetInt("AIHELP_UNREAD_MSG_NUM"), 3);
    EXPECT_THAT(Heard, ElementsAre("first", "second", "second"));

    // Opening the chat clears the unread count, and the player's record is sent before the chat is
    // shown.
    Platform::ShowAIHelp("E001", "");
    EXPECT_EQ(SettingsStore::GetInt("AIHELP_UNREAD_MSG_NUM"), 0);
    EXPECT_THAT(Native->TakeCalls(), ElementsAre(StartsWith("SetUserInfo("), "ShowAIHelp(E001, )"));
}

TEST_F(PlatformTest, AnalyticsReachEveryChannelInOrder)
{
    Platform::LogAppEventAll("c_iap", "{}");
    Platform::TrackPurchase("order", "google", "1001", "USD", 0.5f);
    EXPECT_THAT(Native->TakeCalls(),
                ElementsAre("LogAppEvent(facebook, c_iap, {})", "LogAppEvent(firebase, c_iap, {})",
                            "LogAppEvent(appsflyer, c_iap, {})", "TrackPurchase(order, google, 1001, USD, 0.5)"));
}

TEST_F(PlatformTest, AScreenshotIsWrittenInsideTheDataFolderBeforeItGoesToTheAlbum)
{
    // Three ways out of the data folder: straight up, up after first going down, and an absolute
    // path. Both calls must refuse them with an Error.
    for (const char* name : {"../out", "a/../../out", "/tmp/out"})
    {
        EXPECT_THROW(Platform::TakeScreenshotToAlbum("", name, nullptr), Error) << name;
        EXPECT_THROW(Platform::SaveRenderTextureToAlbum({{1, 1}, {0, 0, 0, 0}}, "", name, nullptr), Error) << name;
    }

    // The picture takes two steps to reach the album. After the first nothing has been sent yet,
    // and the drawn picture is taken at that point for comparison. After the second the file
    // exists and the native call names it. PNG loses nothing, so the pixels must match exactly.
    Platform::TakeScreenshotToAlbum("A catch", "shot", Hear());
    Step();
    const Testing::Picture drawn(0.1f);
    EXPECT_THAT(Native->TakeCalls(), IsEmpty());
    Step();
    const std::string file = Folder.Path() / "shot.png";
    EXPECT_EQ(Bitmap::FromPng(ReadFile(file)).Rgba, drawn.Pixels().Rgba);
    EXPECT_THAT(Native->TakeCalls(), ElementsAre("SavePhoto(A catch, " + file + ")"));
    Answer("NotifyOnSaveScreenshot", "saved");
    EXPECT_THAT(Heard, ElementsAre("saved"));
}

TEST_F(PlatformTest, AlertsGetADefaultButtonAndTheirOwnAnswerOnce)
{
    Platform::ShowAlertDialog("Title", "Text", "", "Cancel", Hear("first "));
    ServiceOf<PlatformServices::UIService>().ShowAlertDialogWithMultipleButtons("", "", {}, Hear("second "));
    const auto alerts = Native->CallsOf("showAlertDialogWithMultipleButtons");
    EXPECT_EQ(alerts.at(0).Text(2), R"(["Ok","Cancel"])");
    EXPECT_EQ(alerts.at(1).Text(2), R"(["Ok"])");

    // Answers the second alert twice and then the first. The id from argument 3 finds the right
    // callback whatever the order, and the repeated answer finds none left.
    for (const size_t alert : {1, 1, 0})
        Answer("AlertDialogClosed", R"({"button-pressed": "Ok", "caller": ")" + alerts[alert].Text(3) + "\"}");
    EXPECT_THAT(Heard, ElementsAre("second Ok", "first Ok"));
}

TEST_F(PlatformTest, ALoginPromptPassesThePasswordOnAndNeverLogsIt)
{
    ServiceOf<PlatformServices::UIService>().ShowLoginPromptDialog("T", "M", "name", "word", {"Go"}, Hear());
    EXPECT_THAT(Native->TakeCalls(), ElementsAre(R"(showLoginPromptDialog(T, M, name, word, ["Go"]))"));
    // The user name arrives as a number and is read as empty, which leaves two blanks between the
    // button and the password in the text heard.
    Answer("LoginPromptDialogClosed", R"({"button-pressed": "Go", "username": 5, "password": "hunter2"})");
    EXPECT_THAT(Heard, ElementsAre("Go  hunter2"));
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("hunter2")));
}

TEST_F(PlatformTest, AFileMoveHearsItsOwnAnswersUntilItFinishes)
{
    AndroidUtils::MoveFiles("from", "to", true, Hear("progress "), Hear("finish "));
    // Can be built only after MoveFiles, because the instance id is the first argument of the
    // native call it makes. "completed" is a text here and must still be read as the number 1.
    const std::string tagged = R"({"total": 4, "completed": "1", "error": "full", "instance-id": ")" +
                               Native->CallsOf("moveFiles").at(0).Text(0) + "\"}";
    // Neither answer may reach the callbacks: the first has another id, the second has the right
    // id but belongs to another kind of operation. In the loop the finish message drops both
    // callbacks, so the second round is silent.
    Answer("FilesystemDidFinishMoveFiles", R"({"instance-id": "other"})");
    Answer("FilesystemPlayAssetDidFinishCopyFiles", tagged);
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        Answer("FilesystemDidMoveFiles", tagged);
        Answer("FilesystemDidFinishMoveFiles", tagged);
    }
    EXPECT_THAT(Heard, ElementsAre("progress 4 1", "finish full"));
}

TEST_F(PlatformTest, IdentifiersAreKeptOnceTheyAreNotEmpty)
{
    // An empty identifier is not kept and is asked for again. Once "one" has arrived it stays, so
    // "two" is never seen.
    for (const auto& [given, read] : {std::pair{"", ""}, {"one", "one"}, {"two", "one"}})
    {
        Native->Results["getVendorIdentifier"] = given;
        EXPECT_EQ(Platform::GetDeviceVendorIdentifier(), read);
    }
    Native->Results["getServiceStatus"] = -2;
    EXPECT_EQ(Platform::GetServiceStatus(), 200);
}

TEST_F(PlatformTest, OnlyATurnToAnotherLandscapeSideIsReported)
{
    using enum DeviceOrientation;
    Platform::OnOrientationChange = Hear();
    // Reported are the first LandscapeLeft, as 3, and LandscapeRight, as 4. The second
    // LandscapeLeft is silent because the last landscape side was the same; Portrait and FaceUp
    // neither report nor reset that side.
    for (const DeviceOrientation turn : {LandscapeLeft, Portrait, LandscapeLeft, FaceUp, LandscapeRight})
    {
        Native->Device.Orientation = turn;
        Wait(1.1f);
    }
    EXPECT_THAT(Heard, ElementsAre("3", "4"));
}

TEST(Rc4, MatchesThePublishedVectors)
{
    using Utils::Encoding::Rc4;
    const auto bytes = [](std::string_view text) { return NativeBytes(text.begin(), text.end()); };
    const struct
    {
        const char *key, *plain, *cipher;
    } cases[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
    };
    for (const auto& c : cases)
    {
        // The text sits between an A and a B, and just the part between them is encoded in place,
        // so both border bytes must come out as 41 and 42.
        NativeBytes data = bytes(fmt::format("A{}B", c.plain));
        const int count = static_cast<int>(data.size()) - 2;
        // For "Plaintext" the buffer has 11 bytes and count is 9, so starting at 3 would end at
        // 12, one past the buffer. A negative count and an empty key are refused too. The result
        // checked below also proves that a refused call changed no byte.
        EXPECT_THROW(Rc4::Encode(data, 3, count, bytes(c.key)), Error);
        EXPECT_THROW(Rc4::Encode(data, 1, -1, bytes(c.key)), Error);
        EXPECT_THROW(Rc4::Encode(data, {}), Error);

        Rc4::Encode(data, 1, count, bytes(c.key));
        EXPECT_EQ(fmt::format("{:02X}", fmt::join(data, "")), fmt::format("41{}42", c.cipher));
    }
}
}
