#pragma once

#include <string>

namespace Velkor::PlatformServices
{
/// Something that the store sells.
struct BillingProduct
{
    [[nodiscard]] static BillingProduct Create(std::string name, bool isConsumable, std::string productID,
                                               std::string currencyCode = "", float price = 0,
                                               std::string localizedPrice = "", std::string localizedNextPrice = "");

    [[nodiscard]] std::string ToString() const;

    std::string Name;
    std::string Description;
    bool IsConsumable = false;
    float Price = 0;  ///< In units of the store's currency.
    std::string ProductIdentifier;
    std::string LocalizedPrice;
    std::string LocalizedNextPrice;
    std::string CurrencyCode;
    std::string CurrencySymbol;
};

namespace Internal
{
struct BillingProductMutable : BillingProduct
{
    void SetIsConsumable(bool isConsumable) { IsConsumable = isConsumable; }
    void SetLocalizePrice(std::string price) { LocalizedPrice = std::move(price); }
    void SetCurrencyCode(std::string code) { CurrencyCode = std::move(code); }
    void SetCurrencySymbol(std::string symbol) { CurrencySymbol = std::move(symbol); }
};

/// The keys of a product in the iOS store's answers.
struct BillingProductIOS : BillingProductMutable
{
    static constexpr auto IDENTIFIER = "product-identifier";
    static constexpr auto NAME = "localized-title";
    static constexpr auto DESCRIPTION = "localized-description";
    static constexpr auto PRICE = "price";
    static constexpr auto LOCALIZED_PRICE = "localized-price";
    static constexpr auto LOCALIZED_NEXT_PRICE = "localised-next-price";
    static constexpr auto CURRENCY_CODE = "currency-code";
    static constexpr auto CURRENCY_SYMBOL = "currency-symbol";
};
}
}
