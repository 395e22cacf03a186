/*
 * Feeds billing answers, as the native side would send them, to Platform and checks what the game
 * hears and what is called in return. The fixture turns each callback into a line of Heard, with
 * its values separated by spaces, and keeps the transactions themselves for closer checks. An
 * empty error therefore leaves a space at the end of a line.
 */
#include "Support/PlatformTest.h"

namespace Velkor
{
using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::MatchesRegex, testing::Not, testing::SizeIs;

class BillingServiceTest : public Testing::PlatformTest
{
protected:
    BillingServiceTest()
    {
        Platform::OnGetRequestProducts = [this](const auto& products, const std::string& error) {
            Hear()(products.size(), error);
        };
        // Purchases and restorations share one handler, so their results appear in Heard in the
        // order in which they arrive.
        Platform::OnFinishPurchaseProduct = Platform::OnFinishRestoreProduct = [this](const BillingTransaction& made) {
            Hear()(made.TransactionIdentifier, NameOf(made.TransactionState), made.Error);
            Transactions.push_back(made);
        };
    }

    std::vector<BillingTransaction> Transactions;
};

TEST_F(BillingServiceTest, ProductsKeepTheirKindAndLargePricesPastABadEntry)
{
    EXPECT_EQ(Platform::GetProduct("gems"), nullptr);
    Platform::RequestProducts({BillingProduct::Create("1", true, "gems"), BillingProduct::Create("2", false, "card")});
    // The request passes consumable products first and the others second.
    EXPECT_THAT(Native->TakeCalls(), ElementsAre(R"(requestProducts(["gems"], ["card"]))"));

    // The answer does not say which product is consumable, so that has to be remembered from the
    // request. The 7 is no product and is skipped without losing the two after it. The price of
    // 15,000,000,000 millionths is 15000 and does not fit into 32 bits on the way.
    Answer("DidReceiveBillingProducts", R"({"products-list": [7, {"product-identifier": "card"},
        {"product-identifier": "gems", "price-amount-micros": 15000000000, "localised-price": "Rp15.000"}]})");
    ASSERT_THAT(Heard, ElementsAre("2 "));
    EXPECT_EQ(Platform::GetProduct("gems")->Price, 15000);
    EXPECT_EQ(Platform::GetProduct("gems")->LocalizedPrice, "Rp15.000");
    EXPECT_TRUE(Platform::GetProduct("gems")->IsConsumable);
    EXPECT_FALSE(Platform::GetProduct("card")->IsConsumable);
}

TEST_F(BillingServiceTest, AnUnreadableProductsAnswerIsAnError)
{
    for (const char* answer : {"", "<html>", "{}", R"({"products-list": 3})", R"({"error": "offline"})"})
        Answer("DidReceiveBillingProducts", answer);
    Platform::RequestProducts({});
    // Five bad answers and one request for no products make six reports, each with a count of 0
    // and some error text.
    EXPECT_THAT(Heard, AllOf(SizeIs(6), Each(MatchesRegex("0 .+"))));
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("successfully")));
}

TEST_F(BillingServiceTest, FinishesOnlyTheFailedAndRestoredTransactionsOfAPurchase)
{
    // The text among the entries is skipped, and a date that cannot be read does not cost the
    // transaction it belongs to. The state "pending" is reported as FAILED.
    const std::string list = R"({"transactions-list": [
        {"transaction-identifier": "a", "transaction-state": "purchased", "transaction-date": 1748854800123,
         "transaction-receipt": "r", "transaction-signature": "s", "developer-payload": "1001_0"}, "junk",
        {"transaction-identifier": "b", "transaction-state": "restored", "transaction-date": "yesterday"},
        {"transaction-identifier": "c", "transaction-state": "pending"},
        {"transaction-identifier": "d", "transaction-state": "refunded"}]})";
    Answer("DidFinishProductPurchase", list);
    ASSERT_THAT(Heard, ElementsAre("a PURCHASED ", "b RESTORED ", "c FAILED ", "d REFUNDED "));
    // The purchased transaction is not finished here, and neither is the refunded one. The flag
    // tells a restored transaction from a failed one.
    EXPECT_THAT(Native->TakeCalls(),
                ElementsAre("finishCompletedTransaction(b, true)", "finishCompletedTransaction(c, false)"));
    // Refers into Transactions, which may move when it grows, so it must not be used after the
    // next Answer.
    const BillingTransaction& bought = Transactions[0];
    EXPECT_EQ(bought.TransactionDateUTC.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2025-06-02 09:00:00.123");
    EXPECT_EQ(bought.TransactionReceipt + bought.TransactionSignature + bought.DeveloperPayload, "rs1001_0");

    // The same list as a restoration reports four more transactions but finishes none of them.
    Answer("DidFinishRestoringPurchases", list);
    EXPECT_EQ(Heard.size(), 8);
    EXPECT_THAT(Native->TakeCalls(), IsEmpty());
}

TEST_F(BillingServiceTest, ErrorsArriveAsFailedTransactions)
{
    Answer("DidFinishProductPurchase", R"({"error": "cancelled"})");
    Answer("DidFinishRestoringPurchases", R"({"error": "offline"})");
    // With neither an error nor a list there is nothing to report, so the third line heard comes
    // from the purchase below, which is refused before it reaches the native side.
    Answer("DidFinishProductPurchase", "{}");
    Platform::BuyProductByName("", "");
    EXPECT_THAT(Heard, ElementsAre(" FAILED cancelled", " FAILED offline", EndsWith("identifier is invalid.")));
    EXPECT_THAT(Native->TakeCalls(), IsEmpty());
}
}
