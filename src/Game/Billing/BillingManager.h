#pragma once

#include "Game/Billing/IBillingHelper.h"

#include <map>
#include <memory>
#include <set>

namespace pb
{
class BUY_GOLD_RESULT;
}

namespace Game
{
class IapShieldUI;
}

namespace Game::Billing
{
/// The purchase flow: learns the store's prices, starts purchases, and has the server grant what the store has sold.
///
/// A transaction is finished only once the server has it. Until then the store delivers it again and it is sent again,
/// so a purchase survives a crash at any step; the server grants each order once.
class BillingManager
{
public:
    /// The first call asks the store for the products.
    static BillingManager& Instance();

    void StartSetup(const std::string& userId) { _helper->StartSetup(userId); }

    /// Whether the store has told its products.
    [[nodiscard]] bool IsReady() const { return _init; }
    [[nodiscard]] bool IsOnLine() const;

    /// As the store writes them; "-.-" for a product that it has not told of.
    [[nodiscard]] std::string GetProductPrice(const std::string& identifier) const;
    [[nodiscard]] std::string GetProductNextPrice(const std::string& identifier) const;

    /// `typeIndex` is a pack's id. A pack that the store does not sell, or not yet, is only logged.
    void Buy(int typeIndex, int triggerIndex);

    /// The name under which purchase tracking knows who took the money.
    [[nodiscard]] static std::string PaymentType(std::string_view platform, std::string_view miniGamePlatform,
                                                 std::string_view orderId);

private:
    /// What was bought, and from where.
    struct Purchase
    {
        int TypeIndex = 0;
        int TriggerIndex = 0;
    };

    BillingManager();

    void CheckProducts();
    void RequestProducts(const IBillingHelper::Products& products);
    void OnGetRequestProducts(const IBillingHelper::Products& products, const std::string& error);

    void OnFinishPurchaseProduct(const BillingTransaction& transaction);
    void OnFinishRestoreProduct(const BillingTransaction& transaction);
    void ReplayTransactions();
    void OnProcessTransaction(const BillingTransaction& transaction);
    void OnBuyGold(const BillingTransaction& transaction, int typeIndex, const pb::BUY_GOLD_RESULT* rsp);
    void SetUnpaireShieldVisible(bool visible);

    static void Grant(int typeIndex, const pb::BUY_GOLD_RESULT& rsp);
    static void TrackPurchase(const std::string& orderId, const std::string& productId, const std::string& currency,
                              float price);

    [[nodiscard]] static std::string GeneratePayload(Purchase purchase);
    [[nodiscard]] static Purchase ParsePayload(std::string_view payload);

    // The purchase in flight, on the disk: it stands in for a payload that the store has lost.
    static void SetBillingSave(const std::string& identifier, Purchase purchase);
    [[nodiscard]] static Purchase GetBillingSave();
    static void ClearBillingSave() { SetBillingSave("", {0, 0}); }

    std::unique_ptr<IBillingHelper> _helper;
    std::vector<BillingTransaction> _transactions;  ///< Those that came before the login.
    std::map<std::string, BillingProduct> _products;
    std::set<std::string> _cacheRequestedKeyMap;
    bool _init = false;
    int _waitSeconds = 0;             ///< 0 before the first product request.
    bool _checkProductsTask = false;  ///< A product request awaits its answer.
    IapShieldUI* _shieldUI = nullptr;
};
}

namespace Game
{
using Billing::BillingManager;
}
