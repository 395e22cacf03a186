#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/INotificationServicePlatform.h"

namespace Velkor::PlatformServices::Internal
{
class NotificationServiceAndroid final : public INotificationServicePlatform
{
public:
    struct NativeInfo
    {
        struct Class
        {
            static constexpr auto NAME = "com.tollmere.framework.notification.NotificationHandler";
        };

        struct Methods
        {
            static constexpr auto INITIALIZE = "initialize";
            static constexpr auto REQUEST_NOTIFICATION_PERMISSION = "requestNotificationPermission";
            static constexpr auto GET_ALLOWED_NOTIFICATION_TYPES = "getAllowedNotificationTypes";
            static constexpr auto SCHEDULE_LOCAL_NOTIFICATION = "scheduleLocalNotification";
            static constexpr auto CANCEL_LOCAL_NOTIFICATION = "cancelLocalNotification";
            static constexpr auto CANCEL_ALL_LOCAL_NOTIFICATIONS = "cancelAllLocalNotifications";
            static constexpr auto CLEAR_ALL_NOTIFICATIONS = "clearAllNotifications";
            static constexpr auto SET_NOTIFICATION_TYPES = "setNotificationTypes";
            static constexpr auto REGISTER_REMOTE_NOTIFICATIONS = "registerRemoteNotifications";
            static constexpr auto UNREGISTER_REMOTE_NOTIFICATIONS = "unregisterRemoteNotifications";
            static constexpr auto ARE_NOTIFICATIONS_ALLOWED_BY_USER = "areNotificationsAllowedByUser";
        };
    };
    using Methods = NativeInfo::Methods;

    void RequestNotificationPermission() override { Plugin.Call(Methods::REQUEST_NOTIFICATION_PERMISSION); }
    void Initialise(const NotificationServiceSettings& settings) override;
    NotificationType EnabledNotificationTypes() override;
    void ScheduleLocalNotification(const CrossPlatformNotification& notification) override;
    void CancelLocalNotification(const std::string& id) override
    {
        Plugin.Call(Methods::CANCEL_LOCAL_NOTIFICATION, id);
    }
    void CancelAllLocalNotification() override { Plugin.Call(Methods::CANCEL_ALL_LOCAL_NOTIFICATIONS); }
    void ClearNotifications() override { Plugin.Call(Methods::CLEAR_ALL_NOTIFICATIONS); }
    void RegisterForRemoteNotifications() override;
    void UnregisterForRemoteNotifications() override { Plugin.Call(Methods::UNREGISTER_REMOTE_NOTIFICATIONS); }
    std::optional<ReceivedNotification> ParseReceivedNotificationEventData(const JsonObject& answer) override;

    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);
};
}
