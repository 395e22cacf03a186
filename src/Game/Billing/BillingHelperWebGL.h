#pragma once

#include "Game/Billing/IBillingHelper.h"
#include "Game/Billing/OrderRecords.h"
#include "Game/Net/NetManager.h"
#include "Game/WX/WXUtils.h"

namespace Game::Billing
{
/// What a purchase needs of the mini-game platform.
struct MiniGamePayments
{
    std::function<decltype(WXUtils::GetWebGLDevicePlatform)> GetWebGLDevicePlatform = WXUtils::GetWebGLDevicePlatform;
    std::function<decltype(WXUtils::CheckSession)> CheckSession = WXUtils::CheckSession;
    std::function<decltype(WXUtils::Billing)> Billing = WXUtils::Billing;
    std::function<decltype(WXUtils::OpenConversation)> OpenConversation = WXUtils::OpenConversation;
};

/// The web mini-game's store: an order server, at the setting "orderServerUrl", and the mini-game platform's payment.
/// Its requests call it back, so it must last for the whole run.
class BillingHelperWebGL final : public IBillingHelper
{
public:
    explicit BillingHelperWebGL(MiniGamePayments miniGame = {}) : _miniGame(std::move(miniGame)) {}

    void StartSetup(const std::string& userId) override;
    void SetCallbackOnFinishRestoreProduct(OnTransaction callback) override { _onRestore = std::move(callback); }
    void SetCallbackOnFinishPurchaseProduct(OnTransaction callback) override { _onPurchase = std::move(callback); }
    void SetCallbackOnGetRequestProducts(OnProducts callback) override { _onProducts = std::move(callback); }

    /// The answer is whatever the order server sells, once it has told.
    void RequestProducts(const Products& billingProducts) override;
    [[nodiscard]] bool ExistProduct(const std::string& identifier) const override;

    /// The payload is not sent: a transaction's payload is its order's extra data.
    void BuyProduct(const std::string& identifier, const std::string& payload) override;
    void FinishCompletedTransaction(const BillingTransaction& transaction, bool isRestore) override;

    /// While an exchange with the order server runs, no purchase can start.
    void StartSync() { _inSync = true; }
    void StopSync() { _inSync = false; }
    [[nodiscard]] bool InSync() const { return _inSync; }

private:
    [[nodiscard]] static std::string URL();
    /// The status is 0 when no answer came.
    static void Post(const std::string& query, const NetManager::OnJson& onAnswer);

    [[nodiscard]] std::string UserParams() const;
    [[nodiscard]] CreateOrderItem OrderOf(const std::string& productId, const std::string& payType) const;

    void Query(const std::function<void(bool success)>& callback);
    void AnswerProducts();
    void ProcessOrders();
    void CreateOrder(const std::string& productId);
    void Pay(const std::string& sign, const std::string& signData);
    void EndPayment(bool success);
    void ReportFailure() const;

    MiniGamePayments _miniGame;
    std::string _userId;
    std::string _lastUserId;
    bool _initedOk = false;   ///< A query has succeeded.
    bool _requested = false;  ///< The purchase flow has asked for the products.
    bool _inSync = false;
    std::vector<IPAQueryItem> _products;
    std::vector<IPAOrderItem> _orders;
    std::vector<IPAOrderItem> _confirmList;  ///< Reported to the purchase flow, and not yet finished.
    OnTransaction _onRestore;                ///< Never called: the order server restores nothing.
    OnTransaction _onPurchase;
    OnProducts _onProducts;
};
}
