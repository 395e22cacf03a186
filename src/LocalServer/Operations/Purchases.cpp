/*
 * Sells the shop's products. A request's type is looked up as a product, the receipt and order are
 * checked, and Deliver then counts the purchase, notes its time and grants the contents.
 * BuyWithoutPaying delivers in the same way without receipt or order, and adds 0 to the total
 * paid.
 */
#include "LocalServer/Operations/Operations.h"

#include "LocalServer/Database.h"

#include <nlohmann/json.hpp>

namespace LocalServer
{
namespace
{
using namespace Gameconfig;

/// A row of any of the shop's four tables.
struct Product
{
    std::string Identifier;
    float Price;
    Player::Numbers Items;
    Player::Numbers ItemCounts;
    Player::Numbers Pets;
    Player::Numbers PetCounts;
    // Only FirstPacks set a limit; other products keep this one, which is as good as none.
    int Limit = std::numeric_limits<int>::max();
};

// The tables are searched in this order, so an id found in two of them means the earlier one. A
// level pack gets no items or pets here, and Deliver then grants nothing for it.
Product ProductOf(const Tables& tables, int type)
{
    if (const auto* pack = FindBy(tables.CoinPacks, &SkarvelscoinBean::id, type))
        return {pack->identifier(), pack->price(), pack->item(), pack->count()};
    if (const auto* pack = FindBy(tables.FirstPacks, &FirstrechargeBean::id, type))
        return {pack->identifier(), pack->price(),    pack->item(),    pack->count(),
                pack->pettype(),    pack->petcount(), pack->buylimit()};
    if (const auto* card = FindBy(tables.MonthlyCards, &MonthlycardBean::id, type))
        return {card->identifier(), card->price(), card->purchaseitemtype(), card->purchaseitemcount()};
    const auto& pack = Existing(FindBy(tables.LevelPacks, &LevelpacketBean::id, type));
    return {pack.identifier(), pack.price()};
}

/// The desktop's test store signs nothing, so a receipt is taken at its word.
bool ReceiptMatches(const pb::BUY_GOLD& request, const Product& product)
{
    // Text that is not JSON gives a discarded value instead of an exception; contains is then
    // false, and the receipt does not match.
    const auto receipt = nlohmann::json::parse(request.receipt(), nullptr, false);
    const auto names = [&receipt](const char* key, const std::string& value) {
        return receipt.contains(key) && receipt[key] == value;
    };
    return names("productId", product.Identifier) && names("orderId", request.orderid());
}

const pb::StIAPInfo& Deliver(const Context& context, int type, const Product& product, float paid)
{
    pb::StIAPInfo& purchases = *context.Player.Role().mutable_iapinfo();
    pb::IapBuyInfo* bought = FindBy(*purchases.mutable_buyinfo(), &pb::IapBuyInfo::type, type);
    if (!bought)
        bought = purchases.add_buyinfo();
    Require(bought->buycount() < product.Limit, pb::LIMIT);

    bought->set_type(type);
    bought->set_buycount(bought->buycount() + 1);
    // Login counts a monthly card's valid days from this time.
    bought->mutable_lastbuytime()->set_seconds(context.Now);
    purchases.mutable_lastiaptime()->set_seconds(context.Now);
    purchases.set_paytotal(purchases.paytotal() + paid);

    context.Player.Grant(product.Items, product.ItemCounts);
    context.Player.GrantPets(product.Pets, product.PetCounts);
    return purchases;
}
}

void Buy(const Context& context, const pb::BUY_GOLD& request, pb::BUY_GOLD_RESULT& result)
{
    // Set before the checks, because a refusal also sends back what the result holds by then.
    result.set_orderid(request.orderid());
    const Product product = ProductOf(context.Tables, request.type());
    result.set_identifier(product.Identifier);

    Require(!request.orderid().empty() && ReceiptMatches(request, product), pb::IAP_INVALID);
    // Comes after the receipt check, so that a bad receipt does not use up the order id.
    Require(context.Database.AddOrder(request.orderid(), context.Player.Role().uid()), pb::IAP_DUPLICATE);
    *result.mutable_iapinfo() = Deliver(context, request.type(), product, product.Price);
}

void BuyWithoutPaying(const Context& context, const pb::BUY_GOLD_FAKE& request, pb::BUY_GOLD_FAKE_RESULT& result)
{
    Require(context.Options.AllowCheats, pb::NOT_TEST);
    *result.mutable_iapinfo() = Deliver(context, request.type(), ProductOf(context.Tables, request.type()), 0);
}
}
