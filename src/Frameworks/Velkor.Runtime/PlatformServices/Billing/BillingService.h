#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProduct.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransaction.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

namespace Velkor::PlatformServices
{
/// The error is empty on success.
using RequestProductsCompletion =
    std::function<void(const std::vector<BillingProduct>& products, const std::string& error)>;
using BuyProductCompletion = std::function<void(const BillingTransaction& transaction)>;
using RestorePurchasesCompletion =
    std::function<void(const std::vector<BillingTransaction>& transactions, const std::string& error)>;

/// The device's store. It hands a transaction over again and again until that is finished: failed and restored ones
/// of a purchase answer are finished here, the others by whoever has granted them.
class BillingService : public PlatformService
{
public:
    using Products = std::vector<BillingProduct>;
    using Identifiers = std::vector<std::string>;

    static inline Signal<const Products&, const std::string&> DidFinishRequestProductsEvent;
    static inline Signal<const BillingTransaction&> DidFinishProductPurchaseEvent;
    static inline Signal<const BillingTransaction&> DidFinishRestoringPurchasesEvent;

    virtual bool IsAvailable() { return false; }
    virtual bool CanMakePayments() { return false; }
    virtual bool IsProductPurchased(const std::string& productID);
    virtual void BuyProduct(const std::string& productID, const std::string& developerPayload);
    virtual void RestorePurchases() {}
    virtual void FinishCompletedTransaction(const std::string& /*transitionID*/, bool /*isRestore*/) {}

    void RequestProducts(const Products& billingProducts);

    /// From the store's last answer, and valid until its next. Null when it is not there.
    [[nodiscard]] const BillingProduct* GetProduct(const std::string& productID) const;

    bool IsProductPurchased(const BillingProduct& product) { return IsProductPurchased(product.ProductIdentifier); }
    void BuyProduct(const BillingProduct& product, const std::string& developerPayload);
    void FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore);

protected:
    struct TransactionResponse
    {
        std::vector<BillingTransaction> Transactions;
        std::optional<std::string> Error;
    };

    virtual void Initialise() {}
    virtual void RequestProducts(const Identifiers& /*consumable*/, const Identifiers& /*nonConsumable*/) {}
    virtual void DidReceiveBillingProducts(const std::string& /*dataStr*/) {}
    virtual TransactionResponse ExtractTransactionResponseData(const std::string& /*dataStr*/) { return {}; }

    void AnswerProducts(Products products);
    void FailProducts(const std::string& error);

    [[nodiscard]] static Identifiers IdentifiersOf(const Products& products, bool consumable);

private:
    void OnCreate() override;
    void DidFinishProductPurchase(const TransactionResponse& response);
    static void DidFinishRestoringPurchases(const TransactionResponse& response);

    Products _requestedProducts;
    std::optional<Products> _storeProducts;
};
}
