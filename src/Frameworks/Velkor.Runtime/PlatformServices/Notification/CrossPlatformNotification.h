#pragma once

#include "Frameworks/Velkor/Utils/DateTime.h"

#include <map>
#include <optional>

namespace Velkor
{
class JsonObject;
}

namespace Velkor::PlatformServices
{
/// Flags.
enum NotificationType : int
{
    Badge = 1,
    Sound = 2,
    Alert = 4,
};

enum class eNotificationRepeatInterval
{
    NONE,
    MINUTE,
    HOUR,
    DAY,
    WEEK,
    MONTH,
    YEAR,
};

struct CrossPlatformNotification
{
    struct AndroidSpecificProperties
    {
        std::string ContentTitle;
        std::string TickerText;
        std::string Tag;
        std::string LargeIcon;
        int BadgeCount = 0;
    };

    struct IOSSpecificProperties
    {
        std::string AlertAction;
        bool HasAction = false;
        int BadgeCount = 0;
        std::string LaunchImage;
    };

    /// The key in `UserInfo` of the notification's id.
    static constexpr auto IDENTIFIER_KEY = "np-notification-identifier";

    [[nodiscard]] static CrossPlatformNotification FromJson(const JsonObject& json);
    [[nodiscard]] std::string ToJson() const;

    std::string AlertBody;
    DateTime FireDate;
    eNotificationRepeatInterval RepeatInterval = eNotificationRepeatInterval::NONE;
    std::map<std::string, std::string> UserInfo;
    std::string SoundName = "default.mp3";
    std::optional<IOSSpecificProperties> iOSProperties;
    std::optional<AndroidSpecificProperties> AndroidProperties;
};
}
