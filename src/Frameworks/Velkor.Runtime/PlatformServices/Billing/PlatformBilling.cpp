/*
 * Connects the billing service with the game-facing `Platform` calls. Requests pass straight
 * through to `Billing()`, and results return through the service's events, whose handlers log an
 * error and then raise the matching `Platform` signal. `InitializeBilling` must run before the
 * first request, or its result reaches no `Platform` listener.
 */
#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
using PlatformServices::BillingService;

namespace
{
void WarnOfError(const char* event, const std::string& error)
{
    if (!error.empty())
        Log::Warning("[BillingService] {}. {}", event, error);
}
}

// Adds handlers and removes none, so it belongs in start-up code that runs once.
void Platform::InitializeBilling()
{
    BillingService::DidFinishRequestProductsEvent.Add(
        [](const BillingService::Products& products, const std::string& error) {
            // The warning does not stop the event: listeners are told of failures too and have to
            // look at `error` themselves.
            WarnOfError("DidFinishRequestProductsEvent", error);
            Invoke(OnGetRequestProducts, products, error);
        });
    BillingService::DidFinishProductPurchaseEvent.Add([](const BillingTransaction& transaction) {
        WarnOfError("DidFinishProductPurchaseEvent", transaction.Error);
        Invoke(OnFinishPurchaseProduct, transaction);
    });
    BillingService::DidFinishRestoringPurchasesEvent.Add([](const BillingTransaction& transaction) {
        WarnOfError("DidFinishRestoringPurchasesEvent", transaction.Error);
        Invoke(OnFinishRestoreProduct, transaction);
    });
}

const BillingProduct* Platform::GetProduct(const std::string& productID)
{
    return Billing().GetProduct(productID);
}

void Platform::BuyProduct(const BillingProduct& product, const std::string& developerPayload)
{
    Billing().BuyProduct(product, developerPayload);
}

void Platform::BuyProductByName(const std::string& name, const std::string& developerPayload)
{
    // `name` is used as the product ID; no lookup by display name takes place.
    Billing().BuyProduct(name, developerPayload);
}

void Platform::FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore)
{
    Billing().FinishCompletedTransaction(transaction, isRestore);
}

std::vector<std::string> Platform::GetFinishedTransactionIdentifiers(
    const std::vector<BillingTransaction>& transactions)
{
    std::vector<std::string> identifiers;
    // Keeps input order and duplicates. For `PURCHASED` "A1", `RESTORED` "B2" and `PURCHASED` with
    // an empty identifier, the result is just "A1".
    for (const BillingTransaction& transaction : transactions)
        if (transaction.TransactionState == BillingTransactionState::PURCHASED &&
            !transaction.TransactionIdentifier.empty())
            identifiers.push_back(transaction.TransactionIdentifier);
    return identifiers;
}
}
