#include "LocalDevice/TestStore.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Ranges.h"
#include "Engine/Core/Time.h"
#include "LocalDevice/Handlers.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace LocalDevice
{
using nlohmann::json;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TestStore::Order, Id, Product, Payload, Date, IsConsumable, IsFinished)

namespace
{
constexpr auto PURCHASE_ANSWER = "DidFinishProductPurchase";

/// Null for a product that has no price.
json Listing(const std::string& product)
{
    const std::string text = Application::Setting("price." + product);
    double price = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), price).ec != std::errc())
        return nullptr;

    const std::string shown = fmt::format("${:.2f}", price);
    return {
        {"product-identifier", product},
        {"name", product},
        {"description", "A test product: nothing is charged"},
        {"price-amount-micros", std::llround(price * 1'000'000)},
        {"localised-price", shown},
        {"localised-next-price", shown},
        {"currency-code", "USD"},
        {"currency-symbol", "$"},
    };
}

void AnswerOrders(const char* answer, const std::vector<TestStore::Order>& orders, const char* state)
{
    json list = json::array();
    for (const TestStore::Order& order : orders)
        list.push_back({
            {"product-identifier", order.Product},
            {"transaction-date", order.Date},
            {"transaction-identifier", order.Id},
            {"transaction-receipt", json{{"orderId", order.Id}, {"productId", order.Product}}.dump()},
            {"transaction-signature", ""},
            {"transaction-state", state},
            {"developer-payload", order.Payload},
        });
    AnswerJson(answer, {{"transactions-list", list}});
}
}

TestStore::TestStore(std::filesystem::path ledger) : _ledger(std::move(ledger))
{
    ReadOrSetAside(_ledger, [this](const std::string& text) { _orders = json::parse(text).get<std::vector<Order>>(); });
}

void TestStore::RequestProducts(const std::string& consumables, const std::string& others)
{
    json listings = json::array();
    for (const bool isConsumable : {true, false})
        for (const json& product : json::parse(isConsumable ? consumables : others, nullptr, false))
            if (const json listing = product.is_string() ? Listing(product) : json(); !listing.is_null())
            {
                _isConsumable[product] = isConsumable;
                listings.push_back(listing);
            }
    AnswerJson("DidReceiveBillingProducts", {{"products-list", listings}});

    std::vector<Order> unfinished = _orders;
    std::erase_if(unfinished, std::mem_fn(&Order::IsFinished));
    if (!unfinished.empty())
        AnswerOrders(PURCHASE_ANSWER, unfinished, "purchased");
}

void TestStore::Buy(const std::string& product, const std::string& payload)
{
    const auto listed = _isConsumable.find(product);
    if (listed == _isConsumable.end())
        return AnswerJson(PURCHASE_ANSWER, {{"error", "The store has not listed " + product}});

    const auto date = std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    std::vector<Order> orders = _orders;
    orders.push_back({"TEST." + NewGuid(), product, payload, date.count(), listed->second});
    if (Commit(std::move(orders)))
        AnswerOrders(PURCHASE_ANSWER, {_orders.back()}, "purchased");
    else
        AnswerJson(PURCHASE_ANSWER, {{"error", "The store could not record the order"}});
}

void TestStore::Finish(const std::string& orderId)
{
    std::vector<Order> orders = _orders;
    Order* order = FindBy(orders, &Order::Id, orderId);
    if (!order || std::exchange(order->IsFinished, true))
        return;
    std::erase_if(orders, [](const Order& each) { return each.IsFinished && each.IsConsumable; });
    Commit(std::move(orders));
}

void TestStore::Restore() const
{
    std::vector<Order> lasting = _orders;
    std::erase_if(lasting, std::mem_fn(&Order::IsConsumable));
    AnswerOrders("DidFinishRestoringPurchases", lasting, "restored");
}

bool TestStore::Owns(const std::string& product) const
{
    return FindBy(_orders, &Order::Product, product) != nullptr;
}

bool TestStore::Commit(std::vector<Order> orders)
{
    try
    {
        WriteFileAtomically(_ledger, json(orders).dump(2));
    }
    catch (const std::exception& error)
    {
        Log::Error("[Device] {}", error.what());
        return false;
    }
    _orders = std::move(orders);
    return true;
}

Methods BillingHandler(const std::filesystem::path& ledger)
{
    const auto store = std::make_shared<TestStore>(ledger);
    Methods methods{
        {"canMakePayment", Returns(true)},
        {"requestProducts", [store](const Call& call) { store->RequestProducts(call.Text(0), call.Text(1)); }},
        {"isProductPurchased", [store](const Call& call) { return store->Owns(call.Text(0)); }},
        {"buyProduct", [store](const Call& call) { store->Buy(call.Text(0), call.Text(1)); }},
        {"restoreCompletedTransactions", [store](const Call&) { store->Restore(); }},
        {"finishCompletedTransaction", [store](const Call& call) { store->Finish(call.Text(0)); }},
    };
    return WithLogged(std::move(methods), {"initialize"});
}
}
