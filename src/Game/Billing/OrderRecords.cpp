/*
 * Turns an order request into a query string or JSON, and the order server's JSON answer into
 * lists of products and orders.
 */
#include "Game/Billing/OrderRecords.h"

#include "Engine/Net/Url.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Game/Common.h"

namespace Game::Billing
{
std::string CreateOrderItem::ToGetParams() const
{
    // Escaping keeps a value from splitting the query: a product id "a&b" is sent as "a%26b".
    return fmt::format("gameid={}&uid={}&productid={}&paytype={}&pkgid={}", Url::Escape(gameid), Url::Escape(uid),
                       Url::Escape(productid), Url::Escape(paytype), Url::Escape(pkgid));
}

std::string CreateOrderItem::ToString() const
{
    return ToJsonText(
        {{"gameid", gameid}, {"uid", uid}, {"productid", productid}, {"paytype", paytype}, {"pkgid", pkgid}});
}

IPAQuery IPAQuery::Parse(std::string_view json)
{
    const JsonObject answer = JsonObject::Parse(json);
    const auto rowsOf = [&answer](const char* key) { return answer.Objects(key).value_or(std::vector<JsonObject>()); };

    IPAQuery query;
    // The values fill the record by position and are all text, so they must follow the order of
    // its fields.
    for (const JsonObject& row : rowsOf("Products"))
        query.Products.push_back({row.Text("Productid"), row.Text("Title"), row.Text("Price")});
    for (const JsonObject& row : rowsOf("Orders"))
        query.Orders.push_back({row.Text("Productid"), row.Text("Out_trade_no"), row.Text("ExtraData")});
    return query;
}
}
