#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransaction.h"

namespace Velkor
{
class JsonObject;
}

namespace Velkor::PlatformServices::Internal
{
/// One entry of the Java side's transaction list. A state that is not known counts as a failure.
struct BillingTransactionAndroid : BillingTransaction
{
    static constexpr auto NO_VALIDATION_DONE = "no-validation-done";
    static constexpr auto VALIDATION_SUCCESS = "success";
    static constexpr auto VALIDATION_FAILED = "failed";

    explicit BillingTransactionAndroid(const JsonObject& json);

    [[nodiscard]] static std::string CreateJSONObject(const BillingTransaction& transaction);
};
}
