#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationService.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationServiceAndroid.h"
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"

namespace Velkor::PlatformServices
{
void NotificationService::OnCreate()
{
    _platform = std::make_unique<Internal::NotificationServiceAndroid>();
    _platform->Initialise(PlatformSettings::NOTIFICATION());

    OnAnswer("DidRegisterRemoteNotification", [this](const std::string& token) {
        Raise([token] { DidFinishRegisterForRemoteNotificationEvent(token, std::nullopt); });
    });
    OnAnswer("DidFailToRegisterRemoteNotifications", [this](const std::string& error) {
        Raise([error] { DidFinishRegisterForRemoteNotificationEvent("", error); });
    });
    OnNotification("DidReceiveLocalNotification", DidLaunchWithLocalNotificationEvent,
                   DidReceiveLocalNotificationEvent);
    OnNotification("DidReceiveRemoteNotification", DidLaunchWithRemoteNotificationEvent,
                   DidReceiveRemoteNotificationEvent);
}

void NotificationService::OnLateUpdate()
{
    _canSendEvents = true;
    for (const Action& event : std::exchange(_waitingEvents, {}))
        Guarded(event);
}

std::string NotificationService::ScheduleLocalNotification(CrossPlatformNotification notification)
{
    std::string id = NewGuid();
    notification.UserInfo[CrossPlatformNotification::IDENTIFIER_KEY] = id;
    _platform->ScheduleLocalNotification(notification);
    return id;
}

void NotificationService::OnNotification(std::string method, const NotificationEvent& launched,
                                         const NotificationEvent& received)
{
    OnJsonAnswer(std::move(method), [this, &launched, &received](const JsonObject& answer) {
        if (const auto parsed = _platform->ParseReceivedNotificationEventData(answer))
            Raise([&launched, &received, parsed] {
                (parsed->IsLaunchNotification ? launched : received)(parsed->Notification);
            });
    });
}

void NotificationService::Raise(Action event)
{
    if (_canSendEvents)
        event();
    else
        _waitingEvents.push_back(std::move(event));
}
}
