/*
 * Declares the billing helper that forwards to `Platform` and keeps no state of its own, neither
 * orders nor a user.
 */
#pragma once

#include "Game/Billing/IBillingHelper.h"

namespace Game::Billing
{
/// The device's own store.
class BillingHelperNative final : public IBillingHelper
{
public:
    // There is nothing to prepare, as none of the calls to `Platform` takes a user id.
    void StartSetup(const std::string& /*userId*/) override {}
    void SetCallbackOnFinishRestoreProduct(OnTransaction callback) override;
    void SetCallbackOnFinishPurchaseProduct(OnTransaction callback) override;
    void SetCallbackOnGetRequestProducts(OnProducts callback) override;
    void RequestProducts(const Products& billingProducts) override;
    [[nodiscard]] bool ExistProduct(const std::string& identifier) const override;
    void BuyProduct(const std::string& identifier, const std::string& payload) override;
    void FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore) override;
};
}
