#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingProduct.h"

namespace Velkor
{
class JsonObject;
}

namespace Velkor::PlatformServices::Internal
{
/// One entry of the Java side's product list.
struct BillingProductAndroid : BillingProductMutable
{
    explicit BillingProductAndroid(const JsonObject& json);

    [[nodiscard]] static std::string CreateJSONObject(const BillingProduct& product);
};
}
