/*
 * Sells products in the mini game through an order server. `StartSetup` queries the server for the
 * products and the user's open orders, and both are handed out once the products have been
 * requested too. A purchase goes through a payment, after which `EndPayment` queries again and
 * delivers the open orders to `_onPurchase`. An order stays open until
 * `FinishCompletedTransaction` reports it to the server, so one that was interrupted is delivered
 * again by a later query.
 */
#include "Game/Billing/BillingHelperWebGL.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Ranges.h"
#include "Engine/Net/Url.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"
#include "Game/Config.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Screens.h"

namespace Game::Billing
{
namespace
{
constexpr int HTTP_OK = 200;
constexpr auto YUAN = "￥";
constexpr auto CONVERSATION_PICTURE = "images/purchase.png";
}

std::string BillingHelperWebGL::URL()
{
    return Application::Setting("orderServerUrl");
}

void BillingHelperWebGL::Post(const std::string& query, const NetManager::OnJson& onAnswer)
{
    // Giving up answers with status 0 and no JSON, so each handler deals with lost connections in
    // its ordinary failure branch.
    const Action onGiveUp = [onAnswer] { onAnswer(0, nullptr); };
    NetManager::Instance().SendPostJson(URL() + query, "", "", onAnswer, {.onGiveUp = onGiveUp});
}

std::string BillingHelperWebGL::UserParams() const
{
    return fmt::format("gameid={}&uid={}", Url::Escape(Config::GAME_ID), Url::Escape(_userId));
}

CreateOrderItem BillingHelperWebGL::OrderOf(const std::string& productId, const std::string& payType) const
{
    return {std::string(Config::GAME_ID), _userId, productId, payType, std::string(Config::PKG_ID)};
}

void BillingHelperWebGL::StartSetup(const std::string& userId)
{
    _userId = userId;
    if (userId == _lastUserId)
        return;

    Query([this, userId](bool success) {
        if (!success)
            return;
        _initedOk = true;
        // Noted only after a successful query, so a failed set-up can be tried again with the same
        // user, while a repeated successful one costs no request.
        _lastUserId = userId;
        // Set-up and request may come in either order. Whichever is second finds the other's flag
        // set and sends the answer.
        if (_requested)
            AnswerProducts();
    });
}

void BillingHelperWebGL::Query(const std::function<void(bool)>& callback)
{
    Post("query?" + UserParams(), [this, callback](int64_t status, const nlohmann::ordered_json* json) {
        if (status != HTTP_OK || !json)
        {
            Log::Warning("query billing fail");
            return callback(false);
        }
        IPAQuery answer = IPAQuery::Parse(json->dump());
        // The lists are replaced only by a good answer; a failed query leaves the earlier ones in
        // place.
        _products = std::move(answer.Products);
        _orders = std::move(answer.Orders);
        Log::Info("got product {} {}", _products.size(), _orders.size());
        callback(true);
    });
}

void BillingHelperWebGL::RequestProducts(const Products& /*billingProducts*/)
{
    _requested = true;
    if (_initedOk)
        AnswerProducts();
}

void BillingHelperWebGL::AnswerProducts()
{
    Products products;
    for (const IPAQueryItem& row : _products)
    {
        // A price that cannot be parsed counts as 0, but the text shown keeps what the server
        // sent.
        const float price = TextUtils::Parse<float>(row.Price).value_or(0);
        const std::string shown = YUAN + row.Price;
        products.push_back(BillingProduct::Create(row.Title, !IsSubscription(row.Productid), row.Productid, YUAN, price,
                                                  shown, shown));
    }
    Invoke(_onProducts, products, "");
    ProcessOrders();
}

void BillingHelperWebGL::ProcessOrders()
{
    Log::Info("ProcessOrders num {}", _orders.size());
    // Loops over a copy, because the callback may finish an order, and that removes it from
    // `_orders`.
    for (const IPAOrderItem& order : std::vector(_orders))
    {
        // Has to come before the callback: `FinishCompletedTransaction` ignores an order that is
        // not in this list.
        _confirmList.push_back(order);
        auto transaction =
            BillingTransaction::Create(order.Out_trade_no, order.ExtraData, BillingTransactionState::PURCHASED);
        transaction.ProductIdentifier = order.Productid;
        Invoke(_onPurchase, transaction);
    }
}

bool BillingHelperWebGL::ExistProduct(const std::string& identifier) const
{
    return FindBy(_products, &IPAQueryItem::Productid, identifier) != nullptr;
}

void BillingHelperWebGL::BuyProduct(const std::string& identifier, const std::string& /*payload*/)
{
    // One payment at a time, and none before the set-up has succeeded. The refusal is still
    // reported, so the buyer's side is not left waiting.
    if (!_initedOk || InSync())
        return ReportFailure();

    StartSync();
    // Off Android the order's details go into a conversation, where the payment is made. On
    // Android the order is created on the server first, which needs a valid session, so an expired
    // one leads to a login.
    if (_miniGame.GetWebGLDevicePlatform() != "android")
        return _miniGame.OpenConversation(OrderOf(identifier, "wxpayjs").ToString(), Localize("PURCHASE_TITLE"), "shop",
                                          URL() + CONVERSATION_PICTURE, [this](bool paid) { EndPayment(paid); });

    _miniGame.CheckSession([this, identifier](bool isValid) {
        if (isValid)
            return CreateOrder(identifier);
        SaveManager::Instance().Login([this, identifier] { CreateOrder(identifier); }, [this] { EndPayment(false); });
    });
}

void BillingHelperWebGL::CreateOrder(const std::string& productId)
{
    const auto onAnswer = [this, productId](int64_t /*status*/, const nlohmann::ordered_json* json) {
        // The status is not looked at: an answer without a `data` object is what ends the payment.
        if (!json || !json->contains("data") || !json->at("data").is_object())
            return EndPayment(false);
        // The same string is signed and then paid with, so it is dumped just once. `ordered_json`
        // keeps the server's order of keys, which a sorted dump would change.
        const std::string signData = json->at("data").dump();
        const JsonObject order = JsonObject::Parse(json->dump());
        Log::Info("Create Order got *** signData {} orderId {} productId {}", signData, order.Text("Out_trade_no"),
                  productId);
        Pay(order.Text("sign"), signData);
    };
    Post("create?" + OrderOf(productId, "wxpayvirtual").ToGetParams(), onAnswer);
}

void BillingHelperWebGL::Pay(const std::string& sign, const std::string& signData)
{
    Role().Signature(signData, [this, sign, signData](const std::optional<std::string>& signature) {
        if (signature && !signature->empty())
            return _miniGame.Billing(sign, signData, *signature, [this](bool paid) { EndPayment(paid); });
        ShowNetworkError();
        EndPayment(false);
    });
}

void BillingHelperWebGL::EndPayment(bool success)
{
    // Ends the wait that `BuyProduct` began, so the branches of a payment have to lead here, or
    // the next purchase would be refused.
    StopSync();
    if (!success)
        return ReportFailure();

    // Without an order the purchase still has to end. One that was paid after all comes with the next query.
    Query([this](bool answered) {
        if (answered && !_orders.empty())
            ProcessOrders();
        else
            ReportFailure();
    });
}

void BillingHelperWebGL::ReportFailure() const
{
    Invoke(_onPurchase, BillingTransaction::Create("", "", BillingTransactionState::FAILED));
}

void BillingHelperWebGL::FinishCompletedTransaction(const BillingTransaction& transaction, bool /*isRestore*/)
{
    // Only a reference; the handler below captures a copy of the string, as the transaction may be
    // gone when the answer comes.
    const std::string& orderId = transaction.TransactionIdentifier;
    Log::Info("RemoveCompleteTransaction {}", orderId);
    // The game server has the order by now, and the payment's exchange has long ended: waiting for one would leave
    // every order on the server, to be delivered at each query.
    if (!FindBy(_confirmList, &IPAOrderItem::Out_trade_no, orderId))
        return;

    StartSync();
    const auto onAnswer = [this, orderId](int64_t status, const nlohmann::ordered_json* /*json*/) {
        Log::Info("consumeAsync {}", status);
        StopSync();
        // If the server did not confirm, the order stays in both lists and can be delivered and
        // finished again.
        if (status != HTTP_OK)
            return;
        // An order delivered twice is in `_confirmList` twice, so all entries with its id are
        // erased.
        for (std::vector<IPAOrderItem>* list : {&_orders, &_confirmList})
            std::erase_if(*list, [&](const IPAOrderItem& order) { return order.Out_trade_no == orderId; });
    };
    Post(fmt::format("finish?{}&out_trade_no={}", UserParams(), Url::Escape(orderId)), onAnswer);
}
}
