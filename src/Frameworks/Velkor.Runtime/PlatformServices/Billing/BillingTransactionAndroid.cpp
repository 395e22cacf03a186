/*
 * Converts transactions between the Java side's JSON and `BillingTransaction`. One table pairs the
 * JSON keys with the text fields and drives both directions; the dates, the state and the
 * developer payload are handled apart from it.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Billing/BillingTransactionAndroid.h"

#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices::Internal
{
namespace
{
constexpr auto DATE_KEY = "transaction-date";
constexpr auto STATE_KEY = "transaction-state";
// Position equals enum value: "restored" is at index 2, which is `RESTORED`. Reordering either
// side alone would give transactions the wrong state.
constexpr std::array STATES{"purchased", "failed", "restored", "refunded"};

// Pointers to members let one loop fill or read the fields. A row added here is both read and
// written.
constexpr std::pair<const char*, std::string BillingTransaction::*> TRANSACTION_TEXTS[] = {
    {"product-identifier", &BillingTransaction::ProductIdentifier},
    {"transaction-identifier", &BillingTransaction::TransactionIdentifier},
    {"transaction-receipt", &BillingTransaction::TransactionReceipt},
    {"transaction-signature", &BillingTransaction::TransactionSignature},
    {"error", &BillingTransaction::Error},
};
}

BillingTransactionAndroid::BillingTransactionAndroid(const JsonObject& json)
{
    for (const auto& [key, field] : TRANSACTION_TEXTS)
        this->*field = json.Text(key);
    // Outside the table, so this key is read here but not written by `CreateJSONObject`.
    DeveloperPayload = json.Text("developer-payload");
    TransactionDateUTC = DateTimeExtensions::ToDateTimeFromJavaTime(json.Get<int64_t>(DATE_KEY));
    TransactionDateLocal = TransactionDateUTC.ToLocalTime();

    // The distance from the start is the enum value, so "refunded" gives 3. Without a match the
    // default state stays.
    if (const auto* state = std::ranges::find(STATES, json.Text(STATE_KEY)); state != STATES.end())
        TransactionState = static_cast<BillingTransactionState>(state - STATES.begin());
}

std::string BillingTransactionAndroid::CreateJSONObject(const BillingTransaction& transaction)
{
    // The ordered type keeps insertion order: the table's keys, then date and state.
    nlohmann::ordered_json json;
    for (const auto& [key, field] : TRANSACTION_TEXTS)
        json[key] = transaction.*field;
    json[DATE_KEY] = DateTimeExtensions::ToJavaTimeFromDateTime(transaction.TransactionDateUTC);
    json[STATE_KEY] = STATES.at(static_cast<size_t>(transaction.TransactionState));
    return ToJsonText(json);
}
}
