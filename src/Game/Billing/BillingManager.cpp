/*
 * Carries a purchase from the store to the game server and back to the player. Setup hooks the
 * store's callbacks, and each product answer runs the product check again, with growing waits,
 * until no product is left unasked. A purchase passes through Buy, the store's callback, a request
 * to the server and OnBuyGold, which finishes the transaction and grants the goods. Transactions
 * that arrive offline queue until the repeating replay finds the player online and the products
 * known. The settings hold one purchase as a fallback for a missing payload, and a shield covers
 * the screen while a purchase runs.
 */
#include "Game/Billing/BillingManager.h"

#include "Engine/Core/Ranges.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Billing/BillingHelperNative.h"
#include "Game/Data/DataManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/NetLoadingUI.h"
#include "Game/WX/WXUtils.h"
#include "pb/clientmsgtype.pb.h"

namespace Game::Billing
{
namespace
{
constexpr float REPLAY_SECONDS = 1;
constexpr int FIRST_WAIT_SECONDS = 2;
constexpr int LONGEST_WAIT_SECONDS = 128;
constexpr auto UNKNOWN_PRICE = "-.-";

constexpr auto IDENTIFIER_KEY = "BILLING_IDENTIFIER";
constexpr auto TYPE_INDEX_KEY = "BILLING_TYPEINDEX";
constexpr auto TRIGGER_INDEX_KEY = "BILLING_TRIGGERINDEX";

bool IsRestore(const BillingTransaction& transaction)
{
    return transaction.TransactionState == BillingTransactionState::RESTORED;
}

void ShowPurchaseFailed()
{
    ShowTips("PURCHASE_FAIL");
}
}

BillingManager& BillingManager::Instance()
{
    static BillingManager instance;
    return instance;
}

// The callbacks are set before the first product request, because the answer comes back through
// them. They and the repeating replay hold this object's address, which stays valid since the only
// instance is a static one.
BillingManager::BillingManager() : _helper(std::make_unique<BillingHelperNative>())
{
    _helper->SetCallbackOnFinishRestoreProduct(std::bind_front(&BillingManager::OnFinishRestoreProduct, this));
    _helper->SetCallbackOnFinishPurchaseProduct(std::bind_front(&BillingManager::OnFinishPurchaseProduct, this));
    _helper->SetCallbackOnGetRequestProducts(std::bind_front(&BillingManager::OnGetRequestProducts, this));
    AsyncManager::Instance().RepeatSeconds(REPLAY_SECONDS, [this](int) { ReplayTransactions(); });
    CheckProducts();
}

bool BillingManager::IsOnLine() const
{
    return SaveManager::Instance().IsOnline();
}

std::string BillingManager::GetProductPrice(const std::string& identifier) const
{
    return _products.contains(identifier) ? _products.at(identifier).LocalizedPrice : UNKNOWN_PRICE;
}

std::string BillingManager::GetProductNextPrice(const std::string& identifier) const
{
    return _products.contains(identifier) ? _products.at(identifier).LocalizedNextPrice : UNKNOWN_PRICE;
}

// Asks the store only when some product is neither known nor already requested. A product that the
// store left out of a successful answer stays in the requested set, so it is not asked for again
// and the cycle ends.
void BillingManager::CheckProducts()
{
    if (_checkProductsTask)
        return;

    IBillingHelper::Products products;
    int newCount = 0;
    for (const auto& [id, identifier, isSubscription] : DataManager::Instance().GetPlatformIapList())
    {
        products.push_back(BillingProduct::Create(std::to_string(id), !isSubscription, identifier));
        newCount += !_products.contains(identifier) && !_cacheRequestedKeyMap.contains(identifier);
    }
    if (newCount == 0)
        return;

    Log::Info("_CheckProducts {} DIFF {} waitSeconds {}", products.size(), newCount, _waitSeconds);
    // The first request goes out at once and only sets the wait to 2. Each later one doubles the
    // wait before it is used, so retries come after 4, 8, 16 and so on up to 128 seconds.
    if (_waitSeconds == 0)
    {
        _waitSeconds = FIRST_WAIT_SECONDS;
        return RequestProducts(products);
    }
    _waitSeconds = std::min(LONGEST_WAIT_SECONDS, 2 * _waitSeconds);
    const Action request = [this, products] { RequestProducts(products); };
    AsyncManager::Instance().WaitSeconds(static_cast<float>(_waitSeconds), request, true);
}

void BillingManager::RequestProducts(const IBillingHelper::Products& products)
{
    // Both the flag and the requested set are written before the call, so that a helper that
    // answers within it finds them ready to be cleared.
    _checkProductsTask = true;
    for (const BillingProduct& product : products)
        _cacheRequestedKeyMap.insert(product.ProductIdentifier);
    _helper->RequestProducts(products);
}

void BillingManager::OnGetRequestProducts(const IBillingHelper::Products& products, const std::string& error)
{
    if (error.empty())
    {
        // The answer replaces the whole table, so a product missing from it loses its price and
        // can't be bought.
        _products.clear();
        for (const BillingProduct& product : products)
            _products[product.ProductIdentifier] = product;
        Log::Info("OnGetRequestProducts {}", _products.size());
        _init = true;
    }
    else
    {
        Log::Info("OnGetReqestProducts error {}", error);
        _cacheRequestedKeyMap.clear();  // Every request names every product.
    }
    // The flag must drop first, or CheckProducts would return at once and a failed request would
    // never be retried.
    _checkProductsTask = false;
    CheckProducts();
}

void BillingManager::Buy(int typeIndex, int triggerIndex)
{
    if (!_init)
        return Log::Info("[BillingManager] not ready");

    DataManager& data = DataManager::Instance();
    if (const auto sold = data.GetPlatformIapList(); !FindBy(sold, &Data::IapProduct::TypeIndex, typeIndex))
        return Log::Info("[BillingManager] iap index {} not found", typeIndex);

    const std::string identifier = data.GetIapIdentifier(typeIndex);
    if (!_helper->ExistProduct(identifier))
        return Log::Info("[BillingManager] iap identifier {} not found", identifier);
    if (!_products.contains(identifier))
        return Log::Info("[BillingManager] iap identifier {} not found in store", identifier);

    const Purchase purchase{typeIndex, triggerIndex};
    // Saved before the store is called, so that a transaction that comes back without a payload,
    // even after a restart, can still be matched to its pack. It overwrites the purchase saved
    // before it.
    SetBillingSave(identifier, purchase);
    Log::Info("[BillingManager] Buy product {}", identifier);
    SetUnpaireShieldVisible(true);
    _helper->BuyProduct(identifier, GeneratePayload(purchase));
}

void BillingManager::OnFinishPurchaseProduct(const BillingTransaction& transaction)
{
    // Without a login the server can't be asked, so the transaction waits in the queue whatever
    // its state.
    if (!IsOnLine())
        return _transactions.push_back(transaction);
    if (transaction.TransactionState == BillingTransactionState::PURCHASED)
        return OnProcessTransaction(transaction);

    // A state other than purchased or failed, such as pending, only lifts the shield. The saved
    // purchase stays for the transaction's later delivery.
    SetUnpaireShieldVisible(false);
    if (transaction.TransactionState == BillingTransactionState::FAILED)
    {
        ClearBillingSave();
        ShowPurchaseFailed();
    }
}

void BillingManager::OnFinishRestoreProduct(const BillingTransaction& transaction)
{
    Log::Info("get restore product {}", NameOf(transaction.TransactionState));
    if (!IsOnLine())
        _transactions.push_back(transaction);
    else if (IsRestore(transaction))
        OnProcessTransaction(transaction);
}

void BillingManager::ReplayTransactions()
{
    // The queue is emptied before the loop starts, so a transaction that arrives during the loop
    // joins a fresh list and doesn't disturb the iteration.
    if (_init && IsOnLine())
        for (const BillingTransaction& transaction : std::exchange(_transactions, {}))
            OnProcessTransaction(transaction);
}

void BillingManager::OnProcessTransaction(const BillingTransaction& transaction)
{
    if (transaction.TransactionState != BillingTransactionState::PURCHASED && !IsRestore(transaction))
        return SetUnpaireShieldVisible(false);

    Log::Info("debug payload {}", transaction.DeveloperPayload);
    Purchase purchase = ParsePayload(transaction.DeveloperPayload);
    // Type index 0 means that the payload named no pack. The saved purchase then replaces both
    // numbers, so a pack is never paired with another purchase's trigger. If nothing is saved
    // either, the request goes out with type 0.
    if (const Purchase saved = GetBillingSave(); purchase.TypeIndex == 0 && saved.TypeIndex != 0)
        purchase = saved;

    pb::BUY_GOLD request;
    request.set_orderid(transaction.TransactionIdentifier);
    request.set_type(purchase.TypeIndex);
    request.set_receipt(transaction.TransactionReceipt);
    request.set_signature(transaction.TransactionSignature);
    request.set_triggertype(purchase.TriggerIndex);
    request.set_restoresub(IsRestore(transaction));
    // The transaction and the type index are bound by value, because the reference passed in may
    // be gone when the answer arrives.
    SaveManager::SendGameServer<pb::BUY_GOLD_RESULT>(
        request, std::bind_front(&BillingManager::OnBuyGold, this, transaction, purchase.TypeIndex));
}

void BillingManager::OnBuyGold(const BillingTransaction& transaction, int typeIndex, const pb::BUY_GOLD_RESULT* rsp)
{
    // A restore may run beside a purchase, whose shield it leaves alone.
    const bool isRestore = IsRestore(transaction);
    if (!isRestore)
        SetUnpaireShieldVisible(false);
    // With no answer the transaction is left unfinished, so the store delivers it again and the
    // server gets another chance to grant it.
    if (!rsp)
        return ShowPurchaseFailed();

    switch (rsp->result())
    {
    // The server already has this order, so it is finished to stop further deliveries, but nothing
    // is granted a second time.
    case pb::IAP_DUPLICATE:
    case pb::AREADLY_ORDER: _helper->FinishCompletedTransaction(transaction, isRestore); break;

    case pb::SUCCESS:
    case pb::IAP_TRIAL:
        ClearBillingSave();
        // Only the order that the server names is finished. With a different id, the transaction
        // stays open in the store.
        if (rsp->orderid() == transaction.TransactionIdentifier)
            _helper->FinishCompletedTransaction(transaction, isRestore);
        if (!isRestore)
            Grant(typeIndex, *rsp);
        break;

    default:
        // A refused subscription purchase asks the platform to restore instead of showing a
        // failure. The test on isRestore keeps a refused restore from starting another one.
        if (!isRestore && IsSubscription(rsp->identifier()))
            Platform::RestorePurchases();
        else
            ShowPurchaseFailed();
    }
}

void BillingManager::Grant(int typeIndex, const pb::BUY_GOLD_RESULT& rsp)
{
    const float price = DataManager::Instance().GetIapPrice(rsp.identifier()).Price;
    TrackPurchase(rsp.orderid(), std::to_string(typeIndex), "USD", price);
    SettingsStore::SetInt("AIHELP_PAY_TOTAL", static_cast<int>(rsp.iapinfo().paytotal()));
    SettingsStore::Save();
    Platform::LogAppEventAll("c_iap", fmt::format(R"({{"typeIndex":{},"price":{}}})", typeIndex, price));

    Role().SyncBuyGold(rsp);
    const ItemList items = ToList(rsp.sync().getitemlist());
    const PetList pets = ToList(rsp.getpetlist());
    if (!items.empty() || !pets.empty())
        ShowRewards(items, pets, "IAP_RESULT_TITLE", "IAP_RESULT_DES");
}

void BillingManager::TrackPurchase(const std::string& orderId, const std::string& productId,
                                   const std::string& currency, float price)
{
    const std::string paymentType = PaymentType(Platform::GetIdentifier(), WXUtils::GetWebGLDevicePlatform(), orderId);
    Platform::TrackPurchase(orderId, paymentType, productId, currency, price);
}

// The platform decides first, and the order id counts only on Android. The longer prefix must be
// tested before the shorter one: "ALIPAYW12" starts with both, and would come out as "alipay" if
// the two tests were swapped.
std::string BillingManager::PaymentType(std::string_view platform, std::string_view miniGamePlatform,
                                        std::string_view orderId)
{
    if (platform == "webGL")
        return miniGamePlatform == "android" ? "webgl_android" : "webgl_ios";
    if (platform != "Android")
        return "apple";
    if (orderId.starts_with("ALIPAYW"))
        return "weixinpay";
    if (orderId.starts_with("ALIPAY"))
        return "alipay";
    return orderId.starts_with("GPA") ? "google" : "unknown";
}

void BillingManager::SetUnpaireShieldVisible(bool visible)
{
    Log::Info("SetUnpaireShieldVisible {}", TextUtils::TrueOrFalse(visible));
    // The pointer doubles as the record of whether the shield is up, so repeated calls with the
    // same value do nothing. It is reset before Close runs, so it never points to a closed shield.
    if (visible == (_shieldUI != nullptr))
        return;
    if (visible)
        _shieldUI = &OpenUI<IapShieldUI>();
    else
        std::exchange(_shieldUI, nullptr)->Close();
    Log::Info("----debug shield----{} shield ui.", visible ? "show" : "hide");
}

std::string BillingManager::GeneratePayload(Purchase purchase)
{
    return fmt::format("{}_{}", purchase.TypeIndex, purchase.TriggerIndex);
}

// Reverses GeneratePayload: "7_3" gives type 7 and trigger 3. Resizing to two parts makes both
// reads valid for a short or empty payload, and drops extra parts. A part that isn't a number
// counts as 0, which OnProcessTransaction takes as no pack.
BillingManager::Purchase BillingManager::ParsePayload(std::string_view payload)
{
    std::vector<std::string_view> parts = TextUtils::Split(payload, '_');
    parts.resize(2);
    return {TextUtils::Parse<int>(parts[0]).value_or(0), TextUtils::Parse<int>(parts[1]).value_or(0)};
}

// Zeros mark the absence of a purchase, which is how ClearBillingSave erases one. Save follows the
// three writes so that they reach the disk together.
void BillingManager::SetBillingSave(const std::string& identifier, Purchase purchase)
{
    SettingsStore::SetString(IDENTIFIER_KEY, identifier);
    SettingsStore::SetInt(TYPE_INDEX_KEY, purchase.TypeIndex);
    SettingsStore::SetInt(TRIGGER_INDEX_KEY, purchase.TriggerIndex);
    SettingsStore::Save();
}

BillingManager::Purchase BillingManager::GetBillingSave()
{
    return {SettingsStore::GetInt(TYPE_INDEX_KEY), SettingsStore::GetInt(TRIGGER_INDEX_KEY)};
}
}
