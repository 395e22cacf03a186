/*
 * Carries billing requests to the Java billing handler and turns its JSON answers into products
 * and transactions. Requests go out through `Plugin` by method name, while answers come back later
 * as text to `DidReceiveBillingProducts` and `ExtractTransactionResponseData`. Both look for an
 * error before they read their list, so a failed answer gives no partial result.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingServiceAndroid.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProductAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransactionAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor::PlatformServices::Internal
{
void BillingServiceAndroid::Initialise()
{
    const std::string publicKey = PlatformSettings::BILLING_PUBLIC_KEY();
    // A missing key is logged and does not end the method: the native call still goes out with the
    // empty text.
    if (publicKey.empty())
        Log::Error("[Billing] Please specify public key in the configuration to proceed");
    Plugin.Call(Methods::INITIALIZE, publicKey);
}

void BillingServiceAndroid::RequestProducts(const Identifiers& consumable, const Identifiers& nonConsumable)
{
    Plugin.Call(Methods::REQUEST_PRODUCTS, ToJsonText(consumable), ToJsonText(nonConsumable));
}

bool BillingServiceAndroid::IsProductPurchased(const std::string& productID)
{
    // The `&&` stops at an empty ID, so that case gives false without a call to Java.
    const bool purchased = !productID.empty() && Plugin.Call<bool>(Methods::IS_PRODUCT_PURCHASED, productID);
    Log::Info("[Billing] Product= {} IsPurchased= {}.", productID, TextUtils::TrueOrFalse(purchased));
    return purchased;
}

void BillingServiceAndroid::BuyProduct(const std::string& productID, const std::string& developerPayload)
{
    // The base class hears of each purchase first, even one with an empty ID; just the native call
    // is held back for those.
    BillingService::BuyProduct(productID, developerPayload);
    if (!productID.empty())
        Plugin.Call(Methods::BUY_PRODUCT, productID, developerPayload);
}

void BillingServiceAndroid::FinishCompletedTransaction(const std::string& transitionID, bool isRestore)
{
    Plugin.Call(Methods::FINISH_COMPLETED_TRANSACTION, transitionID, isRestore);
}

void BillingServiceAndroid::DidReceiveBillingProducts(const std::string& dataStr)
{
    const JsonObject answer = JsonObject::Parse(dataStr);
    if (const std::string error = answer.Text("error"); !error.empty())
        return FailProducts(error);

    // No list at all is a failure, while a list without entries goes on to `AnswerProducts` as an
    // empty set of products.
    const auto entries = answer.Objects("products-list");
    if (!entries)
        return FailProducts("The operation could not be completed because the store's answer is unreadable.");

    Products products;
    for (const JsonObject& entry : *entries)
        products.push_back(BillingProductAndroid(entry));
    AnswerProducts(std::move(products));
}

BillingService::TransactionResponse BillingServiceAndroid::ExtractTransactionResponseData(const std::string& dataStr)
{
    const JsonObject answer = JsonObject::Parse(dataStr);
    // The presence of the key decides here, not its text. The response then holds just the error,
    // and the transactions are not read.
    if (answer.Has("error"))
        return {.Error = answer.Text("error")};

    TransactionResponse response;
    // A missing list is treated as an empty one, so the response has neither transactions nor an
    // error.
    for (const JsonObject& entry : answer.Objects("transactions-list").value_or(std::vector<JsonObject>()))
        response.Transactions.push_back(BillingTransactionAndroid(entry));
    return response;
}
}
