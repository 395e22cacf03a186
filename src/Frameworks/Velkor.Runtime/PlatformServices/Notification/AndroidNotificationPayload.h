#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/CrossPlatformNotification.h"

namespace Velkor::PlatformServices::Internal
{
/// The form in which a notification travels to and from the Java side.
class AndroidNotificationPayload
{
public:
    [[nodiscard]] static std::string CreateNotificationPayload(const CrossPlatformNotification& notification);
    [[nodiscard]] static CrossPlatformNotification Read(const JsonObject& payload);
};
}
