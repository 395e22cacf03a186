#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationServiceAndroid.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/AndroidNotificationPayload.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices::Internal
{
void NotificationServiceAndroid::Initialise(const NotificationServiceSettings& settings)
{
    const auto& android = settings.Android;
    if (android.SenderIDs.empty())
        Log::Error("Add senderid list for notifications to work");

    const std::string keys = ToJsonText({
        {"ticker-text", android.TickerTextKey},
        {"content-text", android.ContentTextKey},
        {"content-title", android.ContentTitleKey},
        {"user-info", android.UserInfoKey},
        {"tag", android.TagKey},
    });
    const bool hasOwnIcon = !android.WhiteSmallIcon.empty() || !android.ColouredSmallIcon.empty();
    Plugin.Call(Methods::INITIALIZE, ToJsonText(android.SenderIDs), keys, hasOwnIcon, android.NeedsBigStyle,
                android.AllowVibration);
}

NotificationType NotificationServiceAndroid::EnabledNotificationTypes()
{
    return static_cast<NotificationType>(Plugin.Call<int>(Methods::GET_ALLOWED_NOTIFICATION_TYPES));
}

void NotificationServiceAndroid::ScheduleLocalNotification(const CrossPlatformNotification& notification)
{
    Plugin.Call(Methods::SCHEDULE_LOCAL_NOTIFICATION,
                AndroidNotificationPayload::CreateNotificationPayload(notification));
}

void NotificationServiceAndroid::RegisterForRemoteNotifications()
{
    Plugin.Call(Methods::SET_NOTIFICATION_TYPES, Badge | Sound | Alert);
    Plugin.Call(Methods::REGISTER_REMOTE_NOTIFICATIONS);
}

std::optional<ReceivedNotification> NotificationServiceAndroid::ParseReceivedNotificationEventData(
    const JsonObject& answer)
{
    const JsonObject payload = answer.Object("notification-payload");
    if (!payload.IsObject())
        return std::nullopt;
    return ReceivedNotification{AndroidNotificationPayload::Read(payload), answer.Get<bool>("is-launch-notification")};
}
}
