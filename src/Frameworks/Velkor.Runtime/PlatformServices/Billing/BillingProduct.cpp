#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProduct.h"

#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

#include <fmt/format.h>

namespace Velkor::PlatformServices
{
BillingProduct BillingProduct::Create(std::string name, bool isConsumable, std::string productID,
                                      std::string currencyCode, float price, std::string localizedPrice,
                                      std::string localizedNextPrice)
{
    return {.Name = std::move(name),
            .IsConsumable = isConsumable,
            .Price = price,
            .ProductIdentifier = std::move(productID),
            .LocalizedPrice = std::move(localizedPrice),
            .LocalizedNextPrice = std::move(localizedNextPrice),
            .CurrencyCode = std::move(currencyCode)};
}

std::string BillingProduct::ToString() const
{
    return fmt::format("[BillingProduct: Name={}, ProductIdentifier={}, IsConsumable={}, LocalizedPrice={}, "
                       "CurrencyCode={}, CurrencySymbol={}]",
                       Name, ProductIdentifier, TextUtils::TrueOrFalse(IsConsumable), LocalizedPrice, CurrencyCode,
                       CurrencySymbol);
}
}
