/*
 * Breaks a purchase at different points between the store, the game and the server, and checks
 * that the player gets the coins once and only once. Each case takes two launches on the same data
 * folder: the first buys, meets its mishap and is killed, the second boots and has to settle
 * whatever was left open. The server's count of requests and the store's file tell how far the
 * order has come.
 */
#include "Engine/Core/Files.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/NetLoadingUI.h"
#include "Support/Journey.h"

namespace Testing
{
using BrokenPurchase = Journey;

TEST_F(BrokenPurchase, IsGrantedExactlyOnceWhereverItBreaks)
{
    constexpr int GEMS = 550;
    const auto requests = [&] { return Server().Received("BUY_GOLD").size(); };
    const auto awaitRequests = [&](size_t count) { Await([&] { return requests() == count; }, "BUY_GOLD", 20); };
    const auto storeIsClear = [&] { return ReadFile(Host.DataFolder / "store.json") == "[]"; };
    const auto deliverAgain = [] { Platform::RequestProducts({BillingProduct::Create("", true, "skarvel.coin_2")}); };

    // With four server errors, for example, four requests fail, the game gives up and nothing is
    // granted, so the order stays open and the second run's single request brings the 550.
    const struct
    {
        std::string name;
        Action mishap;    ///< Strikes once the store has taken the order.
        size_t requests;  ///< In the first run.
        int granted;      ///< By its end.
        bool isFinished;
    } cases[] = {
        {"killed after the store took it", [] {}, 0, 0, false},
        {"request lost", [&] { Server().DropRequest("BUY_GOLD"); }, 2, GEMS, true},
        {"answer lost", [&] { Server().DropAnswer("BUY_GOLD"); }, 2, GEMS, true},
        {"four server errors", [&] { Server().Answer("BUY_GOLD", {500}, 4); }, 4, 0, false},
        {"cookie expired", [&] { Server().Restart(); }, 2, GEMS, true},
        {"killed before finishing", [] {}, 1, GEMS, false},
        {"delivered twice", deliverAgain, 2, GEMS, true},
    };
    // Logged when the retries run out, which the case of the four server errors brings about on
    // purpose.
    AllowError("max retry!");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Host.DataFolder = Folder.Path() / c.name;
        std::filesystem::create_directory(Host.DataFolder);

        Launch([&] {
            PrepareVeteran();
            // The balance starts at zero, so it can be compared directly with what was granted.
            EditRecord([](auto& record) { record.mutable_role()->mutable_res()->set_skarvelcoin(0); });
            Boot();
            BillingManager::Instance().Buy(1002, 0);
            // Comes right after the order and before the game takes another step, so that it can
            // strike the first request.
            c.mishap();
            awaitRequests(c.requests);
            EXPECT_TRUE(IsOpen<IapShieldUI>());
            // The killed cases are cut off while the shield is still up. The others get half a
            // second to take it down, even where the purchase has failed.
            if (!c.name.starts_with("killed"))
            {
                Wait(0.5f);
                EXPECT_FALSE(IsOpen<IapShieldUI>());
            }
            EXPECT_EQ(ServerRole().res().skarvelcoin(), c.granted);
            EXPECT_EQ(storeIsClear(), c.isFinished);
            Kill();
        });
        Launch([&] {
            Boot();
            Wait(0.5f);
            // An open order is sent once more, a finished one never again. Where the kill came
            // after the grant, this repeated request must leave the 550 as they are.
            EXPECT_EQ(requests(), c.isFinished ? 0 : 1);
            EXPECT_EQ(ServerRole().res().skarvelcoin(), GEMS);
            EXPECT_EQ(Role().GetSkarvelCoin(), GEMS);
            EXPECT_TRUE(storeIsClear());
            EXPECT_FALSE(IsOpen<IapShieldUI>());
        });
    }
}
}
