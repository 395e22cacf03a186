/*
 * Implements the billing service on Android by handing its operations to one Java object,
 * `Plugin`. The object is fetched while the service is constructed, so it is in place before
 * `Initialise` or any request can use it. The private overrides are reached through the base
 * class, which thus decides when to initialise, request products and pass on answers.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingService.h"

namespace Velkor::PlatformServices::Internal
{
class BillingServiceAndroid final : public BillingService
{
public:
    struct NativeInfo
    {
        struct Class
        {
            static constexpr auto NAME = "com.tollmere.framework.billing.BillingHandler";
        };

        struct Methods
        {
            /* These texts are looked up on the Java side at run time. A name that differs from the
               Java method compiles here and fails when it is called. */
            static constexpr auto INITIALIZE = "initialize";
            static constexpr auto CAN_MAKE_PAYMENT = "canMakePayment";
            static constexpr auto REQUEST_PRODUCTS = "requestProducts";
            static constexpr auto IS_PRODUCT_PURCHASED = "isProductPurchased";
            static constexpr auto BUY_PRODUCT = "buyProduct";
            static constexpr auto RESTORE_COMPLETED_TRANSACTIONS = "restoreCompletedTransactions";
            static constexpr auto FINISH_COMPLETED_TRANSACTION = "finishCompletedTransaction";
        };
    };
    using Methods = NativeInfo::Methods;

    /* Tests the handle itself and makes no Java call, unlike `CanMakePayments`, which asks the
       handler. */
    bool IsAvailable() override { return static_cast<bool>(Plugin); }
    bool CanMakePayments() override { return Plugin.Call<bool>(Methods::CAN_MAKE_PAYMENT); }
    bool IsProductPurchased(const std::string& productID) override;
    void BuyProduct(const std::string& productID, const std::string& developerPayload) override;
    void RestorePurchases() override { Plugin.Call(Methods::RESTORE_COMPLETED_TRANSACTIONS); }
    void FinishCompletedTransaction(const std::string& transitionID, bool isRestore) override;

    /* The `true` picks the consumable products out of `all`. */
    [[nodiscard]] static Identifiers GetConsumableProductIDs(const Products& all) { return IdentifiersOf(all, true); }

    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);

private:
    void Initialise() override;
    void RequestProducts(const Identifiers& consumable, const Identifiers& nonConsumable) override;
    void DidReceiveBillingProducts(const std::string& dataStr) override;
    TransactionResponse ExtractTransactionResponseData(const std::string& dataStr) override;
};
}
