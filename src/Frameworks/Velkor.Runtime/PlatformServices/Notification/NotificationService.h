#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/INotificationServicePlatform.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

namespace Velkor::PlatformServices
{
/// Local and remote notifications. Events wait for the end of the service's first frame, so that the game can listen.
class NotificationService final : public PlatformService
{
public:
    using NotificationEvent = Signal<const CrossPlatformNotification&>;

    /// With a token, or else with an error.
    static inline Signal<const std::string&, const std::optional<std::string>&>
        DidFinishRegisterForRemoteNotificationEvent;
    static inline NotificationEvent DidLaunchWithLocalNotificationEvent;
    static inline NotificationEvent DidLaunchWithRemoteNotificationEvent;
    static inline NotificationEvent DidReceiveLocalNotificationEvent;
    static inline NotificationEvent DidReceiveRemoteNotificationEvent;

    void RequestNotificationPermission() { _platform->RequestNotificationPermission(); }
    [[nodiscard]] NotificationType EnabledNotificationTypes() { return _platform->EnabledNotificationTypes(); }

    /// Gives the id by which it can be cancelled.
    std::string ScheduleLocalNotification(CrossPlatformNotification notification);
    void CancelLocalNotification(const std::string& id) { _platform->CancelLocalNotification(id); }
    void CancelAllLocalNotification() { _platform->CancelAllLocalNotification(); }
    void ClearNotifications() { _platform->ClearNotifications(); }
    void RegisterForRemoteNotifications() { _platform->RegisterForRemoteNotifications(); }
    void UnregisterForRemoteNotifications() { _platform->UnregisterForRemoteNotifications(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void OnNotification(std::string method, const NotificationEvent& launched, const NotificationEvent& received);
    void Raise(Action event);

    std::unique_ptr<Internal::INotificationServicePlatform> _platform;
    bool _canSendEvents = false;
    std::vector<Action> _waitingEvents;
};
}
