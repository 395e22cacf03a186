#pragma once

#include <string>
#include <vector>

// What the mini-game's order server is asked and answers. The fields are named as in its JSON.
namespace Game::Billing
{
struct CreateOrderItem
{
    /// As a query, with its values percent-encoded.
    [[nodiscard]] std::string ToGetParams() const;
    /// As JSON.
    [[nodiscard]] std::string ToString() const;

    std::string gameid;
    std::string uid;
    std::string productid;
    std::string paytype;
    std::string pkgid;
};

struct IPAQueryItem
{
    std::string Productid;
    std::string Title;
    std::string Price;  ///< Yuan.
};

/// An order that has been paid and not yet finished.
struct IPAOrderItem
{
    std::string Productid;
    std::string Out_trade_no;
    std::string ExtraData;
};

struct IPAQuery
{
    /// What is missing or unreadable reads as empty.
    [[nodiscard]] static IPAQuery Parse(std::string_view json);

    std::vector<IPAQueryItem> Products;
    std::vector<IPAOrderItem> Orders;
};

struct OrderItem
{
    std::string mode;
    std::string offerId;
    int buyQuantity = 0;
    int env = 0;
    std::string currencyType;
    std::string platform;
    std::string zoneId;
    std::string productId;
    int goodsPrice = 0;
    std::string outTradeNo;
};

struct OrderResponse
{
    std::string sign;
    OrderItem data;
};
}
