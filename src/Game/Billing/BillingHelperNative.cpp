/*
 * Passes the billing calls on to the static functions and callbacks of `Platform`. The callbacks
 * have to be set before products are requested or bought, or the answers miss them. As they are
 * static, setting one again replaces the last, whichever helper set it.
 */
#include "Game/Billing/BillingHelperNative.h"

#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Game::Billing
{
void BillingHelperNative::SetCallbackOnFinishRestoreProduct(OnTransaction callback)
{
    Platform::OnFinishRestoreProduct = std::move(callback);
}

void BillingHelperNative::SetCallbackOnFinishPurchaseProduct(OnTransaction callback)
{
    Platform::OnFinishPurchaseProduct = std::move(callback);
}

void BillingHelperNative::SetCallbackOnGetRequestProducts(OnProducts callback)
{
    Platform::OnGetRequestProducts = [callback](const Products& products, const std::string& error) {
        Log::Info("SetCallbackOnGetRequestProducts {}", error);
        // With an error the caller gets an empty list along with the text, even if some products
        // arrived.
        Invoke(callback, error.empty() ? products : Products(), error);
    };
}

void BillingHelperNative::RequestProducts(const Products& billingProducts)
{
    Platform::RequestProducts(billingProducts);
}

bool BillingHelperNative::ExistProduct(const std::string& identifier) const
{
    return Platform::GetProduct(identifier) != nullptr;
}

void BillingHelperNative::BuyProduct(const std::string& identifier, const std::string& payload)
{
    Platform::BuyProductByName(identifier, payload);
}

void BillingHelperNative::FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore)
{
    Platform::FinishCompletedTransaction(transaction, isRestore);
}
}
