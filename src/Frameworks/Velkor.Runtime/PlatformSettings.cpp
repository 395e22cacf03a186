/*
 * Builds the notification settings once, on the first call, from a comma-separated list of sender
 * IDs; a setting that changes later is not seen.
 */
#include "Frameworks/Velkor.Runtime/PlatformSettings.h"

#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

namespace Velkor
{
const PlatformServices::NotificationServiceSettings& PlatformSettings::NOTIFICATION()
{
    static const auto settings = [] {
        PlatformServices::NotificationServiceSettings made;
        // Needs a name of its own, because the pieces from Split are views into this text and are
        // read throughout the loop.
        const std::string senders = Get("notificationSenderIds");
        for (const std::string_view sender : TextUtils::Split(senders, ','))
            made.Android.SenderIDs.emplace_back(TextUtils::Trim(sender));
        return made;
    }();
    return settings;
}
}
