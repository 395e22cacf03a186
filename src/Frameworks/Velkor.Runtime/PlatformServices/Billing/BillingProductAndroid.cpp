#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProductAndroid.h"

#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

#include <cmath>

namespace Velkor::PlatformServices::Internal
{
namespace
{
constexpr double MICROS = 1'000'000;
constexpr auto PRICE_KEY = "price-amount-micros";

constexpr std::pair<const char*, std::string BillingProduct::*> PRODUCT_TEXTS[] = {
    {"product-identifier", &BillingProduct::ProductIdentifier},
    {"name", &BillingProduct::Name},
    {"description", &BillingProduct::Description},
    {"localised-price", &BillingProduct::LocalizedPrice},
    {"localised-next-price", &BillingProduct::LocalizedNextPrice},
    {"currency-code", &BillingProduct::CurrencyCode},
    {"currency-symbol", &BillingProduct::CurrencySymbol},
};
}

BillingProductAndroid::BillingProductAndroid(const JsonObject& json)
{
    for (const auto& [key, field] : PRODUCT_TEXTS)
        this->*field = json.Text(key);
    Price = static_cast<float>(static_cast<double>(json.Get<int64_t>(PRICE_KEY)) / MICROS);
}

std::string BillingProductAndroid::CreateJSONObject(const BillingProduct& product)
{
    nlohmann::ordered_json json;
    for (const auto& [key, field] : PRODUCT_TEXTS)
        json[key] = product.*field;
    json[PRICE_KEY] = std::to_string(std::llround(product.Price * MICROS));
    return ToJsonText(json);
}
}
