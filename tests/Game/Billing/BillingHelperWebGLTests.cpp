/*
 * Runs the mini-game store against a local https order server and a faked mini-game platform. On
 * android a purchase needs a valid session, a signature from the game server and an order from
 * /create before the platform is asked for payment; afterwards a new /query brings the paid order,
 * which is reported as a transaction. The fake platform only records what it was given and keeps
 * the callback, so a test ends the payment itself through EndPayment. Products and Transactions
 * gather what the store reports.
 */
#include "Game/Billing/BillingHelperWebGL.h"

#include "Support/LoopbackServer.h"
#include "Support/OnlineTest.h"

namespace Testing
{
namespace
{
using namespace Game::Billing;

class MiniGameStore : public OnlineTest
{
protected:
    using OnPaid = std::function<void(bool)>;

    MiniGameStore()
    {
        Host.Settings["orderServerUrl"] = Orders.Url("/");
        Host.TrustedCertificate += Orders.CertificatePem();
        HoldOrders("");
        Orders.On("/create",
                  {200, R"({"sign": "s3cret", "data": {"offerId": "9", "env": 0}, "Out_trade_no": "no&1"})"});
        Orders.On("/finish", {200, "{}"});
        Store.SetCallbackOnGetRequestProducts([this](const auto& products, const auto&) { Products = products; });
        Store.SetCallbackOnFinishPurchaseProduct([this](const auto& made) { Transactions.push_back(made); });
    }

    // Takes the orders as JSON objects without the array brackets; an empty string means no paid
    // order. One price is a string and the other a number, and both forms have to be read.
    void HoldOrders(const std::string& orders)
    {
        Orders.On("/query", {200, R"({"Products": [{"Productid": "gems&more", "Title": "Gems", "Price": "6.5"},
            {"Productid": "skarvel.sub_month", "Price": 30}], "Orders": [)" +
                                      orders + "]}"});
    }

    void OpenStore()
    {
        LogIn();
        Store.RequestProducts({});
        Store.StartSetup("4 2");
        Settle();
    }

    [[nodiscard]] std::string LastTarget() const { return Orders.Requests().back().Target; }

    LoopbackServer Orders{LoopbackServer::Scheme::Https};
    std::string DevicePlatform = "android";
    bool HasSession = true;
    std::vector<std::string> Asked;  ///< What the mini-game platform was last given.
    OnPaid EndPayment;
    std::vector<BillingProduct> Products;
    std::vector<BillingTransaction> Transactions;
    // The lambdas read the fixture's members when called, so a test can change DevicePlatform or
    // HasSession after construction.
    BillingHelperWebGL Store{{
        .GetWebGLDevicePlatform = [this] { return DevicePlatform; },
        .CheckSession = [this](const OnPaid& callback) { callback(HasSession); },
        .Billing =
            [this](const auto& sign, const auto& data, const auto& signature, const OnPaid& callback) {
                Asked = {sign, data, signature};
                EndPayment = callback;
            },
        .OpenConversation =
            [this](const auto& order, const auto&, const auto& path, const auto&, const OnPaid& callback) {
                Asked = {order, path};
                EndPayment = callback;
            },
    }};
};
}

TEST_F(MiniGameStore, ListsProductsAndPaidOrdersOnceForEachUser)
{
    HoldOrders(R"({"Productid": "gems&more", "Out_trade_no": "old", "ExtraData": "1001_0"})");
    OpenStore();
    Store.StartSetup("4 2");
    Settle();

    // The second StartSetup for the same user sends no query and does not report the old order
    // again.
    EXPECT_EQ(Orders.Requests().size(), 1);
    EXPECT_EQ(LastTarget(), "/query?gameid=7&uid=4%202");
    ASSERT_EQ(Products.size(), 2);
    EXPECT_EQ(Products[0].LocalizedPrice, "￥6.5");
    EXPECT_TRUE(Products[0].IsConsumable);
    EXPECT_EQ(Products[1].Price, 30);
    EXPECT_FALSE(Products[1].IsConsumable);
    EXPECT_TRUE(Store.ExistProduct("gems&more"));
    EXPECT_FALSE(Store.ExistProduct("gems"));
    ASSERT_EQ(Transactions.size(), 1);
    EXPECT_EQ(Transactions[0].DeveloperPayload, "1001_0");
}

TEST_F(MiniGameStore, CreatesSignsPaysAndFinishesAnOrder)
{
    OpenStore();
    HasSession = false;
    Store.BuyProduct("gems&more", "1001_0");
    Run(2);
    // One login is OpenStore's, the other follows from CheckSession answering false.
    EXPECT_EQ(Server.Received("LOGIN").size(), 2);
    EXPECT_EQ(LastTarget(), "/create?gameid=7&uid=4%202&productid=gems%26more&paytype=wxpayvirtual&pkgid=b");
    ASSERT_THAT(Asked, testing::ElementsAre("s3cret", R"({"offerId":"9","env":0})", testing::Not("")));
    EXPECT_EQ(TimesLogged("s3cret") + TimesLogged(Asked[2]), 0);

    HoldOrders(R"({"Productid": "gems&more", "Out_trade_no": "no&1"})");
    EndPayment(true);
    Settle();
    ASSERT_EQ(Transactions.size(), 1);
    EXPECT_EQ(Transactions[0].TransactionState, BillingTransactionState::PURCHASED);

    // The four requests are the set-up's query, the create, the query after payment and a single
    // finish.
    for (int time = 0; time < 2; ++time)
    {
        Store.FinishCompletedTransaction(Transactions[0], false);
        Settle();
    }
    EXPECT_EQ(LastTarget(), "/finish?gameid=7&uid=4%202&out_trade_no=no%261");
    EXPECT_EQ(Orders.Requests().size(), 4) << "a finished order is not finished again";
    EXPECT_FALSE(Store.InSync());
}

TEST_F(MiniGameStore, ReportsEveryPurchaseThatCannotGoOnAsFailed)
{
    // Clearing the list lets the next case expect one transaction again. A failed ASSERT_EQ leaves
    // only this lambda, and then the list stays uncleared.
    const auto expectFailure = [this](std::string_view when) {
        ASSERT_EQ(Transactions.size(), 1) << when;
        EXPECT_EQ(Transactions[0].TransactionState, BillingTransactionState::FAILED) << when;
        Transactions.clear();
    };
    Store.BuyProduct("gems", "");
    expectFailure("before the set-up");

    OpenStore();
    Server.Refuse("GET_SIGNATURE");
    Store.BuyProduct("gems", "");
    Settle();
    expectFailure("without a signature");

    Server.DropRequest("GET_SIGNATURE", 4);
    Store.BuyProduct("gems", "");
    Run(17);
    expectFailure("without the game server");

    Orders.On("/create", {500});
    Store.BuyProduct("gems", "");
    Run(16);
    expectFailure("without an order");

    // On ios the order goes as JSON to OpenConversation within the BuyProduct call, so nothing has
    // to settle before the check.
    DevicePlatform = "ios";
    Store.BuyProduct("gems", "");
    ASSERT_THAT(Asked, testing::ElementsAre(
                           R"({"gameid":"7","uid":"4 2","productid":"gems","paytype":"wxpayjs","pkgid":"b"})", "shop"));
    // The earlier purchase still waits for EndPayment, so this one fails at once and leaves the
    // first to be ended below.
    Store.BuyProduct("gems", "");
    expectFailure("during another");
    EndPayment(false);
    expectFailure("when the player declines");

    // The payment succeeds, but /query still lists no orders, so the purchase ends as failed.
    Store.BuyProduct("gems", "");
    EndPayment(true);
    Settle();
    expectFailure("when the conversation leads to no order");
    EXPECT_FALSE(Store.InSync());
}
}
