#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
using namespace PlatformServices;

namespace
{
constexpr auto DEVICE_TOKEN_KEY = "!NOTIFICATION_DEVICE_TOKEN";
}

void Platform::InitializeNotifications()
{
    const auto relay = [](const std::string& received, const std::optional<std::string>& error) {
        if (error)
            Log::Warning("[NotificationService] Failed to register remote notification. {}", *error);
        const std::string token = error ? "" : received;
        SettingsStore::SetString(DEVICE_TOKEN_KEY, token);
        SendDeviceToken(token);
        Invoke(OnGetDeviceToken, token);
    };
    NotificationService::DidFinishRegisterForRemoteNotificationEvent.Add(relay);
}

std::string Platform::DeviceToken()
{
    return Notification() ? SettingsStore::GetString(DEVICE_TOKEN_KEY) : "";
}

void Platform::SendDeviceToken(const std::string& token)
{
    if (!token.empty())
        Util().SendDeviceToken(token);
}

std::string Platform::ScheduleLocalNotification(const std::string& k, const std::string& v, int64_t secs)
{
    CrossPlatformNotification notification{.AlertBody = v, .FireDate = DateTime::Now(), .UserInfo = {{"data", k}}};
    notification.FireDate.Utc += std::chrono::seconds(secs);
    notification.AndroidProperties.emplace();
    return Notifications().ScheduleLocalNotification(std::move(notification));
}
}
