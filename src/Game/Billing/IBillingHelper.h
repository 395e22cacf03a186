#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProduct.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransaction.h"
#include "Game/Common.h"

#include <functional>
#include <vector>

namespace Game::Billing
{
using PlatformServices::BillingProduct;
using PlatformServices::BillingTransaction;
using PlatformServices::BillingTransactionState;

/// A store, as the purchase flow sees it.
class IBillingHelper
{
public:
    using Products = std::vector<BillingProduct>;
    using OnTransaction = std::function<void(const BillingTransaction&)>;
    /// The error is empty on success.
    using OnProducts = std::function<void(const Products&, const std::string& error)>;

    virtual ~IBillingHelper() = default;

    /// After each login.
    virtual void StartSetup(const std::string& userId) = 0;

    virtual void SetCallbackOnFinishRestoreProduct(OnTransaction callback) = 0;
    /// Hears of each purchased, failed or pending transaction.
    virtual void SetCallbackOnFinishPurchaseProduct(OnTransaction callback) = 0;
    virtual void SetCallbackOnGetRequestProducts(OnProducts callback) = 0;

    virtual void RequestProducts(const Products& billingProducts) = 0;
    [[nodiscard]] virtual bool ExistProduct(const std::string& identifier) const = 0;

    /// The payload comes back in the transaction.
    virtual void BuyProduct(const std::string& identifier, const std::string& payload) = 0;

    /// Until it hears this, the store delivers the transaction again and again.
    virtual void FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore) = 0;
};

[[nodiscard]] inline bool IsSubscription(std::string_view identifier)
{
    return identifier.find(".sub_") != identifier.npos;
}
}
