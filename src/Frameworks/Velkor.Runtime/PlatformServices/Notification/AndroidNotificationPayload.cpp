/*
 * Translates notifications to and from the JSON used by the Java side. Some keys come from the
 * platform settings and the others are fixed here, so writer and reader must use the same settings
 * to understand each other. iOS properties are not carried.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/AndroidNotificationPayload.h"

#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices::Internal
{
std::string AndroidNotificationPayload::CreateNotificationPayload(const CrossPlatformNotification& notification)
{
    const auto& keys = PlatformSettings::NOTIFICATION().Android;
    // Missing Android properties are replaced by default ones, so the payload has the same keys
    // either way.
    const auto android =
        notification.AndroidProperties.value_or(CrossPlatformNotification::AndroidSpecificProperties());
    return ToJsonText({
        {keys.ContentTitleKey, android.ContentTitle},
        {keys.ContentTextKey, notification.AlertBody},
        {keys.TickerTextKey, android.TickerText},
        {keys.UserInfoKey, notification.UserInfo},
        {keys.TagKey, android.Tag},
        {"fire-date", DateTimeExtensions::ToJavaTimeFromDateTime(notification.FireDate)},
        {"repeat-interval", notification.RepeatInterval},
        {"custom-sound", notification.SoundName},
        {"large-icon", android.LargeIcon},
        {"badge", android.BadgeCount},
    });
}

CrossPlatformNotification AndroidNotificationPayload::Read(const JsonObject& payload)
{
    const auto& keys = PlatformSettings::NOTIFICATION().Android;
    CrossPlatformNotification notification;
    notification.AlertBody = payload.Text(keys.ContentTextKey);
    // Java time counts from a UTC epoch, so the date is turned to local time after the conversion.
    notification.FireDate = DateTimeExtensions::ToDateTimeFromJavaTime(payload.Get<int64_t>("fire-date")).ToLocalTime();
    notification.RepeatInterval = payload.Get<eNotificationRepeatInterval>("repeat-interval");
    notification.UserInfo = payload.Object(keys.UserInfoKey).Texts();
    // Without the key, the sound name a new notification starts with is kept, not overwritten by
    // an empty text.
    if (payload.Has("custom-sound"))
        notification.SoundName = payload.Text("custom-sound");
    // The values are matched by position, so their order must follow the struct's fields. The
    // properties are set in all cases: a notification sent without them comes back with them.
    notification.AndroidProperties = {payload.Text(keys.ContentTitleKey), payload.Text(keys.TickerTextKey),
                                      payload.Text(keys.TagKey), payload.Text("large-icon"), payload.Get<int>("badge")};
    return notification;
}
}
