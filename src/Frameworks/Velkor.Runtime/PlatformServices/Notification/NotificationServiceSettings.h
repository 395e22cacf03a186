#pragma once

#include <string>
#include <vector>

namespace Velkor::PlatformServices
{
struct NotificationServiceSettings
{
    struct AndroidSettings
    {
        std::vector<std::string> SenderIDs;
        bool NeedsBigStyle = false;
        bool AllowVibration = true;
        std::string WhiteSmallIcon;
        std::string ColouredSmallIcon;

        /// The names under which a payload holds its parts.
        std::string TickerTextKey = "ticker_text";
        std::string ContentTextKey = "content_text";
        std::string ContentTitleKey = "content_title";
        std::string UserInfoKey = "user_info";
        std::string TagKey = "tag";
    };

    struct IOSSettings
    {
        std::string UserInfoKey = "user_info";
    };

    AndroidSettings Android;
    IOSSettings IOS;
    bool CapturesLocalNotifications = true;
    bool CapturesRemoteNotifications = true;
};
}
