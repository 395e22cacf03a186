/*
 * Kills the game at random moments and checks that draws answered by the server and settings saved
 * to disk survive, then checks a bad stored language and a log free of secrets. Work passed to
 * Launch can be ended by Kill without ending the test, so the counters that later runs check
 * against are kept in Shared variables. Each run boots, compares what it finds with those
 * counters, then adds to them until it is killed.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Save/SaveManager.h"
#include "LocalServer/Tables.h"
#include "Support/Journey.h"
#include "Support/Mutator.h"
#include "pb/clientmsgtype.pb.h"

#include <thread>

namespace Testing
{
namespace
{
class Safety : public Journey
{
protected:
    /// The kill comes from another thread, so that it may fall inside a frame, a write or a transaction.
    [[noreturn]] void RepeatUntilKilled(const Action& work, int milliseconds)
    {
        // Detached because the loop below does not return: the thread ends with the process, and
        // `this` stays valid until then.
        std::thread([this, milliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            Kill();
        }).detach();
        while (true)
            work();
    }
};

TEST_F(Safety, AKillAtAnyMomentLosesNothingThatWasAnswered)
{
    constexpr int64_t COINS = 1'000'000;
    PrepareVeteran(fmt::format("Res {{ SkarvelCoin: {} }}", COINS));

    // While the archives are being copied.
    for (int run = 0; run < 3; ++run)
    {
        // The delay is drawn as the lambda is made, before the launch, so each run has its own.
        Launch([&, milliseconds = Chance().Range(0, 100)] {
            Start();
            RepeatUntilKilled([&] { Step(); }, milliseconds);
        });
    }

    auto& answered = Shared<int>();
    auto& saved = Shared<int>();
    const auto bootAndCheck = [&] {
        Boot();
        const int pets = Role().GetPets().size();
        const int price = LocalServer::Tables(ServerOptions.ReadTable).Constants.gachaneedskarvelscoinone();
        // At least, not equal: a kill may fall after the server stored a draw and before its
        // answer was counted. Coins and pets must still agree exactly.
        EXPECT_GE(pets, answered);
        EXPECT_EQ(Role().GetSkarvelCoin(), COINS - int64_t{pets} * price);
        EXPECT_GE(SettingsStore::GetInt("draws"), saved);
    };
    const auto draw = [&] {
        Role().Gacha(1, false, [&](const auto&) { answered = Role().GetPets().size(); });
        Settle();
        SettingsStore::SetInt("draws", answered);
        SettingsStore::Save();
        // Raised after Save returns, so that it does not run ahead of the disk.
        saved = answered;
    };
    for (int run = 0; run < 4; ++run)
    {
        Launch([&, milliseconds = Chance().Range(0, 100)] {
            bootAndCheck();
            draw();
            RepeatUntilKilled(draw, milliseconds);
        });
    }
    Launch(bootAndCheck);
    // Each of the four runs finishes one draw before its timer starts.
    EXPECT_GE(answered, 4);
}

TEST_F(Safety, TheGameStartsWithAStoredLanguageThatDoesNotExist)
{
    PrepareVeteran();
    Language = -77;
    Boot();
}

TEST_F(Safety, TheLogHoldsNoCookieDeviceIdentifierOrReceipt)
{
    PrepareVeteran();
    Boot();
    Await([] { return BillingManager::Instance().IsReady(); }, "the store");

    // The purchase meets a lost request and an expired cookie on its way.
    Server().Restart();
    Server().DropRequest("BUY_GOLD");
    BillingManager::Instance().Buy(1001, 0);
    Await([] { return Role().GetPayTotal() > 0; }, "the purchase", 30);

    const std::vector<LocalServer::Request> requests = Server().Received("BUY_GOLD");
    pb::BUY_GOLD purchase;
    ASSERT_TRUE(purchase.ParseFromString(requests.at(0).Body));
    // Differing cookies show that the purchase was sent again after a new login, so both are worth
    // searching for.
    ASSERT_NE(requests.front().Cookie, requests.back().Cookie);

    // Inside JSON a receipt's quotation marks would be escaped.
    std::string log = Logged.Text();
    std::erase(log, '\\');
    // Without the field in the log, the searches below would pass for nothing.
    ASSERT_NE(log.find("\"Receipt\""), log.npos);
    for (const std::string& secret :
         {requests.front().Cookie, requests.back().Cookie, Host.Native->Facts().UniqueIdentifier,
          Platform::GetDeviceVendorIdentifier(), purchase.receipt()})
        EXPECT_EQ(log.find(secret), log.npos) << secret;
}
}
}
