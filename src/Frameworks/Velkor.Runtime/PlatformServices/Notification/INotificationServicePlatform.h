#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/CrossPlatformNotification.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationServiceSettings.h"

namespace Velkor::PlatformServices::Internal
{
struct ReceivedNotification
{
    CrossPlatformNotification Notification;
    bool IsLaunchNotification = false;
};

/// A platform's notifications. The defaults do nothing.
class INotificationServicePlatform
{
public:
    virtual ~INotificationServicePlatform() = default;

    virtual void RequestNotificationPermission() {}
    virtual void Initialise(const NotificationServiceSettings&) {}
    virtual NotificationType EnabledNotificationTypes() { return {}; }
    virtual void ScheduleLocalNotification(const CrossPlatformNotification&) {}
    virtual void CancelLocalNotification(const std::string& /*id*/) {}
    virtual void CancelAllLocalNotification() {}
    virtual void ClearNotifications() {}
    virtual void RegisterForRemoteNotifications() {}
    virtual void UnregisterForRemoteNotifications() {}

    /// None when the answer holds no notification.
    virtual std::optional<ReceivedNotification> ParseReceivedNotificationEventData(const JsonObject&) { return {}; }
};

/// For a platform without notifications.
class NotificationServiceUnsupported final : public INotificationServicePlatform
{
};
}
