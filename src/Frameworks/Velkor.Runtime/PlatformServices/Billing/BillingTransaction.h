/*
 * Defines the record that carries one purchase or one failure between the store's side and the
 * game, together with its state.
 */
#pragma once

#include "Frameworks/Velkor/Utils/DateTime.h"

namespace Velkor::PlatformServices
{
// The implicit values 0 to 3 serve as indexes into name tables, here and in the Android
// conversion. A new or moved state needs the same change in those tables.
enum class BillingTransactionState
{
    PURCHASED,
    FAILED,
    RESTORED,
    REFUNDED,
};

[[nodiscard]] std::string NameOf(BillingTransactionState state);

/// One purchase, as the store tells of it.
struct BillingTransaction
{
    BillingTransaction() = default;

    /// A failure that happened now.
    explicit BillingTransaction(std::string error);

    [[nodiscard]] static BillingTransaction Create(std::string orderId, std::string extraData,
                                                   BillingTransactionState state);

    [[nodiscard]] std::string ToString() const;

    std::string ProductIdentifier;
    DateTime TransactionDateUTC;
    DateTime TransactionDateLocal;
    std::string TransactionIdentifier;  ///< The store's order id.
    std::string TransactionReceipt;
    std::string TransactionSignature;
    // Failure is the default, so a record whose state was never set cannot pass for a purchase.
    BillingTransactionState TransactionState = BillingTransactionState::FAILED;
    std::string Error;
    std::string DeveloperPayload;
};
}
