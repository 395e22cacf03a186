/*
 * Drives purchases through BillingManager, with a fake native store on one side and a fake game
 * server on the other. Buy raises a shield, saves the purchase and calls the native store. Deliver
 * plays the store's reply, and a purchase it reports is sent on as BUY_GOLD; the server's answer
 * then decides whether the transaction is finished, tracked or restored. Transactions are held
 * until both the login and the product list are there, which is what OpenForBusiness provides.
 */
#include "Game/Billing/BillingManager.h"

#include "Engine/Storage/SettingsStore.h"
#include "Game/UI/NetLoadingUI.h"
#include "Support/Messages.h"
#include "Support/OnlineTest.h"
#include "pb/clientmsgtype.pb.h"

#include <nlohmann/json.hpp>

namespace Testing
{
namespace
{
using Game::BillingManager;
using testing::HasSubstr;

class PurchaseFlow : public OnlineTest
{
protected:
    static BillingManager& Billing() { return BillingManager::Instance(); }

    void ListProducts()
    {
        Native->Answer("DidReceiveBillingProducts", R"({"products-list": [
            {"product-identifier": "skarvel.coin", "localised-price": "€1,50", "localised-next-price": "€2"}]})");
        Settle();
    }

    void OpenForBusiness()
    {
        LogIn();
        ListProducts();
    }

    // The receipt is JSON within JSON and travels as a string. The order id is GPA.1 each time, so
    // an answer that names another order cannot match.
    void Deliver(const std::string& state, const std::string& payload = "1001_0",
                 const std::string& answer = "DidFinishProductPurchase")
    {
        const nlohmann::json receipt = {{"orderId", "GPA.1"}, {"productId", "skarvel.coin"}};
        const nlohmann::json transaction = {{"transaction-identifier", "GPA.1"},
                                            {"transaction-receipt", receipt.dump()},
                                            {"transaction-signature", "seal"},
                                            {"transaction-state", state},
                                            {"developer-payload", payload}};
        Native->Answer(answer, nlohmann::json{{"transactions-list", {transaction}}}.dump());
        Settle();
    }

    void ServerWillAnswer(const std::string& result)
    {
        Server.Answer("BUY_GOLD", {200, Parse<pb::BUY_GOLD_RESULT>(result).SerializeAsString()});
    }

    // When nothing was sent, the test fails and a blank request comes back; the && keeps back()
    // from an empty list.
    [[nodiscard]] pb::BUY_GOLD LastSent() const
    {
        pb::BUY_GOLD request;
        const auto received = Server.Received("BUY_GOLD");
        EXPECT_TRUE(!received.empty() && request.ParseFromString(received.back().Body));
        return request;
    }

    [[nodiscard]] int Calls(std::string_view method) const { return static_cast<int>(Native->CallsOf(method).size()); }
    [[nodiscard]] static bool IsShielded() { return IsOpen<Game::IapShieldUI>(); }
};
}

TEST_F(PurchaseFlow, AsksAFailingStoreAgainAfterDoublingWaits)
{
    LogIn();
    EXPECT_EQ(Native->CallsOf("requestProducts").at(0).Text(1), R"(["skarvel.sub_month"])");
    // Each wait is checked a quarter before and a quarter after its end: 3.75 after the first
    // error there is no new request, at 4.25 there is. The wait stops growing at 128, and seven
    // errors bring the count from 1 to 8.
    for (int asked = 1; const float wait : {4.f, 8.f, 16.f, 32.f, 64.f, 128.f, 128.f})
    {
        Native->Answer("DidReceiveBillingProducts", R"({"error": "offline"})");
        Run(wait - 0.25f);
        EXPECT_EQ(Calls("requestProducts"), asked) << wait;
        Run(0.5f);
        EXPECT_EQ(Calls("requestProducts"), ++asked) << wait;
    }
    EXPECT_EQ(Billing().GetProductPrice("skarvel.coin"), "-.-");

    ListProducts();
    Run(130);
    EXPECT_EQ(Calls("requestProducts"), 8) << "what the store does not sell is not asked for again";
    EXPECT_EQ(Billing().GetProductPrice("skarvel.coin"), "€1,50");
    EXPECT_EQ(Billing().GetProductNextPrice("skarvel.coin"), "€2");
}

TEST_F(PurchaseFlow, OnlyLogsWhatCannotBeBought)
{
    LogIn();
    Billing().Buy(1001, 0);
    ListProducts();
    // With the list there, 2001 has an identifier that the store does not sell, while 77 has none
    // at all.
    Billing().Buy(2001, 0);
    Billing().Buy(77, 0);

    for (const char* line : {"not ready", "skarvel.first not found", "index 77 not found"})
        EXPECT_EQ(TimesLogged(line), 1) << line;
    EXPECT_EQ(Calls("buyProduct"), 0);
    EXPECT_FALSE(IsShielded());
}

TEST_F(PurchaseFlow, GrantsTracksAndFinishesAPurchase)
{
    OpenForBusiness();
    const int64_t before = Role.GetSkarvelCoin();
    // The payload is the type, an underscore and the trigger; it returns with the transaction and
    // ends as triggertype 4 in the request to the server.
    Billing().Buy(1001, 4);
    EXPECT_EQ(Native->CallsOf("buyProduct").at(0).Text(1), "1001_4");
    EXPECT_EQ(Engine::SettingsStore::GetString("BILLING_IDENTIFIER"), "skarvel.coin");
    Deliver("purchased", "1001_4");

    EXPECT_EQ(LastSent().triggertype(), 4);
    EXPECT_EQ(LastSent().signature(), "seal");
    EXPECT_EQ(Role.GetSkarvelCoin(), before + 550);
    EXPECT_EQ(Engine::SettingsStore::GetInt("AIHELP_PAY_TOTAL"), 1);
    EXPECT_EQ(TimesLogged("rewards IAP_RESULT_TITLE IAP_RESULT_DES: 1 items, 0 pets"), 1);
    EXPECT_THAT(Native->TakeCalls(),
                testing::IsSupersetOf({testing::Matcher<std::string>(HasSubstr("finishCompletedTransaction(GPA.1")),
                                       {HasSubstr("TrackPurchase(GPA.1, google, 1001, USD, 1.5)")},
                                       {HasSubstr(R"(c_iap, {"typeIndex":1001,"price":1.5})")}}));
}

TEST_F(PurchaseFlow, EveryAnswerOfTheServerDropsTheShield)
{
    // Success for the delivered order finishes, tracks and clears the saved type; success naming
    // another order does the same but finishes nothing. IAP_DUPLICATE and AREADLY_ORDER finish
    // without tracking and leave the saved type. IAP_INVALID finishes nothing: the coin leads to a
    // toast, the monthly product to a restore.
    const struct
    {
        const char* answer;
        int finishes, tracks, toasts, restores, savedType;
    } cases[] = {
        {"Result: SUCCESS OrderId: 'GPA.1'", 1, 1, 0, 0, 0},
        {"Result: IAP_TRIAL OrderId: 'GPA.1'", 1, 1, 0, 0, 0},
        {"Result: SUCCESS OrderId: 'another'", 0, 1, 0, 0, 0},
        {"Result: IAP_DUPLICATE", 1, 0, 0, 0, 1001},
        {"Result: AREADLY_ORDER", 1, 0, 0, 0, 1001},
        {"Result: IAP_INVALID Identifier: 'skarvel.coin'", 0, 0, 1, 0, 1001},
        {"Result: IAP_INVALID Identifier: 'skarvel.sub_month'", 0, 0, 0, 1, 1001},
    };
    OpenForBusiness();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Native->TakeCalls();
        const int toasts = Toasts("PURCHASE_FAIL");
        Billing().Buy(1001, 0);
        EXPECT_TRUE(IsShielded());
        // Deliver settles before it returns, so the answer must be in place first.
        ServerWillAnswer(c.answer);
        Deliver("purchased");

        EXPECT_FALSE(IsShielded());
        EXPECT_EQ(Calls("finishCompletedTransaction"), c.finishes);
        EXPECT_EQ(Calls("TrackPurchase"), c.tracks);
        EXPECT_EQ(Toasts("PURCHASE_FAIL") - toasts, c.toasts);
        EXPECT_EQ(Calls("restoreCompletedTransactions"), c.restores);
        EXPECT_EQ(Engine::SettingsStore::GetInt("BILLING_TYPEINDEX"), c.savedType);
    }
    EXPECT_EQ(TimesLogged("rewards "), 0) << "none of these answers holds anything to show";
}

TEST_F(PurchaseFlow, EveryOtherAnswerOfTheStoreDropsTheShield)
{
    OpenForBusiness();
    // The failed state has to stay last: Toasts counts from the start of the test, so a state
    // after it would still see its toast.
    for (const std::string state : {"refunded", "restored", "failed"})
    {
        Billing().Buy(1001, 0);
        Deliver(state);
        EXPECT_FALSE(IsShielded()) << state;
        EXPECT_EQ(Toasts("PURCHASE_FAIL"), state == "failed" ? 1 : 0);
        EXPECT_EQ(Engine::SettingsStore::GetInt("BILLING_TYPEINDEX"), state == "failed" ? 0 : 1001);
    }
    EXPECT_TRUE(Server.Received("BUY_GOLD").empty());
}

TEST_F(PurchaseFlow, ALostPayloadBorrowsThePurchaseInFlight)
{
    OpenForBusiness();
    // Five refusals cover the five deliveries below. A refused purchase keeps its saved type,
    // which the later cases borrow.
    Server.Refuse("BUY_GOLD", pb::IAP_INVALID, 5);
    Deliver("purchased", "");
    EXPECT_EQ(LastSent().type(), 0);

    Billing().Buy(1001, 7);
    const struct
    {
        const char* payload;
        int type, trigger;
    } cases[] = {{"", 1001, 7}, {"0_0", 1001, 7}, {"x_2", 1001, 7}, {"2001", 2001, 0}};
    // A payload whose type is missing, zero or not a number is dropped whole: x_2 gives trigger 7,
    // not 2. 2001 carries a type but no trigger, so it gets 0 and not the 7 in flight.
    for (const auto& c : cases)
    {
        Deliver("purchased", c.payload);
        EXPECT_EQ(LastSent().type(), c.type) << c.payload;
        EXPECT_EQ(LastSent().triggertype(), c.trigger) << c.payload;
    }
}

TEST_F(PurchaseFlow, ARestoreIsFinishedAndChangesNothingElse)
{
    OpenForBusiness();
    const int64_t before = Role.GetSkarvelCoin();
    Billing().Buy(1001, 0);
    // Under this answer a restored transaction does go to the server, marked with restoresub;
    // under Deliver's default answer it does not.
    Deliver("restored", "1001_0", "DidFinishRestoringPurchases");

    EXPECT_TRUE(LastSent().restoresub());
    EXPECT_EQ(Calls("finishCompletedTransaction"), 1);
    EXPECT_EQ(Calls("TrackPurchase"), 0);
    EXPECT_EQ(Role.GetSkarvelCoin(), before);
    EXPECT_TRUE(IsShielded()) << "the purchase beside it still runs";
}

TEST_F(PurchaseFlow, ATransactionWaitsForTheLoginAndTheProducts)
{
    EXPECT_FALSE(Billing().IsReady());
    // Arrives too early and is not repeated, so it must be kept until ListProducts and then sent
    // and finished once.
    Deliver("purchased");
    LogIn();
    Run(2);
    EXPECT_TRUE(Server.Received("BUY_GOLD").empty());

    ListProducts();
    Run(3);
    EXPECT_EQ(Server.Received("BUY_GOLD").size(), 1);
    EXPECT_EQ(Calls("finishCompletedTransaction"), 1);
}

TEST(PaymentType, FollowsThePlatformAndTheOrderId)
{
    // ALIPAYW1 also starts with ALIPAY, so the longer prefix has to win. 1GPA shows that the
    // letters count only at the start of the id.
    const char* const cases[][4] = {
        {"webGL", "android", "GPA.1", "webgl_android"},
        {"webGL", "ios", "", "webgl_ios"},
        {"Android", "", "ALIPAYW1", "weixinpay"},
        {"Android", "", "ALIPAY1", "alipay"},
        {"Android", "", "1GPA", "unknown"},
        {"iOS", "", "GPA.1", "apple"},
    };
    for (const auto& [platform, miniGame, order, type] : cases)
        EXPECT_EQ(BillingManager::PaymentType(platform, miniGame, order), type);
}
}
