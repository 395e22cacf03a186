/*
 * Checks how the game starts: where new and returning players land, what survives a restart or a
 * crash, and what happens when consent, archives, login or version stand in the way. Host settings
 * and server behaviour are arranged first, then Start begins a start that may stop early, while
 * Boot is used where the game is expected to get through. Launch wraps a single run where a test
 * needs several, and Kill ends a run without an orderly exit.
 */
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Events/BattleEvent.h"
#include "Game/GameTime.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateHome.h"
#include "Game/UI/AppUpdateTipsUI.h"
#include "Game/UI/LoadingUI.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using StartUp = Journey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(StartUp, ANewPlayerGoesFromTheSplashIntoTheFirstBattle)
{
    Start();
    EXPECT_TRUE(SceneManager::FindObject("Splash"));
    EXPECT_EQ(TextOf<LoadingUI>("bg/process"), "Loading ...");
    WaitForClosed<LoadingUI>();
    Settle();
    Step();

    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateBattle>());
    EXPECT_FALSE(SceneManager::FindObject("Splash"));
    EXPECT_THAT(Server().Received("LOGIN"), SizeIs(1));
    EXPECT_THAT(Role().GetMails(), SizeIs(1));
    // The device's identifier must not leak into the log, whatever else is written there during
    // the start.
    EXPECT_THAT(Logged.Text(), testing::Not(HasSubstr(NativeBridge::Device().UniqueIdentifier)));
}

TEST_F(StartUp, ATimeSyncThatFallsDueInABattleWaitsForItsEnd)
{
    PrepareVeteran();
    Boot();
    EnterBattle(1);
    // The pause keeps the battle from ending while the wait runs one second past the delay, so the
    // sync is due but still held back.
    EventManager::Instance().Trigger(BattleEvent(BattleEvent::Op::Pause));
    Wait(GameTime::DELAY_SUC + 1);
    EXPECT_THAT(Server().Received("SYNC_TIME_AND_MSG_CODE"), SizeIs(0));

    // Leaving the battle releases the sync that fell due, and exactly one is sent.
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});
    Wait(1);
    EXPECT_THAT(Server().Received("SYNC_TIME_AND_MSG_CODE"), SizeIs(1));
}

TEST_F(StartUp, AnyOtherPlayerGoesHome)
{
    Prepare("CurrentStage: 2");
    Boot();
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateHome>());
}

TEST_F(StartUp, ThePlayerIsTheSameAfterARestartAndAfterACrash)
{
    PrepareVeteran();
    // These are written inside one launch and compared in a later one, hence Shared and not plain
    // locals.
    auto& uid = Shared<int64_t>();
    auto& gold = Shared<int64_t>();
    Launch([&] {
        Boot();
        uid = Role().GetUid();
    });
    Launch([&] {
        Boot();
        Role().RewardMail(Role().GetMails().at(0).mid(), nullptr);
        // The claim has to reach the server before the kill, or the gold noted here would be lost
        // with the run.
        Settle();
        gold = Role().GetGold();
        Kill();
    });
    PassTime(std::chrono::days(1));
    Launch([&] {
        Boot();
        EXPECT_EQ(Role().GetUid(), uid);
        EXPECT_EQ(Role().GetGold(), gold);
    });
    // Without this the comparison of gold would also pass if the mail had paid nothing and both
    // sides were 0.
    EXPECT_GT(gold, 0);
    // The first two launches fall on the same day and the third a day later, which makes two login
    // days.
    EXPECT_EQ(ServerRole().loginday(), 2);
}

TEST_F(StartUp, PausingSavesTheSettings)
{
    Launch([&] {
        Start();
        SettingsStore::SetInt("before", 1);
        // The pause is what writes the settings out. The key set after it is still in memory when
        // the run is killed, so its absence later shows that nothing else saved it.
        App->Pause(true);
        SettingsStore::SetInt("after", 1);
        App->Pause(false);
        Kill();
    });
    Launch([&] {
        Start();
        EXPECT_TRUE(SettingsStore::HasKey("before"));
        EXPECT_FALSE(SettingsStore::HasKey("after"));
    });
}

TEST_F(StartUp, NothingLoadsBeforeThePlayerHasConsented)
{
    Host.Settings["ConsentSettingId"] = "europe";
    Host.Settings["FlavorVersion"] = "alipay";  // The flavour that asks for its permissions only after consent.
    Start();
    EXPECT_THAT(Logged.Text(), HasSubstr("PRELUDE WaitConfirmUserConsent"));
    EXPECT_FALSE(std::filesystem::exists(Host.DataFolder / "AssetBundles"));
    // The request for permissions is held back together with the archives, and both wait for the
    // consent that comes before LoadingUI.
    EXPECT_FALSE(Platform::HaveDelaySendRequestPermissions());
    WaitFor<LoadingUI>();
    EXPECT_TRUE(Platform::HaveDelaySendRequestPermissions());
}

TEST_F(StartUp, TheGameEndsNamingTheFileWhenTheArchivesCannotBePutInPlace)
{
    Host.Settings["version"] = "9.9.9";  // The package has no manifest for it.
    std::vector<std::string> failures;
    // Failures are collected so that the test can check the reason and, through ElementsAre, that
    // there was exactly one.
    Host.Fail = [&](const std::string& reason) { failures.push_back(reason); };
    Start();
    Wait(1);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("can not copy manifest-9-9-9.byte from the package")));
    EXPECT_THAT(Logged.Text(), HasSubstr("Init False"));
    EXPECT_EQ(FSMManager::Instance().GetCurrent(), nullptr);
}

TEST_F(StartUp, ArchivesDamagedBetweenTwoRunsAreCopiedAgain)
{
    namespace fs = std::filesystem;
    const fs::path folder = Host.DataFolder / "AssetBundles";
    fs::path cut, changed;
    create_directories(folder);
    // The folder is filled with archives in three states: Data is cut to half its length, Text
    // keeps its length but has one bit flipped, and the other zips are links to the intact
    // originals. The two damaged ones must be found in different ways, since a comparison of sizes
    // would miss Text.
    for (const fs::path& file : fs::directory_iterator(Host.PackageFolder))
        if (const std::string name = file.filename(); name.starts_with("Data~~"))
            WriteFileAtomically(cut = folder / name, ReadFile(file).substr(0, file_size(file) / 2));
        else if (name.starts_with("Text~~"))
        {
            std::string bytes = ReadFile(file);
            // PK 01 02 opens an entry of the central directory, and the checksum begins 16 bytes
            // after it.
            bytes.at(bytes.find("PK\x01\x02") + 16) ^= 1;  // a checksum in the zip's central directory
            WriteFileAtomically(changed = folder / name, bytes);
        }
        else if (file.extension() == ".zip")
            create_symlink(file, folder / name);

    Boot();
    // The contents are compared inside EXPECT_TRUE, as EXPECT_EQ would print whole archives on a
    // failure.
    EXPECT_TRUE(ReadFile(cut) == ReadFile(Host.PackageFolder / cut.filename()));
    EXPECT_TRUE(ReadFile(changed) == ReadFile(Host.PackageFolder / changed.filename()));
    EXPECT_THAT(Logged.Text(LogLevel::Warning), HasSubstr("can not open [Text], so it is copied again"));
}

TEST_F(StartUp, ARefusedLoginLeavesTheFullBarAndTheSupportButton)
{
    Server().Refuse("LOGIN");
    Start();
    Await([&] { return !Server().Received("LOGIN").empty(); }, "the login");
    // The long wait shows that a refusal is final: the count stays at one, unlike a login whose
    // answer is lost, which is sent again.
    Wait(20);
    EXPECT_THAT(Server().Received("LOGIN"), SizeIs(1));
    EXPECT_FALSE(Shows<LoadingUI>("bg/AIHelper/badge"));

    SettingsStore::SetInt("AIHELP_UNREAD_MSG_NUM", 2);
    // The stored count alone doesn't move the badge; this call makes the screen read it. The tap
    // then clears the badge again.
    Platform::OnUpdateAIHelpRedPoint();
    EXPECT_TRUE(Shows<LoadingUI>("bg/AIHelper/badge"));
    Tap<LoadingUI>("bg/AIHelper");
    EXPECT_FALSE(Shows<LoadingUI>("bg/AIHelper/badge"));
}

TEST_F(StartUp, ALoginThatIsLostOnTheWayIsRetried)
{
    Server().DropRequest("SERVER");
    // The server has handled this login and only its answer is lost, so the retry is the second it
    // receives. A single mail afterwards shows that the repeat didn't add the first mail twice.
    Server().DropAnswer("LOGIN");
    Boot();
    EXPECT_THAT(Server().Received("LOGIN"), SizeIs(2));
    EXPECT_THAT(ServerRecord().mails(), SizeIs(1));
}

TEST_F(StartUp, AnOldVersionIsSentToTheStore)
{
    std::vector<std::string> opened;
    Host.OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    ServerOptions.MinimumAppVersion = 990000;
    ServerOptions.AppStoreUrl = "https://store.example/skarvel";
    Start();
    Tap<AppUpdateTipsUI>("dialog/Button");
    // A tap outside the dialog must neither close it nor open the store again, so that an old
    // version can't get past it to the login.
    TapScreen({20, 20});
    Wait(1);

    EXPECT_THAT(opened, ElementsAre("https://store.example/skarvel"));
    EXPECT_TRUE(IsOpen<AppUpdateTipsUI>());
    EXPECT_THAT(Server().Received("LOGIN"), SizeIs(0));
}
}
}
