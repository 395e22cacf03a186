/*
 * Saves notifications as platform-neutral JSON and reads them back. `ToJson` and `FromJson` must
 * agree on key names and date format. The iOS and Android parts are optional: one that is not set
 * is not written, and reading then leaves it unset as well.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/CrossPlatformNotification.h"

#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices
{
CrossPlatformNotification CrossPlatformNotification::FromJson(const JsonObject& json)
{
    CrossPlatformNotification made;
    made.AlertBody = json.Text("alert-body");
    // The date is stored as Zulu text, that is UTC, and read back as local time. Without the key,
    // the default date stays.
    if (json.Has("fire-date"))
        made.FireDate = DateTimeExtensions::ToZuluFormatDateTimeLocal(json.Text("fire-date"));
    made.RepeatInterval = json.Get<eNotificationRepeatInterval>("repeat-interval");
    made.UserInfo = json.Object("user-info").Texts();
    if (json.Has("sound-name"))
        made.SoundName = json.Text("sound-name");

    // An absent or malformed part is no JSON object and leaves `iOSProperties` unset. The values
    // follow the order of the struct's fields.
    if (const JsonObject ios = json.Object("ios-properties"); ios.IsObject())
        made.iOSProperties = {ios.Text("alert-action"), ios.Get<bool>("has-action"), ios.Get<int>("badge-count"),
                              ios.Text("launch-image")};
    // The badge key is "badge" here but "badge-count" for iOS; `ToJson` keeps the same difference.
    if (const JsonObject android = json.Object("android-properties"); android.IsObject())
        made.AndroidProperties = {android.Text("content-title"), android.Text("ticker-text"), android.Text("tag"),
                                  android.Text("large-icon"), android.Get<int>("badge")};
    return made;
}

std::string CrossPlatformNotification::ToJson() const
{
    // These five keys are written even when their values are empty, unlike the platform parts
    // below.
    nlohmann::ordered_json json{
        {"alert-body", AlertBody},           {"fire-date", DateTimeExtensions::ToStringUsingZuluFormat(FireDate)},
        {"repeat-interval", RepeatInterval}, {"user-info", UserInfo},
        {"sound-name", SoundName},
    };
    // The condition tests whether the optional holds a value. Each inner pair starts with a text,
    // which makes the JSON library build an object and not an array.
    if (const auto& ios = iOSProperties)
        json["ios-properties"] = {{"alert-action", ios->AlertAction},
                                  {"has-action", ios->HasAction},
                                  {"badge-count", ios->BadgeCount},
                                  {"launch-image", ios->LaunchImage}};
    if (const auto& android = AndroidProperties)
        json["android-properties"] = {{"content-title", android->ContentTitle},
                                      {"ticker-text", android->TickerText},
                                      {"tag", android->Tag},
                                      {"large-icon", android->LargeIcon},
                                      {"badge", android->BadgeCount}};
    return ToJsonText(json);
}
}
