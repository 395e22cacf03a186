/*
 * Builds purchase records for failures and for known orders, and renders them as text for logs. A
 * record starts as `FAILED`, and `Create` replaces that state with the one it is given.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransaction.h"

#include <fmt/format.h>

#include <array>

namespace Velkor::PlatformServices
{
std::string NameOf(BillingTransactionState state)
{
    // The order must follow the enum: `RESTORED` is 2 and picks the third name. A value outside 0
    // to 3 makes `at` throw `std::out_of_range`.
    return std::array{"PURCHASED", "FAILED", "RESTORED", "REFUNDED"}.at(static_cast<size_t>(state));
}

// The state is not set here, because its default is already `FAILED`.
BillingTransaction::BillingTransaction(std::string error)
    : TransactionDateUTC(DateTime::UtcNow()), TransactionDateLocal(DateTime::Now()), Error(std::move(error))
{
}

BillingTransaction BillingTransaction::Create(std::string orderId, std::string extraData, BillingTransactionState state)
{
    // Product, dates, receipt and signature keep their defaults; the caller fills in what it
    // needs.
    BillingTransaction transaction;
    transaction.TransactionIdentifier = std::move(orderId);
    transaction.DeveloperPayload = std::move(extraData);
    transaction.TransactionState = state;
    return transaction;
}

std::string BillingTransaction::ToString() const
{
    return fmt::format("[BillingTransaction: ProductIdentifier={}, TransactionDateUTC={}, TransactionIdentifier={}, "
                       "TransactionState={}, Error={}]",
                       ProductIdentifier, TransactionDateUTC.ToString("yyyy-MM-dd HH:mm:ss"), TransactionIdentifier,
                       NameOf(TransactionState), Error);
}
}
