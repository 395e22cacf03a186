#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingService.h"

#include "Engine/Core/Ranges.h"

namespace Velkor::PlatformServices
{
void BillingService::OnCreate()
{
    OnAnswer("DidReceiveBillingProducts", [this](const std::string& data) { DidReceiveBillingProducts(data); });
    OnAnswer("DidFinishProductPurchase",
             [this](const std::string& data) { DidFinishProductPurchase(ExtractTransactionResponseData(data)); });
    OnAnswer("DidFinishRestoringPurchases",
             [this](const std::string& data) { DidFinishRestoringPurchases(ExtractTransactionResponseData(data)); });
    Initialise();
}

void BillingService::RequestProducts(const Products& billingProducts)
{
    if (billingProducts.empty())
        return FailProducts("The operation could not be completed because products list is empty.");

    _requestedProducts = billingProducts;
    RequestProducts(IdentifiersOf(billingProducts, true), IdentifiersOf(billingProducts, false));
}

BillingService::Identifiers BillingService::IdentifiersOf(const Products& products, bool consumable)
{
    Identifiers identifiers;
    for (const BillingProduct& product : products)
        if (product.IsConsumable == consumable)
            identifiers.push_back(product.ProductIdentifier);
    return identifiers;
}

void BillingService::AnswerProducts(Products products)
{
    Log::Info("[BillingService] Request for billing products finished successfully.");
    for (BillingProduct& product : products)
        if (const BillingProduct* requested =
                FindBy(_requestedProducts, &BillingProduct::ProductIdentifier, product.ProductIdentifier))
            product.IsConsumable = requested->IsConsumable;
    _storeProducts = products;
    DidFinishRequestProductsEvent(products, "");
}

void BillingService::FailProducts(const std::string& error)
{
    _storeProducts.reset();
    DidFinishRequestProductsEvent({}, error);
}

const BillingProduct* BillingService::GetProduct(const std::string& productID) const
{
    if (_storeProducts)
        return FindBy(*_storeProducts, &BillingProduct::ProductIdentifier, productID);
    Log::Warning("[BillingService] Store products information not found.");
    return nullptr;
}

bool BillingService::IsProductPurchased(const std::string& productID)
{
    Log::Info("[BillingService] Product= {} IsPurchased= False.", productID);
    return false;
}

void BillingService::BuyProduct(const BillingProduct& product, const std::string& developerPayload)
{
    BuyProduct(product.ProductIdentifier, developerPayload);
}

void BillingService::BuyProduct(const std::string& productID, const std::string& developerPayload)
{
    if (productID.empty())
        DidFinishProductPurchase(
            {.Error = "The operation could not be completed because product identifier is invalid."});
    else
        Log::Info("[Billing] BuyProduct {} {}", productID, developerPayload);
}

void BillingService::FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore)
{
    const std::string& id = transaction.TransactionIdentifier;
    Log::Info("[BillingService] FinishCompletedTransaction {}", id.empty() ? "<empty>" : id);
    FinishCompletedTransaction(id, isRestore);
}

void BillingService::DidFinishProductPurchase(const TransactionResponse& response)
{
    Log::Info("[Billing] Received product purchase information.");
    if (DidFinishProductPurchaseEvent.IsEmpty())
        return;
    if (response.Error)
        return DidFinishProductPurchaseEvent(BillingTransaction(*response.Error));

    for (const BillingTransaction& transaction : response.Transactions)
    {
        const bool isRestore = transaction.TransactionState == BillingTransactionState::RESTORED;
        if (isRestore || transaction.TransactionState == BillingTransactionState::FAILED)
            FinishCompletedTransaction(transaction, isRestore);
        Guarded([&] { DidFinishProductPurchaseEvent(transaction); });
    }
}

void BillingService::DidFinishRestoringPurchases(const TransactionResponse& response)
{
    Log::Info("[Billing] Received restored purchases information.");
    if (response.Error)
        return DidFinishRestoringPurchasesEvent(BillingTransaction(*response.Error));

    for (const BillingTransaction& transaction : response.Transactions)
        Guarded([&] { DidFinishRestoringPurchasesEvent(transaction); });
}
}
