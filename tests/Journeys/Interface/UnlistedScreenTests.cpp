/*
 * Drives the login, identity, terms, notice, console and list-test screens from end to end, as a
 * player's taps would. A test boots a veteran's game, opens its screen by type through the
 * fixture, then fills fields, taps controls and checks toasts, stored settings, the log or the
 * role. Host hooks and server options are set before the boot. The crash test runs two launches
 * and looks at what the second finds in the store.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/CNA/CNALoginUI.h"
#include "Game/UI/CNA/CNAShilin.h"
#include "Game/UI/CNA/CNAShimingUI.h"
#include "Game/UI/CNA/CNAXieyiUI.h"
#include "Game/UI/CNA/CNAfangchenmiUI.h"
#include "Game/UI/GameDebugUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/TestUI.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The screens that no control of the game opens.
class Unlisted : public Journey
{
protected:
    template <class UI>
    void BootInto(Args args = {})
    {
        PrepareVeteran();
        Boot();
        OpenUI<UI>(std::move(args));
    }

    template <class UI>
    void Fill(std::string_view field, std::string text)
    {
        At<UI>(field).template Get<InputField>().SetText(std::move(text));
    }

    // Submits the form and compares the toast with a localised text, so `toast` is the key and not
    // the wording. It fits only screens whose submit button is `dialog/bot/Button`.
    template <class UI>
    void ExpectRefusal(std::string_view toast)
    {
        Tap<UI>("dialog/bot/Button");
        EXPECT_EQ(Toast(), Localize(toast));
    }
};
}

TEST_F(Unlisted, TheLoginChecksItsFormInOrderAndKeepsNoPassword)
{
    BootInto<CNALoginUI>();
    // The toggle starts on, so this tap turns it off. Both fields are still empty, yet the toast
    // names the toggle, which shows that it is checked first.
    Tap<CNALoginUI>("dialog/bot/Toggle");
    ExpectRefusal<CNALoginUI>("LOGIN_TOGGLE_TIPS");
    Tap<CNALoginUI>("dialog/bot/Toggle");
    ExpectRefusal<CNALoginUI>("LOGIN_ACCOUNT_INPUT");
    Fill<CNALoginUI>("dialog/bot/InputField1", "marina");
    ExpectRefusal<CNALoginUI>("LOGIN_PASSWORD_INPUT");
    Fill<CNALoginUI>("dialog/bot/InputField2", "hunter2");
    Tap<CNALoginUI>("dialog/bot/Button");
    EXPECT_THAT(Texts<CNALoginUI>(), testing::Each(Not(HasSubstr("hunter2"))));

    // No server takes account logins, so the test answers in its place.
    GetUI<CNALoginUI>()->GetView<CNALoginUI::View>()->OnLogin("marina", true);
    WaitFor<LevelSelectedUI>();
    EXPECT_FALSE(IsOpen<CNALoginUI>());
    EXPECT_EQ(SettingsStore::GetString("USER"), "marina");
    EXPECT_FALSE(SettingsStore::HasKey("PASSWORD"));
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("hunter2")));
}

TEST_F(Unlisted, TheIdentityFormClosesOnSuccessAndLogsNothingPersonal)
{
    BootInto<CNAShimingUI>();
    ExpectRefusal<CNAShimingUI>("IDCARD_VERIFY_NAME_TIPS");
    Fill<CNAShimingUI>("dialog/bot/InputField1", "Marina Reef");
    ExpectRefusal<CNAShimingUI>("IDCARD_VERIFY_NUMBER_TIPS");
    Fill<CNAShimingUI>("dialog/bot/InputField2", "12");
    ExpectRefusal<CNAShimingUI>("IDCARD_VERIFY_FAILED");

    Fill<CNAShimingUI>("dialog/bot/InputField2", "000000199001010000");
    Tap<CNAShimingUI>("dialog/bot/Button");
    WaitForClosed<CNAShimingUI>();
    // The pattern covers the first name and the middle eight digits of the number, so a partly
    // logged number is caught as well.
    EXPECT_THAT(Logged.Text(), Not(testing::ContainsRegex("Marina|19900101")));
}

TEST_F(Unlisted, TheTermsAreReadThenDeclinedOrAccepted)
{
    std::vector<std::string> done;
    Host.Settings["legalUrl"] = "https://legal.test/";
    Host.OpenUrl = [&](const std::string& url) { done.push_back(url); };
    // Quitting is only recorded here, so the screen survives the decline and can still be accepted
    // below.
    Host.Quit = [&] { done.push_back("quit"); };
    BootInto<CNAXieyiUI>();
    for (const char* control : {"dialog/text1", "dialog/text2", "dialog/Button"})
        Tap<CNAXieyiUI>(control);
    EXPECT_THAT(done, ElementsAre("https://legal.test/statics/ToS.html",
                                  "https://legal.test/statics/PrivacyPolicy.html", "quit"));
    EXPECT_FALSE(SettingsStore::HasKey("IS_AGREE"));

    Tap<CNAXieyiUI>("dialog/Button3");
    Wait(1);
    EXPECT_FALSE(IsOpen<CNAXieyiUI>());
    EXPECT_EQ(SettingsStore::GetInt("IS_AGREE"), 1);
}

TEST_F(Unlisted, AcceptedTermsOutlastACrash)
{
    // The kill comes straight after the tap, with no wait or orderly exit between them, so the
    // second launch finds the flag only if accepting has stored it at once.
    Launch([&] {
        BootInto<CNAXieyiUI>();
        Tap<CNAXieyiUI>("dialog/Button3");
        Kill();
    });
    Launch([&] {
        Boot();
        EXPECT_EQ(SettingsStore::GetInt("IS_AGREE"), 1);
    });
}

TEST_F(Unlisted, OfTheNoticesOnlyTheCurfewStays)
{
    BootInto<CNAShilin>();
    WaitFor<CNAShilin>();
    TapScreen({540, 200});
    WaitForClosed<CNAShilin>();

    // The curfew notice has no close button to show. The one opened with 9 has, and a tap on it
    // closes the notice.
    OpenUI<CNAfangchenmiUI>({CNAfangchenmiUI::CURFEW});
    EXPECT_FALSE(Shows<CNAfangchenmiUI>("dialog/top/btn_close"));
    OpenUI<CNAfangchenmiUI>({9});
    EXPECT_EQ(TextOf<CNAfangchenmiUI>("dialog/text"), Localize("IDCARD_VERIFY_PAY_LIMIT_UNDER_8"));
    Tap<CNAfangchenmiUI>("dialog/top/btn_close");
    WaitForClosed<CNAfangchenmiUI>();
}

TEST_F(Unlisted, TheConsoleSendsCommands)
{
    ServerOptions.AllowCheats = true;
    BootInto<GameDebugUI>();
    EXPECT_EQ(TextOf<GameDebugUI>("bg/Uid"), fmt::format("UID:{}", Role().GetUid()));
    // Nothing has been typed yet, so no command may reach the server.
    Tap<GameDebugUI>("bg/Send");
    EXPECT_TRUE(Server().Received("ADMIN").empty());

    Fill<GameDebugUI>("bg/Input", "nonsense");
    Tap<GameDebugUI>("bg/Send");
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    Fill<GameDebugUI>("bg/Input", "stage 7");
    Tap<GameDebugUI>("bg/Send");
    WaitForClosed<GameDebugUI>();
    EXPECT_EQ(Toast(), "success");
    EXPECT_EQ(Role().GetLevel(), 7);

    // A stored user is planted first, as the check after the cleaning would otherwise pass with
    // nothing cleaned.
    SettingsStore::SetString("USER", "marina");
    OpenUI<GameDebugUI>();
    Tap<GameDebugUI>("bg/Clean");
    WaitForClosed<GameDebugUI>();
    EXPECT_FALSE(SettingsStore::HasKey("USER"));
    EXPECT_EQ(Role().GetLevel(), 1);
}

TEST_F(Unlisted, TheListTestScrollsAndClosesOnATap)
{
    BootInto<TestUI>();
    // A row counts as reachable only if its label exists and a finger would hit it. A row that is
    // not there gives false, not a crash.
    const auto reaches = [&](std::string_view row) {
        const Transform* label = Labelled(At<TestUI>("Scroll View"), row);
        return label && Finger::CanReach(*label);
    };
    for (const auto& [button, shown, hidden] :
         {std::tuple{"Bottom", "30", "1"}, {"Center", "18", "17"}, {"Top", "1", "18"}})
    {
        Tap<TestUI>(button);
        Step();
        EXPECT_TRUE(reaches(shown)) << button;
        EXPECT_FALSE(reaches(hidden)) << button;
    }
    Tap<TestUI>("Scroll View/Viewport/Content/#2");
    WaitForClosed<TestUI>();
}
}
