/*
 * Gives named access to settings that are stored under text keys. Most accessors look their value
 * up again on each call and return a copy, while NOTIFICATION returns a reference to one object
 * that lasts until the program ends.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Notification/NotificationServiceSettings.h"

namespace Velkor
{
/// The settings of the build that the platform services need. Their values are in config/game.json.
class PlatformSettings
{
public:
    [[nodiscard]] static std::string BILLING_PUBLIC_KEY() { return Get("billingPublicKey"); }
    [[nodiscard]] static const PlatformServices::NotificationServiceSettings& NOTIFICATION();

    [[nodiscard]] static std::string WeChatApiUrl() { return Get("wechatApiUrl"); }
    [[nodiscard]] static std::string WeChatHomeUrl() { return Get("wechatHomeUrl"); }

    [[nodiscard]] static std::string CommunityClientId(bool international)
    {
        // The two client IDs are separate settings, and neither stands in for the other.
        return Get(international ? "communityClientIdInternational" : "communityClientIdDomestic");
    }

private:
    // Adds no default and no check, so a missing key has whatever result Application::Setting
    // gives it.
    static std::string Get(std::string_view key) { return Engine::Application::Setting(key); }
};
}
